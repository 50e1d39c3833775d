#pragma once

#include <string>

// Writes the message dialogs' art into folder: the question and important
// icons (with their alpha), the don't-show-again check boxes in every
// state, the edit fields of the text dialogs and the information picture;
// false after reporting a failure.
bool WriteMessageDialogArt(const std::string& folder);
