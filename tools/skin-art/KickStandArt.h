#pragma once

#include <string>

// Writes the art of the blend-tree kick stands into folder: the stack
// indicator beside each row of a stand, the curve and function graph
// buttons, and the skins of the stands' lists and list buttons; false after
// reporting a failure.
bool WriteKickStandArt(const std::string& folder);
