/*
 * Shares loaded images, with one holder for each resolved path. A parameter asks by file name: the
 * name is resolved, the image is loaded on first use, and the owner and parameter index are
 * registered with its entry. Other users count plain references on the same entry. Once an entry
 * has neither, it is erased together with its holder, so a holder pointer may be used only while
 * its user has a registration or a reference.
 */
#include "VornCore/BitmapManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/NameHelpers.h"

BitmapManager* globalBitmapManager = nullptr;

namespace fs = std::filesystem;

namespace
{
// The error code overload makes a path that cannot be examined count as no file, where the other
// overload would throw.
bool IsFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(fs::path(path), error);
}

// The absolute path with links and dot segments resolved: the cache key.
std::string Resolved(const std::string& path)
{
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(fs::path(path), error), error);
    // When the path cannot be resolved it serves as the key in the form it was given.
    return error ? path : canonical.string();
}

// A file of the folder whose name matches fileName without regard to case.
std::string CaseInsensitiveMatch(const std::string& folder, const std::string& fileName)
{
    if (folder.empty() || fileName.empty())
        return std::string();
    const std::string wanted = ToLower(fileName);
    std::error_code error;
    fs::directory_iterator it(fs::path(folder), error);
    if (error)
        return std::string();
    std::vector<std::string> matches;
    for (const fs::directory_entry& entry : it)
    {
        // Each entry has its own error code, so one whose kind cannot be read is passed over and
        // the search goes on.
        std::error_code kindError;
        if (entry.is_regular_file(kindError) && ToLower(entry.path().filename().string()) == wanted)
            matches.push_back(entry.path().string());
    }
    // Several spellings in one folder: take the first by name, the same every time.
    std::sort(matches.begin(), matches.end());
    return matches.empty() ? std::string() : matches.front();
}

// Takes its argument by value because ToPathOnly edits the string in place. FileNameOf does the
// same.
std::string FolderOf(std::string path) { return ToPathOnly(path) ? path : std::string(); }

std::string FileNameOf(std::string path) { return ToFileNameOnly(path) ? path : std::string(); }
} // namespace

BitmapManager::BitmapManager() = default;

BitmapManager::~BitmapManager() = default;

// Tries the exact path, then the same file name beside the open planet, and only then spellings
// that differ in case, in those two folders in that order. An exact match beside the planet
// therefore wins over a differently spelled one in the given folder. An empty string means nothing
// was found.
std::string BitmapManager::ResolvePath(const std::string& name)
{
    std::string given = name;
    EnsureCorrectPlatformPath(given);
    if (given.empty())
        return std::string();
    EnsureFullPath(given);
    if (IsFile(given))
        return Resolved(given);

    const std::string fileName = FileNameOf(given);
    std::vector<std::string> folders{FolderOf(given)};
    if (GlobalUIServicesObject)
    {
        std::string planet = GlobalUIServicesObject->GetCurrentFileName();
        EnsureCorrectPlatformPath(planet);
        const std::string beside = FolderOf(planet);
        if (!beside.empty() && !fileName.empty())
        {
            // Folder and name are simply joined, so this relies on ToPathOnly keeping the
            // separator at the end.
            if (IsFile(beside + fileName))
                return Resolved(beside + fileName);
            folders.push_back(beside);
        }
    }
    for (const std::string& folder : folders)
    {
        const std::string match = CaseInsensitiveMatch(folder, fileName);
        if (!match.empty())
            return Resolved(match);
    }
    return std::string();
}

// On failure holder is null, path is unchanged, and an earlier registration of the same owner and
// parameter stays in force, together with its image.
bool BitmapManager::PO_FindFileAquireBitmap(std::string name, std::string& path, const BitmapHolder*& holder,
                                            ParamObj* owner, int paramIndex, bool colour)
{
    holder = nullptr;
    const std::string resolved = ResolvePath(name);
    if (resolved.empty())
        return false;

    auto it = entries.find(resolved);
    if (it == entries.end())
    {
        auto bitmap = std::make_unique<Bitmap>();
        // Only images with three channels and a real size are taken; anything else counts as a
        // failed load.
        if (!LoadBitmapA(resolved, *bitmap, true) || bitmap->GetNumChannels() != 3 || bitmap->GetWidth() <= 0 ||
            bitmap->GetHeight() <= 0)
            return false;
        auto made = std::make_unique<BitmapHolder>(bitmap.release(), true);
        try
        {
            // Built now, so evaluating threads never build it at once.
            made->GetMipMap();
        }
        catch (const char*)
        {
            // The new holder goes away here without having entered the cache, so a later request
            // loads the file again.
            return false;
        }
        Entry entry;
        entry.path = resolved;
        entry.holder = std::move(made);
        it = entries.emplace(resolved, std::move(entry)).first;
    }

    // The pair's earlier registration comes off only after the new one is
    // on, so registering the same image again never frees it in between.
    const BitmapHolder* previous = TakeRegistration(owner, paramIndex);
    Entry& entry = it->second;
    entry.registrations.push_back(Registration{owner, paramIndex, colour});
    const BitmapHolder* shared = entry.holder.get();
    if (previous)
        DropIfUnused(previous);
    holder = shared;
    path = resolved;
    return true;
}

// Removes the pair's registration, whichever image it is on, and returns that holder, or null if
// there was none. The entry may be left without users, so the caller has to follow up with
// DropIfUnused.
const BitmapHolder* BitmapManager::TakeRegistration(const ParamObj* owner, int paramIndex)
{
    for (auto& [key, entry] : entries)
    {
        auto& regs = entry.registrations;
        const auto it = std::find_if(regs.begin(), regs.end(), [&](const Registration& r) {
            return r.owner == owner && r.paramIndex == paramIndex;
        });
        if (it != regs.end())
        {
            regs.erase(it);
            return entry.holder.get();
        }
    }
    return nullptr;
}

// A holder that is not in the cache, or a pair not registered on it, is ignored, so a second
// release of the same registration has no effect.
void BitmapManager::PO_ReleaseBitmap(const BitmapHolder* holder, ParamObj* owner, int paramIndex)
{
    Entry* entry = Find(holder);
    if (!entry)
        return;
    auto& regs = entry->registrations;
    const auto it = std::find_if(regs.begin(), regs.end(), [&](const Registration& r) {
        return r.owner == owner && r.paramIndex == paramIndex;
    });
    if (it == regs.end())
        return;
    regs.erase(it);
    DropIfUnused(holder);
}

void BitmapManager::AquireBitmap(const BitmapHolder* holder)
{
    if (Entry* entry = Find(holder))
        ++entry->plainReferences;
}

void BitmapManager::ReleaseBitmap(const BitmapHolder* holder)
{
    Entry* entry = Find(holder);
    // The plain count stops at zero, so one release too many cannot wear down the registrations of
    // others.
    if (!entry || entry->plainReferences == 0)
        return;
    --entry->plainReferences;
    DropIfUnused(holder);
}

void BitmapManager::GetSupportedFileTypes(std::vector<VornFileType>& types) const { GetUtilImageReadTypes(types); }

int BitmapManager::References(const BitmapHolder* holder) const
{
    const Entry* entry = Find(holder);
    return entry ? entry->References() : 0;
}

// False stands both for a pair registered without colour and for one not registered at all.
bool BitmapManager::RegisteredColour(const ParamObj* owner, int paramIndex) const
{
    for (const auto& [key, entry] : entries)
        for (const Registration& r : entry.registrations)
            if (r.owner == owner && r.paramIndex == paramIndex)
                return r.colour;
    return false;
}

// Searches all entries, since they are keyed by path and the callers have only the pointer.
BitmapManager::Entry* BitmapManager::Find(const BitmapHolder* holder)
{
    for (auto& [key, entry] : entries)
        if (entry.holder.get() == holder)
            return &entry;
    return nullptr;
}

const BitmapManager::Entry* BitmapManager::Find(const BitmapHolder* holder) const
{
    for (const auto& [key, entry] : entries)
        if (entry.holder.get() == holder)
            return &entry;
    return nullptr;
}

// Both kinds of use must be gone before the entry is erased. After that the caller's holder
// pointer may point to nothing and must not be followed.
void BitmapManager::DropIfUnused(const BitmapHolder* holder)
{
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->second.holder.get() == holder)
        {
            if (it->second.References() == 0)
                entries.erase(it);
            // Returns straight after the match, because erasing has made the iterator invalid and
            // a holder belongs to one entry only.
            return;
        }
}
