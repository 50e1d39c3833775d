/*
 * Settles the root folder of the libraries and builds each library path below it. LibraryHome
 * decides at its first call, so the preference source has to be set before that; setting it later
 * has no effect on the choice until ResetLibraryHomeChoice. The folder functions reach the same
 * choice through BelowHome.
 */
#include "libraryfiles/LibraryHome.h"

#include <wx/filefn.h>

#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIServices.h"
#include "libraryfiles/LibraryTypes.h"

namespace
{
enum class HomeChoice
{
    Undecided,
    Program,
    Custom
};

HomeChoice choice = HomeChoice::Undecided;
std::function<LibraryHomePreference()> preferenceSource;

LibraryHomePreference CurrentPreference()
{
    return preferenceSource ? preferenceSource() : LibraryHomePreference{};
}

std::string AsFolder(std::string path)
{
    EnsureCorrectPlatformPath(path);
    EnsureEndingSlash(path);
    return path;
}

// The home already ends in a slash, so a leading one is removed here: "/Libraries/Curves" below
// "/opt/app/" becomes "/opt/app/Libraries/Curves/".
std::string BelowHome(std::string relative)
{
    EnsureCorrectPlatformPath(relative);
    RemoveLeadingSlash(relative);
    EnsureEndingSlash(relative);
    return AsFolder(LibraryHome()) + relative;
}

void MakeFolder(const std::string& path)
{
    if (!VornDirExist(path))
        wxMkdir(wxString::FromUTF8(path), 0777);
}
} // namespace

void SetLibraryHomePreferenceSource(std::function<LibraryHomePreference()> source)
{
    preferenceSource = std::move(source);
}

void ResetLibraryHomeChoice() { choice = HomeChoice::Undecided; }

std::string LibraryHome()
{
    if (choice == HomeChoice::Undecided)
    {
        // Set before the dialog can appear, so a call arriving while it is open gets the program
        // folder instead of a second dialog.
        choice = HomeChoice::Program;
        const LibraryHomePreference preference = CurrentPreference();
        if (preference.wanted)
        {
            if (VornDirExist(AsFolder(preference.directory)))
                choice = HomeChoice::Custom;
            else if (UIServices* ui = GetGlobalUIServices())
                ui->ShowDialog(UIDialogInfo::OkDialog(
                                   "Cannot Find Custom Library Home Directory, Arvelle directory being used instead",
                                   "Cannot Find Custom Library Home Directory", 0),
                               false, "");
        }
    }
    if (choice == HomeChoice::Custom)
        return AsFolder(CurrentPreference().directory);
    return AsFolder(GetApplicationPath());
}

std::string LibraryFolderPath(int code) { return BelowHome(LibraryRelativeFolder(code)); }

std::string LibrarySubFolderPath(const std::string& relative) { return BelowHome("Libraries/" + relative); }

void CreateLibraryFolders()
{
    // Parents come first because MakeFolder creates a single level: codes 3 and 4 live in
    // "Textures/Value/" and "Textures/Color/". Codes that share a folder, such as Moon and Ring,
    // find it already there the second time.
    MakeFolder(BelowHome("Libraries/"));
    MakeFolder(LibrarySubFolderPath("Textures/"));
    for (int code = FirstLibraryType; code <= LastLibraryType; ++code)
        MakeFolder(LibraryFolderPath(code));
}
