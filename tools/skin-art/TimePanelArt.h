#pragma once

#include <string>

// Writes the time panel's frame pictures and its degree field skin with
// their image scripts into folder; false after reporting a failure.
bool WriteTimePanelArt(const std::string& folder);
