#pragma once

#include "VornUI/AssetLoader.h"

#include <string>

// The folder loader: scans a resource tree in seven passes (the root, the
// "Generic" and platform folders, and the language folders under both) and
// hands every file found to the manager as a FileAsset.
class FileAssetLoader : public AssetLoader
{
public:
    FileAssetLoader() = default;
    FileAssetLoader(const FileAssetLoader&) = default;
    FileAssetLoader& operator=(const FileAssetLoader&) = default;
    ~FileAssetLoader() override;

    // The root of the tree, ending with '/'; kept exactly as given. False,
    // keeping the old root, for a path shorter than 2 characters.
    bool Init(const std::string& root);

    // Scans for the manager's platform and language; always true.
    bool LoadResources(AssetManager& manager) override;
    bool Open() override { return true; }
    bool Close() override { return true; }

private:
    void SetLanguage(const char* major, const char* minor);
    void SetPlatform(const char* platform);
    void ScanFolder(AssetManager& manager, const std::string& folder, const std::string& platformKey,
                    const std::string& majorKey, const std::string& minorKey) const;

    std::string root;
    std::string platform;
    std::string languageMajor;
    std::string languageMinor;
};
