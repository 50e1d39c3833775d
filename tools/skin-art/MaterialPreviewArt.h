#pragma once

#include <string>

// Writes the material preview's terrain-sample button and its 2-D/3-D
// toggle into folder; false after reporting a failure.
bool WriteMaterialPreviewArt(const std::string& folder);
