#pragma once

#include <string>

// Writes the randomise strip the texture and material editors share into
// folder: the dice that alter the texture or material or roll a new one,
// the redo and undo arrows and the commit and discard buttons; false after
// reporting a failure.
bool WriteTextureStripArt(const std::string& folder);
