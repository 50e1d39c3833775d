#pragma once

#include <string>

// Writes the colour art of the tree of controls into folder: the branch
// expander in every state and the rows' function button; false after
// reporting a failure.
bool WriteTreeArt(const std::string& folder);
