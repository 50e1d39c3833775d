#pragma once

#include <string>

// Writes the gradient editor's randomise strip into folder: the dice that
// alter the gradient or roll a new one, the redo and undo arrows and the
// commit and discard buttons; false after reporting a failure.
bool WriteGradientStripArt(const std::string& folder);
