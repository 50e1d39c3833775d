#pragma once

#include <string>

// Writes the art of edit mode's top window into folder: the backgrounds of
// its three groups, the navigation, drawing-mode, render and camera
// controls, and the render menu with its dots; false after reporting a
// failure.
bool WriteTopWindowArt(const std::string& folder);
