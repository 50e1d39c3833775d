#pragma once

#include <string>

// Writes the material tree panel's buttons, corners, name field and leaf
// list (shared with the texture tree panel) and the material editor's menu
// into folder; false after reporting a failure.
bool WriteMaterialEditorArt(const std::string& folder);
