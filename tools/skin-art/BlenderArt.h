#pragma once

#include <string>

// Writes the scene-state blender's frame (header and screen with the wells
// of its name and slider columns), its apply, perturb and randomise buttons
// and its name box with their image scripts into folder; false after
// reporting a failure.
bool WriteBlenderArt(const std::string& folder);
