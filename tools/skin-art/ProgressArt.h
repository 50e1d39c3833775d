#pragma once

#include <string>

// Writes the progress window's art into folder: the bar's sunken well and
// its glossy fill, the wheel's dished face and its glass, the pause toggle
// and the stop button in their states and the status field; false after
// reporting a failure.
bool WriteProgressArt(const std::string& folder);
