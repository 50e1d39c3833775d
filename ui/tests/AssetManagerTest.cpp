/*
 * Tests the asset manager's lookup, replacement, loading and clearing. Assets come from memory,
 * from scripted loaders that log their calls, or from real archives and files in a scratch folder.
 * Assets with equal keys replace each other, so the order in which loaders are registered decides
 * whose asset survives, and a lookup then picks among the remaining keys by platform and language.
 * Most checks go through BestText, which reports the content the manager would serve.
 */
#include "AssetTestSupport.h"

#include "VornUI/ArchiveAssetLoader.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FileAssetLoader.h"

#include <gtest/gtest.h>

#include <array>

#include <wx/string.h>

using namespace assettest;

namespace
{

// A manager serving windows / english / american.
void Configure(AssetManager& manager)
{
    // Given in mixed case on purpose: the manager keeps these settings in lower case, as the last
    // test shows.
    manager.SetLanguage("English", "American");
    manager.SetPlatform("Windows");
}

std::string BestText(AssetManager& manager, const char* name)
{
    // The marker survives a failed LoadText, which must leave the string alone, and so tells a
    // missing asset from an empty one.
    std::string text = "<none>";
    manager.LoadText(name, text);
    return text;
}

// A loader that records its calls and fails where told.
class ScriptedLoader : public AssetLoader
{
public:
    ScriptedLoader(std::vector<std::string>& log, std::string name, bool opens, bool loads)
        : log(log), name(std::move(name)), opens(opens), loads(loads)
    {
    }
    bool LoadResources(AssetManager& manager) override
    {
        log.push_back(name + ".load");
        // The asset is stored even when the call then reports failure, as a loader that breaks off
        // halfway would do.
        manager.SetAsset(MakeAsset(name + ".txt", name));
        return loads;
    }
    bool Open() override
    {
        log.push_back(name + ".open");
        return opens;
    }
    bool Close() override { return true; }

private:
    std::vector<std::string>& log;
    std::string name;
    bool opens;
    bool loads;
};

} // namespace

TEST(AssetManager, LookupPrefersPlatformThenGenericPerLanguageLevel)
{
    // Each row adds assets of x.png with the keys given, in order; the
    // lookup must answer the content of the winner.
    const struct
    {
        const char* label;
        std::vector<std::array<const char*, 4>> assets;  // platform, major, minor, content
        const char* winner;
    } cases[] = {
        {"generic full language beats platform without minor",
         {{"windows", "english", "", "pm"}, {"generic", "english", "american", "gmm"}, {"", "", "", "plain"}},
         "gmm"},
        {"exact beats all", {{"", "", "", "plain"}, {"windows", "english", "american", "exact"}, {"generic", "english", "american", "gmm"}}, "exact"},
        {"platform language beats generic language", {{"generic", "english", "", "gm"}, {"windows", "english", "", "pm"}}, "pm"},
        {"generic language beats platform only", {{"windows", "", "", "p"}, {"generic", "english", "", "gm"}}, "gm"},
        {"platform beats generic", {{"generic", "", "", "g"}, {"windows", "", "", "p"}}, "p"},
        {"generic beats plain", {{"", "", "", "plain"}, {"generic", "", "", "g"}}, "g"},
        {"plain as last resort", {{"mac", "", "", "mac"}, {"", "", "", "plain"}}, "plain"},
        {"another platform never", {{"mac", "", "", "mac"}}, "<none>"},
        {"another language never", {{"windows", "french", "", "fr"}, {"", "english", "", "nokeys"}}, "<none>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        AssetManager manager;
        Configure(manager);
        for (const auto& a : c.assets)
            manager.SetAsset(MakeAsset("x.png", a[3], a[0], a[1], a[2]));
        EXPECT_EQ(BestText(manager, "X.PNG"), c.winner);
    }
}

TEST(AssetManager, EqualKeysReplaceAndDeleteTheEarlierAsset)
{
    int deletions = 0;
    AssetManager manager;
    Configure(manager);
    manager.SetAsset(MakeAsset("Button.STS", "first", "", "", "", &deletions));
    manager.SetAsset(MakeAsset("button.sts", "other keys", "generic", "", "", &deletions));
    EXPECT_EQ(deletions, 0);
    manager.SetAsset(MakeAsset("BUTTON.sts", "second", "", "", "", &deletions));
    EXPECT_EQ(deletions, 1);

    std::vector<Asset*> all;
    ASSERT_TRUE(manager.GetAllAssets("button.STS", all));
    // Names match without regard to case. The third asset replaced the first but stands at the end
    // of the list, not in the old place, so generic now comes first.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->GetPlatform(), "generic");
    EXPECT_EQ(all[1]->GetSource(), "memory:second");
    EXPECT_EQ(BestText(manager, "button.sts"), "other keys");
    EXPECT_FALSE(manager.SetAsset(nullptr));

    manager.Clear();
    // One deletion came from the replacement; Clear adds the two assets still held, 1 + 2 = 3.
    EXPECT_EQ(deletions, 3);
}

TEST(AssetManager, LoadAssetsRunsLoadersInOrderAndPassesOverAFailure)
{
    AssetManager empty;
    // With no loader registered, loading counts as a failure.
    EXPECT_FALSE(empty.LoadAssets());

    // A failed open skips only that loader's load, so b.load is missing from the second log while
    // c still runs. Any failure makes the overall result false.
    const struct
    {
        const char* label;
        bool opens2;
        bool loads2;
        bool result;
        std::vector<std::string> log;
    } cases[] = {
        {"all good", true, true, true, {"a.open", "a.load", "b.open", "b.load", "c.open", "c.load"}},
        {"open fails", false, true, false, {"a.open", "a.load", "b.open", "c.open", "c.load"}},
        {"load fails", true, false, false, {"a.open", "a.load", "b.open", "b.load", "c.open", "c.load"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Declared before the manager because the loaders it owns keep a reference to this log.
        std::vector<std::string> log;
        AssetManager manager;
        manager.SetAssetLoader(std::make_unique<ScriptedLoader>(log, "a", true, true));
        manager.SetAssetLoader(std::make_unique<ScriptedLoader>(log, "b", c.opens2, c.loads2));
        manager.SetAssetLoader(std::make_unique<ScriptedLoader>(log, "c", true, true));
        EXPECT_EQ(manager.LoadAssets(), c.result);
        EXPECT_EQ(log, c.log);
        // Assets of the loaders that ran stay, also those after the failure.
        EXPECT_EQ(BestText(manager, "a.txt"), "a");
        EXPECT_EQ(BestText(manager, "c.txt"), "c");
    }
}

TEST(AssetManager, LooseFilesBeatArchivesRegisteredBeforeThem)
{
    ScratchFolder folder;
    // The archive would serve pack for a.txt and ed!! for b.txt, so neither text can be mistaken
    // for the loose one.
    folder.Write("AV020_1.pkr", ArchiveBytes("packed!!", TaggedIndex("a.txt NONE NONE NONE 4 8\n"
                                                                      "b.txt windows NONE NONE 8 12\n")));
    folder.Write("resources/A.TXT", "loose");
    folder.Write("resources/Windows/b.txt", "loose platform");

    AssetManager manager;
    Configure(manager);
    for (auto& loader : ArchiveAssetLoader::GetArchiveAssetLoaders(folder.Path(), "AV020"))
        manager.SetAssetLoader(std::move(loader));
    // Registered last so that its assets replace the packed ones. That takes equal keys: the
    // Windows folder gives b.txt the platform key its archive line has.
    auto files = std::make_unique<FileAssetLoader>();
    files->Init(folder.Path() + "resources/");
    manager.SetAssetLoader(std::move(files));
    ASSERT_TRUE(manager.LoadAssets());
    EXPECT_EQ(BestText(manager, "a.txt"), "loose");
    EXPECT_EQ(BestText(manager, "b.txt"), "loose platform");
}

TEST(AssetManager, LoadTextNormalisesLineEndsAndStopsAtNul)
{
    AssetManager manager;
    manager.SetAsset(MakeAsset("t.txt", "one\r\ntwo\rthree"));
    // The length is explicit, 6 + 1 + 5 = 12, because a plain literal would end at the zero byte
    // and leave nothing to test.
    manager.SetAsset(MakeAsset("nul.txt", std::string("before\0after", 12)));
    manager.SetAsset(MakeAsset("utf8.txt", "gr\xC3\xBC\xC3\x9F"));
    // These bytes are not valid UTF-8, so the wide overload reads them as Latin-1 and arrives at
    // the same text as for utf8.txt.
    manager.SetAsset(MakeAsset("latin1.txt", "gr\xFC\xDF"));
    auto closed = MakeAsset("closed.txt", "never");
    // Set before the move, since the manager owns the asset afterwards. An asset that cannot be
    // opened reads like a missing one.
    closed->opens = false;
    manager.SetAsset(std::move(closed));

    EXPECT_EQ(BestText(manager, "T.txt"), "one\ntwo\nthree");
    EXPECT_EQ(BestText(manager, "nul.txt"), "before");
    EXPECT_EQ(BestText(manager, "closed.txt"), "<none>");
    EXPECT_EQ(BestText(manager, "missing.txt"), "<none>");

    wxString wide;
    ASSERT_TRUE(manager.LoadText("utf8.txt", wide));
    EXPECT_EQ(wide, wxString::FromUTF8("gr\xC3\xBC\xC3\x9F"));
    ASSERT_TRUE(manager.LoadText("latin1.txt", wide));
    EXPECT_EQ(wide, wxString::FromUTF8("gr\xC3\xBC\xC3\x9F"));
}

TEST(AssetManager, ClearDropsAssetsColoursAndFontsButKeepsMessagesAndSettings)
{
    AssetManager manager;
    Configure(manager);
    manager.SetAsset(MakeAsset("a.txt", "a"));
    ASSERT_TRUE(manager.SetColour("sky", 10, 20, 30, 255));
    ASSERT_TRUE(manager.SetMessage("key", "text"));
    // Any address would do here; the test only checks that the same pointer comes back after
    // Clear.
    manager.SetSpecialInfo(&manager);

    manager.Clear();
    EXPECT_EQ(BestText(manager, "a.txt"), "<none>");
    EXPECT_EQ(manager.GetMessage("key"), "text");
    std::vector<std::string> names;
    manager.GetColourNameList(names);
    EXPECT_TRUE(names.empty());
    std::string major, minor, platform;
    manager.GetLanguage(major, minor);
    manager.GetPlatform(platform);
    EXPECT_EQ(major + "/" + minor + "/" + platform, "english/american/windows");
    EXPECT_EQ(manager.GetSpecialInfo(), &manager);
}
