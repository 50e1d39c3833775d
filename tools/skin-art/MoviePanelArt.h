#pragma once

#include <string>

// Writes the browse movie panel's art into folder: its frame (header and
// screen with the time line's well, the time readout, the transport
// console and the duration box), the transport, process and clear buttons
// in every state with their image scripts, the time and duration fields and
// the Process Movie menu text; false after reporting a failure.
bool WriteMoviePanelArt(const std::string& folder);
