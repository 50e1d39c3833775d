#pragma once

#include <string>

// Writes the chrome of edit mode's floating editor frames into folder: the
// title-bar buttons in their inactive and active looks, the real-time view's
// start and pause radio buttons, the menu button, the tool-bar list box, the
// sizer grip and the camera editor's menu; false after reporting a failure.
bool WriteEditFrameArt(const std::string& folder);
