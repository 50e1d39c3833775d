/*
 * Reads an archive file and hands its contents to the asset manager. The file holds a 32-bit index
 * offset, then the asset bytes, then at that offset an index text. Open reads and checks the file
 * through ReadArchive, and LoadResources then turns each usable index line into an ArchiveAsset.
 * Those assets point into the block this loader owns, so the loader must outlive them.
 * GetArchiveAssetLoaders finds the numbered archives of a folder and makes a loader for each,
 * without opening them.
 */
#include "VornUI/ArchiveAssetLoader.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/ArchiveAsset.h"
#include "VornUI/AssetFileSystem.h"
#include "VornUI/AssetManager.h"
#include "VornUtil/NameHelpers.h"
#include "VornUtil/VornInputStream.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <locale>
#include <new>
#include <sstream>
#include <utility>

const char* const ArchiveAssetLoader::Extension = "pkr";
const char* const ArchiveAssetLoader::ArchiveErrorTitle = "Asset Archive Error";

namespace
{

const std::string NoKey = "NONE";

// The returned pointer may point into the field, so the field has to live until the key has been
// copied.
const char* KeyOf(const std::string& field)
{
    return field == NoKey ? "" : field.c_str();
}

// The archive number of a lower-cased file name that starts with the
// lower-cased prefix: "_", at least one digit, then "." or "_". False when
// the name does not have this form or the number does not fit.
bool ArchiveNumber(const std::string& name, std::size_t prefixLength, std::uint64_t& number)
{
    // With the prefix "data", "data_12.pkr" and "data_12_x.pkr" both give 12, while "data_.pkr"
    // and "data_12b.pkr" are refused.
    std::size_t at = prefixLength;
    if (at >= name.size() || name[at] != '_')
        return false;
    ++at;
    const std::size_t firstDigit = at;
    std::uint64_t value = 0;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9')
    {
        // Tested before multiplying: up to this bound, value * 10 + 9 still fits in 64 bits.
        if (value > (UINT64_MAX - 9) / 10)
            return false;
        value = value * 10 + static_cast<unsigned>(name[at] - '0');
        ++at;
    }
    if (at == firstDigit || at >= name.size() || (name[at] != '.' && name[at] != '_'))
        return false;
    number = value;
    return true;
}

} // namespace

ArchiveAssetLoader::ArchiveAssetLoader(const char* archivePath) : path(archivePath ? archivePath : "")
{
}

ArchiveAssetLoader::~ArchiveAssetLoader() = default;

bool ArchiveAssetLoader::Open()
{
    if (path.empty())
        return false;
    // Assets handed out point into the block held; it is never replaced.
    if (block)
        return true;
    dprintf("%s\n", path.c_str());
    std::string onDisk;
    std::ifstream file;
    if (ResolveFile(path, onDisk))
        file.open(onDisk, std::ios::binary);
    if (!file.is_open())
        failure = "the file cannot be opened";
    else if (ReadArchive(file))
        return true;
    // Said once here, so that the user learns which archive's assets are
    // missing while the manager goes on with the other loaders.
    WarningMessage(ArchiveErrorTitle,
                   "The asset archive \"" + path + "\" could not be read: " + failure + ". Its assets are left out.");
    return false;
}

// The new index and block are kept in locals until every step has succeeded, so a refused archive
// leaves the loader's index and block unchanged.
bool ArchiveAssetLoader::ReadArchive(std::istream& archive)
{
    if (block)
        return Refuse("its assets are in use");
    archive.seekg(0, std::ios::end);
    const std::streamoff fileSize = archive.tellg();
    archive.seekg(0, std::ios::beg);
    if (!archive.good())
        return Refuse("the file cannot be read");
    if (fileSize < 4)
        return Refuse("it is " + std::to_string(fileSize) + " bytes long, too short for an index offset");

    VornInputStream in(archive);
    const std::uint32_t indexOffset = in.Read32();
    if (!in.good())
        return Refuse("the file cannot be read");
    // The INT_MAX bound matters because asset lengths are passed on as ints.
    if (indexOffset > static_cast<std::uint64_t>(fileSize) || indexOffset > INT_MAX)
        return Refuse("its index offset " + std::to_string(indexOffset) + " lies beyond its end at " +
                      std::to_string(fileSize));

    archive.seekg(indexOffset, std::ios::beg);
    if (!archive.good())
        return Refuse("its index cannot be reached");
    std::string indexText;
    try
    {
        in >> indexText;
    }
    catch (const char*)
    {
        // The string reader reports a bad index by throwing a text, which is turned here into an
        // ordinary refusal.
        return Refuse("its index is damaged");
    }
    if (!in.good())
        return Refuse("its index ends early");

    // The block starts at the beginning of the file and includes the four offset bytes, so the
    // positions in the index can be used on it directly. At least one byte is requested, even for
    // an offset of 0.
    std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[indexOffset ? indexOffset : 1]);
    if (!data)
        return Refuse("there is no memory for its " + std::to_string(indexOffset) + " bytes");
    archive.seekg(0, std::ios::beg);
    if (!archive.read(reinterpret_cast<char*>(data.get()), indexOffset))
        return Refuse("its asset bytes cannot be read");

    index = std::move(indexText);
    block = std::move(data);
    blockSize = indexOffset;
    failure.clear();
    return true;
}

// Always returns false, so a check can record its reason and leave in one statement.
bool ArchiveAssetLoader::Refuse(std::string reason)
{
    failure = std::move(reason);
    return false;
}

// A line "logo NONE english NONE 4 104" becomes an asset of 100 bytes at block + 4, with empty
// platform and minor language. The end is exclusive, so equal start and end make an empty asset.
// Lines with missing fields or positions outside the block are skipped without failing the load.
bool ArchiveAssetLoader::LoadResources(AssetManager& manager)
{
    std::istringstream lines(index);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream fields(line);
        // The classic locale keeps digit grouping of the global locale out of the number parsing.
        fields.imbue(std::locale::classic());
        std::string name, platform, major, minor;
        unsigned long long start = 0;
        unsigned long long end = 0;
        if (!(fields >> name >> platform >> major >> minor >> start >> end))
            continue;
        // The first four bytes hold the index offset, never asset bytes.
        if (start < 4 || start > end || end > blockSize)
            continue;
        auto asset = std::make_unique<ArchiveAsset>(
            block.get() + start, static_cast<int>(end - start),
            path + " [" + std::to_string(start) + ", " + std::to_string(end) + ")");
        asset->SetName(name.c_str());
        asset->SetPlatform(KeyOf(platform));
        asset->SetLanguageMajor(KeyOf(major));
        asset->SetLanguageMinor(KeyOf(minor));
        manager.SetAsset(std::move(asset));
    }
    return true;
}

// Assets made from the block must not be read after this. With blockSize at 0, LoadResources skips
// every index line until Open has read the file again.
bool ArchiveAssetLoader::Close()
{
    block.reset();
    blockSize = 0;
    return true;
}

std::vector<std::unique_ptr<ArchiveAssetLoader>>
ArchiveAssetLoader::GetArchiveAssetLoaders(std::string folder, std::string prefix)
{
    dprintf("%s\n", folder.c_str());
    const std::string wantedPrefix = ToLower(prefix);
    const std::string ending = std::string(".") + Extension;

    std::vector<std::pair<std::uint64_t, std::string>> numbered;
    for (const std::string& filePath : ListRegularFiles(folder))
    {
        // The lowered copy serves only for matching; the loader gets the path as spelled on disk.
        std::string lowered = ToLower(filePath);
        std::replace(lowered.begin(), lowered.end(), '\\', '/');
        const std::size_t slash = lowered.find_last_of('/');
        const std::string name = slash == std::string::npos ? lowered : lowered.substr(slash + 1);
        if (name.size() <= ending.size() ||
            name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        if (name.compare(0, wantedPrefix.size(), wantedPrefix) != 0)
            continue;
        std::uint64_t number = 0;
        if (ArchiveNumber(name, wantedPrefix.size(), number))
            numbered.emplace_back(number, filePath);
    }
    // Sorting by value puts archive 10 after archive 2, which name order would not. The order
    // counts, because an asset loaded later replaces an earlier one with the same name and keys.
    // Equal numbers, such as 1 and 01, keep the order of the folder listing.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<std::unique_ptr<ArchiveAssetLoader>> loaders;
    for (const auto& entry : numbered)
        loaders.push_back(std::make_unique<ArchiveAssetLoader>(entry.second.c_str()));
    return loaders;
}
