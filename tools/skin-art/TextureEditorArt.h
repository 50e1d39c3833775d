#pragma once

#include <string>

// Writes the texture tree panel's leaf buttons and the texture editor's
// menu into folder; false after reporting a failure.
bool WriteTextureEditorArt(const std::string& folder);
