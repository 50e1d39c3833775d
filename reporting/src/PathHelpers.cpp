/*
 * Rewrites path strings to forward-slash form, takes out their folder, name or extension, and asks
 * the file system, the process and the desktop about them. Input may use either separator and
 * carry a drive prefix; the file queries normalise it before calling stat. The editing helpers
 * change their argument in place and answer with a flag or a position. The last functions go
 * through the GUI, to open a browser or to ask the user for a bitmap.
 */
#include "VornOhNo/PathHelpers.h"

#include "AsciiLower.h"
#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornOhNo/UIServices.h"

#include <wx/log.h>
#include <wx/string.h>
#include <wx/utils.h>

#include <climits>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool HasDrive(const std::string& path)
{
    return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}

bool IsAbsolute(const std::string& path)
{
    return !path.empty() && (IsSeparator(path[0]) || HasDrive(path));
}

std::string FileNamePart(const std::string& path)
{
    const size_t last = path.find_last_of("/\\");
    if (last != std::string::npos)
        return path.substr(last + 1);
    // With no separator a drive may still lead the name: "C:file.png" gives "file.png".
    return HasDrive(path) ? path.substr(2) : path;
}

// Folder part of a normalised path: "/" for a file in the root folder.
std::string DirectoryPart(const std::string& path)
{
    const size_t last = path.rfind('/');
    if (last == std::string::npos)
        return std::string();
    // For "/x.png" the slash is at 0 and a plain substr would give an empty text, which ToPathOnly
    // takes for "no folder".
    return last == 0 ? std::string("/") : path.substr(0, last);
}

std::string Normalised(std::string path)
{
    EnsureCorrectPlatformPath(path);
    return path;
}

bool Stat(const std::string& path, struct stat& info)
{
    const std::string normal = Normalised(path);
    // An empty path answers false without a system call; "C:" also ends up here, as normalising
    // leaves nothing of it.
    return !normal.empty() && ::stat(normal.c_str(), &info) == 0;
}
} // namespace

bool EnsureCorrectPlatformPath(std::string& path)
{
    // The drive is dropped, not translated: "C:\dir\\sub" becomes "/dir/sub".
    const size_t start = HasDrive(path) ? 2 : 0;
    std::string result;
    result.reserve(path.size() - start);
    for (size_t i = start; i < path.size(); ++i)
    {
        // Looking at the last character written folds runs of mixed separators into one slash, so
        // "//server/share" becomes "/server/share".
        if (!IsSeparator(path[i]))
            result += path[i];
        else if (result.empty() || result.back() != '/')
            result += '/';
    }
    path = std::move(result);
    return true;
}

bool EnsureCorrectPlatformFile(std::string& name)
{
    for (char& c : name)
    {
        // One character replaces one, so the length stays: "a/b:c?.png" becomes "a_b_c_.png".
        switch (c)
        {
        case '/': case '\\': case ':': case '*': case '?':
        case '"': case '<': case '>': case '|':
            c = '_';
            break;
        default:
            break;
        }
    }
    return true;
}

bool EnsureEndingSlash(std::string& path)
{
    // An empty path stays empty, since a slash would turn it into the root folder.
    if (!path.empty() && !IsSeparator(path.back()))
        path += '/';
    return true;
}

bool RemoveLeadingSlash(std::string& path)
{
    EnsureCorrectPlatformPath(path);
    const size_t first = path.find_first_not_of('/');
    // A path of slashes only has no other character to find and is erased whole.
    path.erase(0, first == std::string::npos ? path.size() : first);
    return true;
}

bool EnsureFullPath(std::string& path)
{
    // False means the path was left as it was, either because it is absolute already or because
    // the working directory could not be read.
    if (IsAbsolute(path))
        return false;
    std::error_code error;
    const std::string cwd = std::filesystem::current_path(error).string();
    if (error || cwd.empty())
        return false;
    path = Normalised(cwd + '/' + path);
    return true;
}

bool StripPathAway(std::string& path)
{
    if (!IsAbsolute(path))
        return false;
    path = FileNamePart(path);
    return true;
}

bool ToPathOnly(std::string& path)
{
    path = DirectoryPart(Normalised(path));
    // Without a folder part the caller's path has already been emptied when false is returned.
    if (path.empty())
        return false;
    EnsureEndingSlash(path);
    return true;
}

bool ToFileNameOnly(std::string& path)
{
    path = FileNamePart(path);
    return !path.empty();
}

int StripToExtension(std::string& path)
{
    const size_t dot = path.rfind('.');
    // A separator after the last dot means the dot belongs to a folder, as in "/dir.old/file". The
    // INT_MAX test keeps the returned position within int.
    if (dot == std::string::npos || dot > static_cast<size_t>(INT_MAX)
        || path.find_first_of("/\\", dot) != std::string::npos)
    {
        path.clear();
        return -1;
    }
    // "/dir/file.tar.png" leaves "png" and answers 13. "name." leaves an empty text but answers 4,
    // so only the position tells it from a name without a dot.
    path.erase(0, dot + 1);
    return static_cast<int>(dot);
}

std::string GetApplicationPath()
{
    std::vector<char> buffer(256);
    for (;;)
    {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return "./";
        // readlink cuts a long target without saying so and adds no terminator. A completely
        // filled buffer may therefore hold a cut path and is doubled, from 256 bytes up to 1 MiB.
        if (static_cast<size_t>(length) < buffer.size())
        {
            const std::string exe(buffer.data(), static_cast<size_t>(length));
            const std::string folder = DirectoryPart(exe);
            return folder.empty() ? std::string("./") : folder;
        }
        if (buffer.size() >= (1u << 20))
            return "./";
        buffer.resize(buffer.size() * 2);
    }
}

bool FileExist(std::string path)
{
    struct stat info;
    return Stat(path, info);
}

bool VornDirExist(std::string path)
{
    struct stat info;
    return Stat(path, info) && S_ISDIR(info.st_mode);
}

bool VornPathsEqual(std::string first, std::string second)
{
    EnsureEndingSlash(first);
    EnsureEndingSlash(second);
    // Runs of separators are not folded here: "/data" gains a slash and has 6 characters,
    // "/data//" keeps its 7, so they differ.
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i)
    {
        const char a = first[i];
        const char b = second[i];
        if (IsSeparator(a) && IsSeparator(b))
            continue;
        if (AsciiLower(a) != AsciiLower(b))
            return false;
    }
    return true;
}

long GetFileModificationTime(std::string path)
{
    struct stat info;
    if (!Stat(path, info))
        return -1;
    return static_cast<long>(info.st_mtime);
}

bool IsLaunchableURL(const std::string& address)
{
    const size_t colon = address.find(':');
    if (colon == std::string::npos || colon + 1 >= address.size())
        return false;
    const std::string scheme = AsciiLower(address.substr(0, colon));
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return false;
    for (const char c : address)
    {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f)
            return false;
    }
    return true;
}

bool LaunchURLBrowser(const std::string& address)
{
    if (!IsLaunchableURL(address))
        return false;
    const wxString url = wxString::FromUTF8(address);
    if (url.empty())
        return false; // not UTF-8
    // The inner block ends the log silence before the warning below is shown.
    bool opened = false;
    {
        // The GUI library's own report is a plain box with a system error number.
        wxLogNull quiet;
        opened = wxLaunchDefaultBrowser(url);
    }
    if (!opened)
        WarningMessage("Web Browser", "Arvelle could not open \"" + address +
                                          "\" in a web browser.\n\nPlease check that a web browser is installed "
                                          "and chosen as the desktop's default.");
    return opened;
}

bool FindBitmap(const std::string& name, std::string& result)
{
    UIServices* services = GlobalUIServicesObject;
    if (services == nullptr)
        return false;

    UIFileDialogInfo info;
    info.title = "Find Bitmap";
    info.types = {VornFileType("*", "All files")};
    // The single type accepts everything already, so a combined entry would only repeat it.
    info.allSupportedEntry = false;
    info.defaultFile = name;

    std::string chosen;
    if (!services->FileDialog(info, chosen, false))
        return false;
    // Written only after a choice; a cancelled dialog leaves the caller's text alone.
    result = chosen;
    return true;
}
