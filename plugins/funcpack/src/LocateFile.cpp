#include "LocateFile.h"

#include "VornCore/BitmapManager.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornOhNo/UIServices.h"

namespace
{
bool InCurrentDirectory(const std::string& name, std::string& found)
{
    std::string file = name;
    if (!ToFileNameOnly(file))
        return false;
    EnsureFullPath(file);
    if (!FileExist(file))
        return false;
    found = BitmapManager::ResolvePath(file);
    return !found.empty();
}

bool AskUser(const std::string& name, std::string& found)
{
    GlobalUIServicesObject->ShowDialog(UIDialogInfo::OkDialog("Please locate the file " + name, "Couldn't find file", 0),
                                       true, std::string());
    UIFileDialogInfo info;
    info.title = "Please Select File";
    info.types = {VornFileType::WildCard()};
    std::string folder = name;
    if (ToPathOnly(folder))
        info.defaultFolder = folder;
    std::string file = name;
    if (ToFileNameOnly(file))
        info.defaultFile = file;
    std::string chosen;
    if (!GlobalUIServicesObject->FileDialog(info, chosen, true))
        return false;
    EnsureCorrectPlatformPath(chosen);
    EnsureFullPath(chosen);
    // The chooser may hand back a folder, or a file gone since.
    if (!FileExist(chosen) || VornDirExist(chosen))
        return false;
    found = chosen;
    return true;
}
} // namespace

bool LocateFile(std::string name, std::string& found, bool ask)
{
    EnsureCorrectPlatformPath(name);
    if (name.empty())
        return false;
    const std::string resolved = BitmapManager::ResolvePath(name);
    if (!resolved.empty())
    {
        found = resolved;
        return true;
    }
    if (InCurrentDirectory(name, found))
        return true;
    return ask && GlobalUIServicesObject && AskUser(name, found);
}
