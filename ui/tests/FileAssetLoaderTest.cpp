/*
 * Builds real folder trees in a scratch directory and checks which files FileAssetLoader registers
 * with an AssetManager, and under which platform and language keys. ScanTree does the common path:
 * set the keys, give the manager an initialised loader, load. The FileAsset tests then cover
 * opening, closing and reading a single file, also when it changes or disappears.
 */
#include "AssetTestSupport.h"

#include "VornUI/AssetManager.h"
#include "VornUI/FileAsset.h"
#include "VornUI/FileAssetLoader.h"

#include <gtest/gtest.h>

using namespace assettest;

namespace
{

// The keys expected for one file, in lower case as assets store them. An empty string means that
// the file lies above that folder level.
struct Keys
{
    const char* platform;
    const char* major;
    const char* minor;
};

// A manager for windows / english / american over the tree in the folder.
std::unique_ptr<AssetManager> ScanTree(const ScratchFolder& folder, bool withLanguage = true)
{
    // Platform and language are set before LoadAssets, because they decide which folders are
    // scanned.
    auto manager = std::make_unique<AssetManager>();
    manager->SetPlatform("Windows");
    if (withLanguage)
        manager->SetLanguage("English", "American");
    auto loader = std::make_unique<FileAssetLoader>();
    EXPECT_TRUE(loader->Init(folder.Path() + "resources/"));
    manager->SetAssetLoader(std::move(loader));
    EXPECT_TRUE(manager->LoadAssets());
    return manager;
}

// Lists the source of every asset that GetAllAssets finds under the name, so the size tells how
// often a file was registered and an empty list means not at all.
std::vector<std::string> SourcesOf(const AssetManager& manager, const char* name)
{
    std::vector<Asset*> assets;
    manager.GetAllAssets(name, assets);
    std::vector<std::string> sources;
    for (Asset* asset : assets)
        sources.push_back(asset->GetSource());
    return sources;
}

} // namespace

TEST(FileAssetLoader, ScansTheSevenFoldersWithTheirKeys)
{
    ScratchFolder folder;
    // Folder names on disk in any case; "Generic" and the language folders are found alike.
    const struct
    {
        const char* file;
        Keys keys;
    } files[] = {
        {"resources/Button.STS", {"", "", ""}},
        {"resources/generic/g.txt", {"generic", "", ""}},
        {"resources/WINDOWS/p.txt", {"windows", "", ""}},
        {"resources/generic/English/gm.txt", {"generic", "english", ""}},
        {"resources/WINDOWS/english/pm.txt", {"windows", "english", ""}},
        {"resources/generic/English/American/gmm.txt", {"generic", "english", "american"}},
        {"resources/WINDOWS/english/AMERICAN/pmm.txt", {"windows", "english", "american"}},
        {"resources/README", {"", "", ""}},
    };
    // Each file contains its own path, so the text loaded later shows exactly which file was
    // picked.
    for (const auto& f : files)
        folder.Write(f.file, f.file);
    // Not scanned: other platforms, deeper folders, languages of others.
    folder.Write("resources/Mac/m.txt", "mac");
    folder.Write("resources/generic/French/f.txt", "french");
    folder.Write("resources/generic/English/American/deeper/d.txt", "deep");

    const auto manager = ScanTree(folder);
    for (const auto& f : files)
    {
        std::string name = f.file;
        name = name.substr(name.find_last_of('/') + 1);
        SCOPED_TRACE(name);
        std::string lower;
        for (char c : name)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A file without an extension is registered with a trailing dot: README becomes "readme.".
        if (name.find('.') == std::string::npos)
            lower += '.';
        Asset* asset = nullptr;
        ASSERT_TRUE(manager->GetBestAsset(asset, lower.c_str(), f.keys.platform, f.keys.major, f.keys.minor));
        EXPECT_TRUE(asset->IsEqual(lower.c_str(), f.keys.platform, f.keys.major, f.keys.minor));
        std::string text;
        EXPECT_TRUE(manager->LoadText(lower.c_str(), text));
        EXPECT_EQ(text, f.file);
    }
    for (const char* name : {"m.txt", "f.txt", "d.txt", "american", "english"})
        EXPECT_TRUE(SourcesOf(*manager, name).empty()) << name;
}

TEST(FileAssetLoader, EmptyLanguageRescansTheSameFoldersOnePerFile)
{
    ScratchFolder folder;
    folder.Write("resources/Generic/a.txt", "generic");
    folder.Write("resources/windows/b.txt", "platform");
    // With no language set, the language folders come down to the generic and platform folders
    // themselves. Their files are met again, yet each must be registered once.
    const auto manager = ScanTree(folder, false);
    EXPECT_EQ(SourcesOf(*manager, "a.txt").size(), 1u);
    EXPECT_EQ(SourcesOf(*manager, "b.txt").size(), 1u);
    std::string text;
    EXPECT_TRUE(manager->LoadText("b.txt", text));
    EXPECT_EQ(text, "platform");
}

TEST(FileAssetLoader, InitRefusesShortRootsAndMissingFoldersAreSkipped)
{
    FileAssetLoader loader;
    // Only the form of the root is judged here: "/" and "" are refused, while a folder that does
    // not exist is accepted and later loads as an empty tree.
    EXPECT_FALSE(loader.Init("/"));
    EXPECT_FALSE(loader.Init(""));
    EXPECT_TRUE(loader.Init("/nonexistent-vorn-folder/"));

    AssetManager manager;
    auto owned = std::make_unique<FileAssetLoader>();
    owned->Init("/nonexistent-vorn-folder/");
    manager.SetAssetLoader(std::move(owned));
    EXPECT_TRUE(manager.LoadAssets());
}

TEST(FileAsset, TextIsBuiltOnceAndKeptAcrossReopening)
{
    ScratchFolder folder;
    const std::string path = folder.Write("t.txt", "a\r\r\nb\r");
    FileAsset asset(path);
    // Until it is opened, an asset has neither text nor data, and its size is -1 so that it
    // differs from an empty file.
    EXPECT_EQ(asset.GetTextPtr(), nullptr);
    EXPECT_EQ(asset.GetDataPtr(), nullptr);
    EXPECT_EQ(asset.GetSize(), -1);

    ASSERT_TRUE(asset.Open());
    // Size counts the raw bytes, six here, while the normalised text has five characters.
    EXPECT_EQ(asset.GetSize(), 6);
    EXPECT_STREQ(asset.GetTextPtr(), "a\n\nb\n");
    EXPECT_TRUE(asset.Close());
    EXPECT_EQ(asset.GetTextPtr(), nullptr);
    EXPECT_EQ(asset.GetSize(), -1);

    folder.Write("t.txt", "changed");
    ASSERT_TRUE(asset.Open());
    EXPECT_EQ(asset.GetSize(), 7);
    // Reopening reads the new seven bytes, but the text built the first time is returned again.
    // Fresh content needs a new FileAsset.
    EXPECT_STREQ(asset.GetTextPtr(), "a\n\nb\n");

    FileAsset gone(folder.Path() + "missing.txt");
    EXPECT_FALSE(gone.Open());
    EXPECT_EQ(gone.GetTextPtr(), nullptr);
    EXPECT_EQ(gone.GetSize(), -1);
}

TEST(FileAsset, LoadTextOfAVanishedFileFailsAndLeavesTheText)
{
    ScratchFolder folder;
    const std::string path = folder.Write("resources/gone.txt", "here");
    const auto manager = ScanTree(folder);
    // The scan only registers the file; its bytes are read on use, so removing it now makes
    // LoadText fail. The caller's string must not be touched in that case.
    std::filesystem::remove(path);
    std::string text = "unchanged";
    EXPECT_FALSE(manager->LoadText("gone.txt", text));
    EXPECT_EQ(text, "unchanged");
}
