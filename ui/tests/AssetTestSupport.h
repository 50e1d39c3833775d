#pragma once

#include "VornOhNo/PathHelpers.h"
#include "VornUI/Asset.h"
#include "VornUI/AssetManager.h"
#include "VornUI/AssetText.h"
#include "VornUI/FileAssetLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// Helpers shared by the asset-layer tests: byte builders for archive
// fixtures, a scratch folder, an in-memory asset, and the shipped resources.
namespace assettest
{

inline std::string Le32(std::uint32_t v)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    return bytes;
}

// The index as a 9321 stream string: tag, byte count, bytes.
inline std::string TaggedIndex(const std::string& text)
{
    return Le32(9321) + Le32(static_cast<std::uint32_t>(text.size())) + text;
}

// The index in the older 9320 form: tag, count, 16-bit little-endian units.
inline std::string LegacyIndex(const std::string& text)
{
    std::string bytes = Le32(9320) + Le32(static_cast<std::uint32_t>(text.size()));
    for (const char c : text)
    {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// An archive: index offset 4 + |payload|, the payload, then the index block.
inline std::string ArchiveBytes(const std::string& payload, const std::string& indexBlock)
{
    return Le32(static_cast<std::uint32_t>(4 + payload.size())) + payload + indexBlock;
}

// A scratch folder removed with everything in it at the end of the test.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = ::testing::TempDir() + "vornassetsXXXXXX";
        if (char* made = mkdtemp(pattern.data()))
            path = std::string(made) + "/";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, ending with '/'.
    const std::string& Path() const { return path; }

    // Writes the file (making its folders) and answers its full path.
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path full = std::filesystem::path(path) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return full.string();
    }

    void MakeFolder(const std::string& relative) const
    {
        std::filesystem::create_directories(std::filesystem::path(path) / relative);
    }

private:
    std::string path;
};

// An asset holding its own bytes; counts its deletions and can refuse to open.
class MemoryAsset : public Asset
{
public:
    MemoryAsset(const std::string& name, const std::string& platform, const std::string& major,
                const std::string& minor, std::string content, int* deletions = nullptr)
        : bytes(std::move(content)), deleted(deletions)
    {
        SetName(name.c_str());
        SetPlatform(platform.c_str());
        SetLanguageMajor(major.c_str());
        SetLanguageMinor(minor.c_str());
    }
    ~MemoryAsset() override
    {
        if (deleted)
            ++*deleted;
    }

    bool Open() override { return opens; }
    bool Close() override { return true; }
    const unsigned char* GetDataPtr() const override
    {
        return reinterpret_cast<const unsigned char*>(bytes.data());
    }
    const char* GetTextPtr() override
    {
        text = NormaliseLineEnds(GetDataPtr(), GetSize());
        return text.c_str();
    }
    int GetSize() const override { return static_cast<int>(bytes.size()); }
    std::string GetSource() const override { return "memory:" + bytes; }

    bool opens = true;

private:
    std::string bytes;
    std::string text;
    int* deleted;
};

inline std::unique_ptr<MemoryAsset> MakeAsset(const std::string& name, const std::string& content,
                                              const std::string& platform = "", const std::string& major = "",
                                              const std::string& minor = "", int* deletions = nullptr)
{
    return std::make_unique<MemoryAsset>(name, platform, major, minor, content, deletions);
}

// Points the manager at the resources the program ships (linked next to the
// test executable, as next to the program) with the program's platform and
// language, and loads them. False when the folder is missing or a loader
// failed.
inline bool LoadShippedAssets(AssetManager& manager)
{
    const std::string root = GetApplicationPath() + "/resources/";
    if (!VornDirExist(root))
        return false;
    auto loader = std::make_unique<FileAssetLoader>();
    loader->Init(root);
    manager.SetLanguage("English", "American");
    manager.SetPlatform("Windows");
    manager.SetAssetLoader(std::move(loader));
    return manager.LoadAssets();
}

} // namespace assettest
