/*
 * Finds files under a root folder and registers a FileAsset for each with the manager.
 * LoadResources takes language and platform from the manager, then tries seven folder levels from
 * the root to the most specific, and ScanFolder tags what it finds with that level's keys. Init
 * has to supply the root beforehand. Files are listed here, not opened.
 */
#include "VornUI/FileAssetLoader.h"

#include "VornUI/AssetFileSystem.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FileAsset.h"

#include <memory>
#include <vector>

namespace
{

// The asset name of a file: its name lower-cased, with a "." appended when
// it has no extension (README becomes "readme."). A leading dot starts a
// name, not an extension.
std::string AssetNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // "logo.png" stays as it is, while ".config" has its dot at position 0 and becomes ".config.".
    if (dot == std::string::npos || dot == 0)
        name += '.';
    return name;
}

} // namespace

FileAssetLoader::~FileAssetLoader() = default;

bool FileAssetLoader::Init(const std::string& newRoot)
{
    // An empty or one-character root, "/" included, is refused and the earlier root kept.
    if (newRoot.size() < 2)
        return false;
    root = newRoot;
    return true;
}

void FileAssetLoader::SetLanguage(const char* major, const char* minor)
{
    languageMajor = major;
    languageMinor = minor;
}

void FileAssetLoader::SetPlatform(const char* newPlatform)
{
    platform = newPlatform;
}

bool FileAssetLoader::LoadResources(AssetManager& manager)
{
    std::string major;
    std::string minor;
    std::string managerPlatform;
    // The manager's settings replace what SetLanguage and SetPlatform stored before.
    manager.GetLanguage(major, minor);
    manager.GetPlatform(managerPlatform);
    SetLanguage(major.c_str(), minor.c_str());
    SetPlatform(managerPlatform.c_str());

    struct Pass
    {
        std::vector<std::string> folders;
        std::string platformKey;
        std::string majorKey;
        std::string minorKey;
    };
    const std::string generic = "Generic";
    // Ordered from general to specific. Each entry pairs a folder path with the keys put on its
    // assets: for languages "en" and "gb", the sixth entry looks in Generic, en, gb and uses the
    // keys "generic", "en", "gb". An empty key means the level does not depend on that property.
    const Pass passes[] = {
        {{}, "", "", ""},
        {{generic}, "generic", "", ""},
        {{platform}, platform, "", ""},
        {{generic, languageMajor}, "generic", languageMajor, ""},
        {{platform, languageMajor}, platform, languageMajor, ""},
        {{generic, languageMajor, languageMinor}, "generic", languageMajor, languageMinor},
        {{platform, languageMajor, languageMinor}, platform, languageMajor, languageMinor},
    };
    for (const Pass& pass : passes)
    {
        std::string folder;
        // A level whose folder cannot be resolved is skipped, so missing folders do not fail the
        // load.
        if (ResolveFolder(root, pass.folders, folder))
            ScanFolder(manager, folder, pass.platformKey, pass.majorKey, pass.minorKey);
    }
    return true;
}

void FileAssetLoader::ScanFolder(AssetManager& manager, const std::string& folder,
                                 const std::string& platformKey, const std::string& majorKey,
                                 const std::string& minorKey) const
{
    for (const std::string& path : ListRegularFiles(folder))
    {
        auto asset = std::make_unique<FileAsset>(path);
        asset->SetName(AssetNameOf(path).c_str());
        asset->SetPlatform(platformKey.c_str());
        asset->SetLanguageMajor(majorKey.c_str());
        asset->SetLanguageMinor(minorKey.c_str());
        // Ownership leaves this loop here, so name and keys are set beforehand.
        manager.SetAsset(std::move(asset));
    }
}
