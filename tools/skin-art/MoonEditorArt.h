#pragma once

#include <string>

// Writes the moon editor's distance strip art into folder: the planet at
// the strip's left end, the moon buttons in their states and the "Increase
// Scale" button; false after reporting a failure.
bool WriteMoonEditorArt(const std::string& folder);
