#pragma once

#include "VornUI/AssetLoader.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// Reads one asset archive ("pkr"): a 32-bit little-endian index offset N, the
// asset bytes up to N, then at N the index as one tagged stream string. Each
// index line names an asset, its platform and language keys ("NONE" for an
// empty key) and its slice as absolute file offsets [start, end). The loader
// keeps bytes 0..N as its data block; every asset it makes points into it.
class ArchiveAssetLoader : public AssetLoader
{
public:
    // Lower-case extension of archive files.
    static const char* const Extension;
    // Title of the warning for an archive that cannot be read.
    static const char* const ArchiveErrorTitle;

    explicit ArchiveAssetLoader(const char* path);
    // Copies would share the block.
    ArchiveAssetLoader(const ArchiveAssetLoader&) = delete;
    ArchiveAssetLoader& operator=(const ArchiveAssetLoader&) = delete;
    ~ArchiveAssetLoader() override;

    // Reads the archive at the path (matched without regard to case when the
    // exact name is missing). False for an empty path, an unreadable file, or
    // an archive that is not whole (see ReadArchive); the last two are
    // reported through WarningMessage, naming the path and what is wrong.
    // True at once while a block is held.
    bool Open() override;
    // Reads index and data block from a stream over the whole archive. False,
    // keeping what was read before, when the file is shorter than 4 bytes, the
    // index offset lies beyond its end or past the size limit of a block, the
    // index string is short or longer than the bytes left, or the block cannot
    // be read whole, and while a block is held (assets point into it). An
    // index of an unknown tag reads as empty. GetFailure then says why.
    bool ReadArchive(std::istream& archive);
    // What was wrong with the archive when it was last refused, in words a
    // user can read; empty after a good read.
    const std::string& GetFailure() const { return failure; }
    // One ArchiveAsset per index line of six good fields whose slice lies in
    // the data block; other lines are skipped. Always true.
    bool LoadResources(AssetManager& manager) override;
    // Releases the block; assets made from it must be gone first.
    bool Close() override;

    const std::string& GetPath() const { return path; }
    const std::string& GetIndexText() const { return index; }
    std::uint32_t GetBlockSize() const { return blockSize; }

    // One new loader per numbered archive "<prefix>_<number>[._]...pkr" in the
    // folder (names compared without regard to case), in ascending number;
    // equal numbers keep the listing's order. The loaders get the paths as
    // they are on disk.
    static std::vector<std::unique_ptr<ArchiveAssetLoader>>
    GetArchiveAssetLoaders(std::string folder, std::string prefix);

private:
    bool Refuse(std::string reason);

    std::string path;
    std::string failure;
    std::string index;
    std::unique_ptr<unsigned char[]> block;
    std::uint32_t blockSize = 0;
};
