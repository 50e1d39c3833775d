#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "VornUtil/UserFileFolder.h"

class VornUserPreferences;

// "Preferences.txt" in the program's writable folder: read at start-up
// (made from the default text when missing) and rewritten at quit and after
// the preferences dialog's OK.
class PreferencesFile
{
public:
    explicit PreferencesFile(UserFileFolder folder);

    // A hand-kept file of any sensible size is read whole.
    static constexpr std::size_t MaxBytes = std::size_t(64) << 20;

    bool ReadText(std::string& text) const;
    // Through a temporary file renamed into place. When it cannot be written
    // anywhere the user is told, once until a save succeeds again.
    bool WriteText(const std::string& text) const;

    // Start-up: reads the file, or writes the default text (empty when
    // makeDefault fails) as a new one, then loads the text into preferences.
    // A file that is there but cannot be read is left alone for the whole
    // run (the user is told); the default text is used instead.
    void Load(VornUserPreferences& preferences, const std::function<bool(std::string&)>& makeDefault) const;
    // Rewrites the file with the current values; a missing file is made
    // anew, so the user's choices are never dropped. A file that cannot be
    // read is never written over: false, and the user is told once.
    bool Save(const VornUserPreferences& preferences) const;

private:
    // The file read now; false, with the user told once, when it is there
    // but cannot be read.
    bool ReadForRewrite(std::string& text) const;
    void TellCannotRead(const std::string& why) const;

    UserFileFolder folder;
    mutable bool toldCannotWrite = false;
    mutable bool toldCannotRead = false;
    // Set when start-up could not read the file: what it holds was never
    // loaded, so a rewrite would replace the user's values with defaults.
    mutable bool leftAlone = false;
};

// The file of the running program.
PreferencesFile& ProgramPreferencesFile();

bool ReadPreferencesText(std::string& text);
bool WritePreferencesText(const std::string& text);
// The asset "DefaultUserPref.txt" rewritten with the default values; false,
// text untouched, without the asset.
bool MakeDefaultPreferencesText(std::string& text);

// The library folders follow the custom-root preference of GlobalUserPreferences.
void ConnectLibraryHomePreference();
// The start-up steps: the file into GlobalUserPreferences, then the library
// home and the tool-tip switches.
void LoadUserPreferences();
// Quit and the preferences dialog's OK: GlobalUserPreferences into the file.
bool SaveUserPreferences();
