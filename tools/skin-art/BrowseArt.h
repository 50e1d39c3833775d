#pragma once

#include <string>

// Writes the browse screen's button, strip, frame and panel art with the
// image scripts of the button sets into folder; false after reporting a
// failure.
bool WriteBrowseArt(const std::string& folder);

// Writes a text file (an image script) into folder; false after reporting
// a failure.
bool WriteText(const std::string& folder, const std::string& name, const std::string& text);
