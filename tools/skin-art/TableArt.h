#pragma once

#include <string>

// Writes the colour art of the multi-column table into folder: the
// check-box and visibility cells in every state, the visibility heading,
// the icon buttons under the table and their separator; false after
// reporting a failure.
bool WriteTableArt(const std::string& folder);
