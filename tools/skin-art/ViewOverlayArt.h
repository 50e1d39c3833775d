#pragma once

#include <string>

// Writes the 3-D view's overlay pictures into folder: the cross-hair, the
// recording and paused badges, the crop window's title tab and corner
// handle (at rest and held); false after reporting a failure.
bool WriteViewOverlayArt(const std::string& folder);

// Writes the edit tools' mouse cursors (Windows cursor files, hot spot at
// the top-left) into folder; false after reporting a failure.
bool WriteEditCursors(const std::string& folder);
