#pragma once

#include <functional>
#include <string>

// The library home: the program folder, or the user's custom root when the
// preferences ask for one. The choice is made at the first call of
// LibraryHome and kept for the run; with the custom root chosen, later calls
// follow the preference's current value.

struct LibraryHomePreference
{
    bool wanted = false;    // "want_diff_lib_home"
    std::string directory;  // "diff_lib_home"
};

// Where the home reads the preference; without a source no custom root is wanted.
void SetLibraryHomePreferenceSource(std::function<LibraryHomePreference()> source);
// Forgets the choice, so the next call chooses again (tests, a new preferences file).
void ResetLibraryHomeChoice();

// With an ending '/'.
std::string LibraryHome();
// The absolute folder of a type code, with an ending '/'.
std::string LibraryFolderPath(int code);
// The absolute path of a folder below "Libraries/", with an ending '/'.
std::string LibrarySubFolderPath(const std::string& relative);
// Makes the library folder tree, one level at a time; folders that cannot be
// made are skipped.
void CreateLibraryFolders();
