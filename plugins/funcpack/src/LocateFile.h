#pragma once

#include <string>

// Finds a height file that is not where the planet says it is: as named
// (also in another case), beside the current planet file, in the current
// directory by its file name, and last, when ask is true and there is a user
// to ask, by asking the user to pick it. True with the absolute path in
// found; false leaves found unchanged.
bool LocateFile(std::string name, std::string& found, bool ask);
