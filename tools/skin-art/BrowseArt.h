#pragma once

#include <string>

// Writes the browse screen's button, strip, frame and panel art with the
// image scripts of the button sets into folder; false after reporting a
// failure.
bool WriteBrowseArt(const std::string& folder);
