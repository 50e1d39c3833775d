/*
 * Decides where a user's files are read and written: in the program folder when it can be written,
 * otherwise in a private data folder under the home folder. ReadPath and OutputFolder probe the
 * program folder, while WriteText simply tries to save there and falls back. ForProgram builds the
 * usual instance, unless RedirectForProgram has set another folder first.
 */
#include "VornUtil/UserFileFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "VornUtil/FileBytes.h"
#include "VornOhNo/PathHelpers.h"
#include "VornUtil/ReplacingFile.h"

namespace
{
std::string InFolder(std::string folder, const std::string& name)
{
    EnsureEndingSlash(folder);
    return folder + name;
}

bool MakePrivateFolder(const std::string& folder, std::string& error)
{
    // An existing folder is accepted with the permissions it has; 0700 applies only to one created
    // here.
    if (::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && VornDirExist(folder)))
        return true;
    error = "Could not create the folder \"" + folder + "\".";
    return false;
}
} // namespace

UserFileFolder::UserFileFolder(std::string programFolder, std::string homeFolder)
    : programFolder(std::move(programFolder)), homeFolder(std::move(homeFolder))
{
}

namespace
{
std::string& RedirectedFolder()
{
    static std::string folder;
    return folder;
}
} // namespace

void UserFileFolder::RedirectForProgram(std::string folder) { RedirectedFolder() = std::move(folder); }

UserFileFolder UserFileFolder::ForProgram()
{
    // The home folder is left empty, so a redirected program never falls back to the user's real
    // home.
    if (!RedirectedFolder().empty())
        return UserFileFolder(RedirectedFolder(), std::string());
    const char* home = std::getenv("HOME");
    return UserFileFolder(GetApplicationPath(), home != nullptr ? home : "");
}

std::string UserFileFolder::HomeDataFolder() const
{
    // Ends in a slash, so callers append the file name directly.
    return homeFolder.empty() ? std::string() : InFolder(homeFolder, ".vorndata/");
}

bool UserFileFolder::ProgramFolderWritable() const
{
    // Creating a real file also detects read-only mounts, which permission bits alone would not
    // show. mkstemp replaces the X's in place, hence the writable, null-terminated copy.
    const std::string pattern = InFolder(programFolder, ".vornprobeXXXXXX");
    std::vector<char> probe(pattern.begin(), pattern.end());
    probe.push_back('\0');
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.data());
    return true;
}

std::string UserFileFolder::OutputFolder() const
{
    if (ProgramFolderWritable())
        return InFolder(programFolder, "");
    const std::string home = HomeDataFolder();
    std::string error;
    // Empty when neither folder can be used; the reason is dropped.
    return !home.empty() && MakePrivateFolder(home, error) ? home : std::string();
}

std::string UserFileFolder::ReadPath(const std::string& name) const
{
    const std::string home = HomeDataFolder();
    // Mirrors the fallback in WriteText: a copy in the home folder counts only while the program
    // folder cannot be written.
    if (!home.empty() && !ProgramFolderWritable() && FileExist(home + name))
        return home + name;
    return InFolder(programFolder, name);
}

bool UserFileFolder::ReadText(const std::string& name, std::string& text, std::size_t maxBytes) const
{
    std::string error;
    return Read(name, text, maxBytes, error) == Found::Read;
}

UserFileFolder::Found UserFileFolder::Read(const std::string& name, std::string& text, std::size_t maxBytes,
                                           std::string& error) const
{
    const std::string path = ReadPath(name);
    // Read into a local first, so text keeps its old content on failure.
    std::string bytes;
    if (ReadFileBytes(path, maxBytes, bytes, error))
    {
        text = std::move(bytes);
        return Found::Read;
    }
    struct stat info;
    // lstat does not follow links, so a dangling link is reported as Unreadable, not Missing.
    if (::lstat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return Found::Missing;
    return Found::Unreadable;
}

bool UserFileFolder::WriteText(const std::string& name, const std::string& text, std::string& writtenPath,
                               std::string& error) const
{
    std::string path = InFolder(programFolder, name);
    FileWriteStatus status = WriteFileReplacing(path, text, error);
    // Only a failure to create the file leads to the home folder; a failed write, such as on a
    // full disk, is reported as it is.
    if (status == FileWriteStatus::OpenFailed)
    {
        const std::string home = HomeDataFolder();
        if (home.empty())
        {
            error = "The program folder is read-only and no home folder is known, so \"" + name +
                    "\" cannot be saved.";
            return false;
        }
        if (!MakePrivateFolder(home, error))
            return false;
        path = home + name;
        status = WriteFileReplacing(path, text, error);
    }
    if (status != FileWriteStatus::Written)
        return false;
    writtenPath = path;
    return true;
}
