#pragma once

#include <string>

// Writes the pieces of edit mode's settings dialogs into folder: the entry
// list, the decoration over the parameter tree, the blank title icon and
// the render settings menu; false after reporting a failure.
bool WriteEditDialogArt(const std::string& folder);
