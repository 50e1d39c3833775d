/*
 * Finds and reads files while tolerating differences in letter case, for names that were written
 * without regard to it. An exact match is preferred; otherwise the folder's sorted entries are
 * compared in lower case. Failures come back as false or an empty list, and output arguments are
 * set only on success.
 */
#include "VornUI/AssetFileSystem.h"

#include "VornUtil/NameHelpers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace
{

// The error_code form reports a missing or unreadable path as false instead of throwing.
bool IsDirectory(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsRegularFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Sorted names of the entries of a folder that pass the test.
template <typename Test> std::vector<std::string> EntryNames(const fs::path& folder, Test test)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list.
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return names;
    for (const fs::directory_iterator end; it != end; it.increment(error))
    {
        if (error)
            break;
        if (test(it->path()))
            names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting makes the choice among names differing only in case
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The entry of the folder named like `name`: exactly when it exists, else the
// first (in byte order) that equals it lower-cased.
template <typename Test>
bool MatchEntry(const fs::path& folder, const std::string& name, Test test, std::string& match)
{
    if (test(folder / name))
    {
        match = name;
        return true;
    }
    // Asked for "Logo.png" where "LOGO.png" and "logo.png" exist, this picks "LOGO.png", since
    // capitals sort first.
    const std::string wanted = ToLower(name);
    for (const std::string& candidate : EntryNames(folder, test))
    {
        if (ToLower(candidate) == wanted)
        {
            match = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> ListRegularFiles(const std::string& folder)
{
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    std::vector<std::string> paths;
    for (const std::string& name : EntryNames(fs::path(folder.empty() ? "." : folder), IsRegularFile))
        paths.push_back(prefix + name);
    return paths;
}

// Walks down from base one component at a time, each matched within the folder found so far. Base
// itself must exist as spelled. Empty components are skipped, and the result ends in a slash.
bool ResolveFolder(const std::string& base, const std::vector<std::string>& components,
                   std::string& resolved)
{
    if (base.empty() || !IsDirectory(base))
        return false;
    std::string path = base;
    if (path.back() != '/')
        path += '/';
    for (const std::string& component : components)
    {
        if (component.empty())
            continue;
        std::string match;
        if (!MatchEntry(fs::path(path), component, IsDirectory, match))
            return false;
        path += match + '/';
    }
    resolved = path;
    return true;
}

// Only the last name is matched without regard to case; the folder part must be spelled as on
// disk.
bool ResolveFile(const std::string& path, std::string& resolved)
{
    if (path.empty())
        return false;
    if (IsRegularFile(path))
    {
        resolved = path;
        return true;
    }
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return false;
    std::string match;
    if (!MatchEntry(fs::path(folder.empty() ? "." : folder), name, IsRegularFile, match))
        return false;
    resolved = folder + match;
    return true;
}

// A file of exactly maxBytes is accepted, and an empty file succeeds with no bytes.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes, std::uint64_t maxBytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // tellg gives -1 on failure. The limit is checked before the buffer is allocated, so an
    // oversized file costs no memory.
    if (length < 0 || static_cast<std::uint64_t>(length) > maxBytes)
        return false;
    in.seekg(0, std::ios::beg);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(length));
    if (length > 0 && !in.read(reinterpret_cast<char*>(buffer.data()), length))
        return false;
    bytes.swap(buffer);
    return true;
}
