#pragma once

#include <string>

// Writes edit mode's transform panel into folder: its background, the
// scale, move and rotate tool buttons and the transform-space list; false
// after reporting a failure.
bool WriteTransformPanelArt(const std::string& folder);
