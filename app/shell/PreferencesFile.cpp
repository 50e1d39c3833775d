/*
 * Moves the preferences between GlobalUserPreferences and a text file. Start-up loads the file or
 * the default text and then applies the values that other parts need; saving reads the file again,
 * puts the current values into its text and writes it back. One shared PreferencesFile serves
 * both, so what happened while loading decides whether a later save may touch the file. Its flags
 * also keep a repeated failure from warning the user each time.
 */
#include "shell/PreferencesFile.h"

#include <wx/tooltip.h>

#include "VornOhNo/ErrorReports.h"
#include "VornUI/AssetManager.h"
#include "libraryfiles/LibraryHome.h"
#include "random/RandomSpread.h"
#include "services/GlobalAssets.h"
#include "services/VornUserPreferences.h"

namespace
{
const char* const PreferencesFileName = "Preferences.txt";
} // namespace

PreferencesFile::PreferencesFile(UserFileFolder folder) : folder(std::move(folder)) {}

bool PreferencesFile::ReadText(std::string& text) const { return folder.ReadText(PreferencesFileName, text, MaxBytes); }

void PreferencesFile::TellCannotRead(const std::string& why) const
{
    // This flag is never cleared, so the read warning comes once per object, while the write
    // warning can return after a successful save.
    if (toldCannotRead)
        return;
    toldCannotRead = true;
    WarningMessage("Preferences", why + "\nArvelle leaves \"" + folder.ReadPath(PreferencesFileName) +
                                      "\" as it is and keeps this run's preferences to itself.");
}

bool PreferencesFile::ReadForRewrite(std::string& text) const
{
    std::string why;
    switch (folder.Read(PreferencesFileName, text, MaxBytes, why))
    {
    case UserFileFolder::Found::Read:
        return true;
    // A missing file counts as empty text and success, which lets Save create it.
    case UserFileFolder::Found::Missing:
        text.clear();
        return true;
    case UserFileFolder::Found::Unreadable:
        break;
    }
    TellCannotRead(why);
    return false;
}

bool PreferencesFile::WriteText(const std::string& text) const
{
    std::string written, error;
    if (folder.WriteText(PreferencesFileName, text, written, error))
    {
        // A later spell of failures is news again.
        toldCannotWrite = false;
        return true;
    }
    // Told once: the values stay in memory and every later save tries again.
    if (!toldCannotWrite)
    {
        toldCannotWrite = true;
        WarningMessage("Preferences", "Arvelle could not save \"" + folder.ReadPath(PreferencesFileName) + "\".\n" +
                                          error + "\nYour preferences are kept for this run.");
    }
    return false;
}

void PreferencesFile::Load(VornUserPreferences& preferences,
                           const std::function<bool(std::string&)>& makeDefault) const
{
    std::string text, why;
    switch (folder.Read(PreferencesFileName, text, MaxBytes, why))
    {
    case UserFileFolder::Found::Read:
        break;
    case UserFileFolder::Found::Missing:
        makeDefault(text);
        WriteText(text);
        break;
    case UserFileFolder::Found::Unreadable:
        // Nothing resets this flag, so each later Save on this object fails before it reads or
        // writes.
        leftAlone = true;
        TellCannotRead(why);
        // Drops whatever the failed read may have left, since makeDefault can fail without
        // touching text.
        text.clear();
        makeDefault(text);
        break;
    }
    preferences.LoadFromText(text);
}

bool PreferencesFile::Save(const VornUserPreferences& preferences) const
{
    std::string text;
    // leftAlone is tested first, so a file that becomes readable later in the run is still not
    // rewritten. Otherwise the text is read anew, and changes made to the file since start-up are
    // what RewriteText works on.
    if (leftAlone || !ReadForRewrite(text))
        return false;
    return preferences.RewriteText(text) && WriteText(text);
}

PreferencesFile& ProgramPreferencesFile()
{
    // Built at the first call and shared by all callers, so the flags set by loading are seen by
    // saving.
    static PreferencesFile file(UserFileFolder::ForProgram());
    return file;
}

bool ReadPreferencesText(std::string& text) { return ProgramPreferencesFile().ReadText(text); }

bool WritePreferencesText(const std::string& text) { return ProgramPreferencesFile().WriteText(text); }

bool MakeDefaultPreferencesText(std::string& text)
{
    std::string asset;
    if (!GlobalAssetManager.LoadText("DefaultUserPref.txt", asset))
        return false;
    const VornUserPreferences defaults;
    if (!defaults.RewriteText(asset))
        return false;
    // The result is copied only after both steps succeed, which leaves the caller's text untouched
    // on failure.
    text = asset;
    return true;
}

void ConnectLibraryHomePreference()
{
    // The function reads the preferences whenever it is called, so a later change needs no new
    // connection.
    SetLibraryHomePreferenceSource([] {
        return LibraryHomePreference{GlobalUserPreferences.wantDiffLibHome, GlobalUserPreferences.diffLibHome};
    });
}

void LoadUserPreferences()
{
    // Loading must come first, because the steps below pass on values it has just set.
    ProgramPreferencesFile().Load(GlobalUserPreferences, MakeDefaultPreferencesText);
    ConnectLibraryHomePreference();
    SetRandomizeScale(GlobalUserPreferences.randomizeScale);
    wxToolTip::Enable(GlobalUserPreferences.wantToolTips);
    if (GlobalUserPreferences.wantToolTips)
        wxToolTip::SetDelay(GlobalUserPreferences.toolTipDelay);
}

bool SaveUserPreferences() { return ProgramPreferencesFile().Save(GlobalUserPreferences); }
