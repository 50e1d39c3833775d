#pragma once

#include "ArtCanvas.h"

#include <string>

// Writes the chrome of edit mode's floating editor frames into folder: the
// title-bar buttons in their inactive and active looks, the real-time view's
// start and pause radio buttons, the menu button, the tool-bar list box, the
// sizer grip and the camera editor's menu; false after reporting a failure.
bool WriteEditFrameArt(const std::string& folder);

// A sizer grip 14 x 14 on the ground: three ridges across the corner, lit
// while the pointer is on it and pressed while held (states off,
// off_mouse_over, off_down as "<prefix>_<state>.png").
bool WriteSizerGrip(const std::string& folder, const std::string& script, const std::string& prefix,
                    const ArtColour& ground, const std::string& comment);
