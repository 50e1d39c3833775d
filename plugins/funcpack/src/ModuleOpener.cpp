/*
 * Turns module names into byte streams, either from one folder on disk or from a map in memory.
 * The folder route strips any path from the name, tries the exact spelling, and scans the
 * directory only if that fails. The memory route needs an exact key.
 */
#include "ModuleOpener.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>

#include "ElevationFiles.h"

namespace
{
std::string FileNamePart(const std::string& name)
{
    // Both separators count, so "A\B/CEL0" gives "CEL0". A name ending in a separator gives an
    // empty string, which Open refuses.
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    // Sizes are compared first because std::equal would otherwise read past the end of a shorter
    // b. The casts keep negative char values out of tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of folder whose name matches ignoring case, or empty.
std::string FindIgnoringCase(const std::string& folder, const std::string& name)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir)
        return std::string();
    // When several entries differ only in case, the first one readdir returns wins.
    while (const dirent* entry = ::readdir(dir.get()))
        if (SameIgnoringCase(entry->d_name, name))
            return entry->d_name;
    return std::string();
}
} // namespace

ModuleOpener::~ModuleOpener() = default;

FolderModuleOpener::FolderModuleOpener(std::string where) : folder(std::move(where)) {}

std::unique_ptr<ByteStream> FolderModuleOpener::OpenPath(const std::string& path, std::string& error)
{
    std::string bytes;
    if (!ReadRegularFile(path, bytes, error))
        return nullptr;
    return std::make_unique<ByteStream>(std::move(bytes));
}

std::unique_ptr<ByteStream> FolderModuleOpener::Open(const std::string& name, std::string& error)
{
    const std::string file = FileNamePart(name);
    // Set before any attempt, so every failure reports the name as the catalogue wrote it; a
    // success leaves this text behind, so test the pointer.
    error = "Unable to open the file " + name;
    if (file.empty() || file == "." || file == "..")
        return nullptr;
    const std::string prefix = folder.empty() ? std::string() : folder == "/" ? folder : folder + "/";
    std::string ignored;
    if (auto stream = OpenPath(prefix + file, ignored))
        return stream;
    const std::string found = FindIgnoringCase(folder, file);
    if (found.empty())
        return nullptr;
    return OpenPath(prefix + found, ignored);
}

MemoryModuleOpener::MemoryModuleOpener(const std::map<std::string, std::string>& held)
{
    // The bytes are copied once here, so the caller's map need not outlive the opener.
    for (const auto& module : held)
        modules.emplace(module.first, std::make_shared<const std::string>(module.second));
}

std::unique_ptr<ByteStream> MemoryModuleOpener::Open(const std::string& name, std::string& error)
{
    const auto found = modules.find(name);
    if (found == modules.end())
    {
        error = "Unable to open the file " + name;
        return nullptr;
    }
    return std::make_unique<ByteStream>(found->second);
}
