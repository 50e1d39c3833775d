/*
 * Tries the resolver on the name as given, then the bare file name made absolute, and last a
 * message followed by a file chooser. The first step to succeed ends the search, so the user is
 * interrupted only when both silent lookups have failed.
 */
#include "LocateFile.h"

#include <sys/stat.h>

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

// What stands at name when it is there but is no file to read: a pipe or a
// device would block or never end, so it is never opened. Empty otherwise.
std::string NotAFile(const std::string& name)
{
    struct stat info;
    // A failed stat also answers empty, so a missing name gets the "Couldn't find file" message.
    // stat follows symbolic links, so a link to a regular file counts as regular.
    if (::stat(name.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return std::string();
    if (S_ISFIFO(info.st_mode))
        return "a named pipe (FIFO)";
    if (S_ISDIR(info.st_mode))
        return "a folder";
    if (S_ISSOCK(info.st_mode))
        return "a socket";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return "a device";
    return "not a regular file";
}

bool AskUser(const std::string& name, std::string& found)
{
    const std::string what = NotAFile(name);
    const UIDialogInfo message =
        what.empty() ? UIDialogInfo::OkDialog("Please locate the file " + name, "Couldn't find file", 0)
                     : UIDialogInfo::OkDialog(name + " is " + what + ", not a file that can be read. Please locate "
                                                     "the file to use instead.",
                                              "Not a file", 0);
    GlobalUIServicesObject->ShowDialog(message, true, std::string());
    UIFileDialogInfo info;
    info.title = "Please Select File";
    info.types = {VornFileType::WildCard()};
    // The path helpers cut the string in place, so the folder and the file name are each taken
    // from a fresh copy of name.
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
    // The path is made absolute before the checks, so what is tested is exactly what the caller
    // receives.
    EnsureFullPath(chosen);
    // The chooser may hand back a folder or a pipe, or a file gone since.
    if (!FileExist(chosen) || !NotAFile(chosen).empty())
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
    // The order of these tests matters: AskUser uses the services object without checking it for
    // null.
    return ask && GlobalUIServicesObject && AskUser(name, found);
}
