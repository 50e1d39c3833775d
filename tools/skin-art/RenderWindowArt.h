#pragma once

#include <string>

// Writes the tool bar of edit mode's render image window into folder: the
// stop, pause, zoom, pan and save buttons, the status and scale fields and
// the sizer grip; false after reporting a failure.
bool WriteRenderWindowArt(const std::string& folder);
