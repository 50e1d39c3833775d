#pragma once

#include <string>

// Writes the render room's art with its image scripts into folder: the
// control panel with the details labels and the table's well, the details
// and strip edits, the strip's queue buttons, the job table's cells (off
// on the editor ground, on over the selection blue) and the buttons under
// the table, and the render-queue editor's tool-bar and jump buttons;
// false after reporting a failure.
bool WriteRenderRoomArt(const std::string& folder);
