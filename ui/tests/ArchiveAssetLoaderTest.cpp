/*
 * Tests the reading and writing of packed asset archives. An archive is a 4-byte little-endian
 * index offset, the payload and an index block, whose lines give a name, three keys and an
 * absolute start and end. Some tests pass hand-built bytes through ReadArchive and LoadResources
 * into a manager and compare what it finds; others use a scratch folder to cover opening by path,
 * numbered archives and warnings. The writer tests check the output against the same layout and
 * feed it back to the loader.
 */
#include "AssetTestSupport.h"

#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/ArchiveAssetLoader.h"
#include "VornUI/AssetArchiveWriter.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FileAssetLoader.h"
#include "VornUtil/NameHelpers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

using namespace assettest;

namespace
{

// A manager holding what one archive yields.
struct LoadedArchive
{
    // The manager owns the loader, and the loader holds the block the assets point into, so assets
    // from Find are valid only while this object lives.
    AssetManager manager;
    ArchiveAssetLoader* loader = nullptr;
    bool opened = false;

    explicit LoadedArchive(const std::string& bytes, const char* path = "fixture.pkr")
    {
        // The raw pointer is taken before the move, which leaves owned null. The path is only a
        // label here, as ReadArchive gets its bytes from the stream.
        auto owned = std::make_unique<ArchiveAssetLoader>(path);
        loader = owned.get();
        manager.SetAssetLoader(std::move(owned));
        std::istringstream in(bytes);
        opened = loader->ReadArchive(in);
        if (opened)
            loader->LoadResources(manager);
    }

    // The asset stored under exactly these keys, or null.
    Asset* Find(const char* name, const char* platform = "", const char* major = "", const char* minor = "")
    {
        Asset* asset = nullptr;
        // The best match may be an asset with other keys, so these are compared as well; otherwise
        // a wrongly parsed key could go unnoticed.
        if (!manager.GetBestAsset(asset, name, platform, major, minor) ||
            !asset->IsEqual(name, platform, major, minor))
            return nullptr;
        return asset;
    }
};

std::string Payload(int size)
{
    // The letters repeat after 26, so a slice shifted by one byte compares unequal. Payload(96)
    // ends in r, as 95 % 26 is 17.
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

std::string SliceOf(Asset* asset)
{
    // Built from pointer and size, so zero bytes count and a wrong end shows. The asset must not
    // be null, which is why callers assert on Find first.
    return std::string(reinterpret_cast<const char*>(asset->GetDataPtr()), asset->GetSize());
}

} // namespace

TEST(ArchiveAssetLoader, ReadsTheLayoutWithAbsoluteSlicesAndNoneKeys)
{
    // The payload follows the 4-byte index offset, so its 96 letters lie at 4 to 100 and hello at
    // 100 to 105; the block size counts the offset too, 4 + 101 = 105.
    const std::string payload = Payload(96) + "hello";
    const std::string bytes =
        ArchiveBytes(payload, TaggedIndex("Button.STS NONE english NONE 4 100\n"
                                          "note.txt Windows NONE none 100 105\n"));
    LoadedArchive archive(bytes);
    ASSERT_TRUE(archive.opened);
    EXPECT_EQ(archive.loader->GetBlockSize(), 105u);

    Asset* button = archive.Find("button.sts", "", "english", "");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetName(), "button.sts");
    EXPECT_EQ(button->GetPlatform(), "");
    EXPECT_EQ(button->GetLanguageMajor(), "english");
    EXPECT_EQ(button->GetSize(), 96);
    EXPECT_EQ(SliceOf(button), payload.substr(0, 96));

    // Only the four capitals mean "no key"; "none" is a key of its own.
    Asset* note = archive.Find("note.txt", "windows", "", "none");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(SliceOf(note), "hello");
}

// Each form describes the same slices, 4 to 8 and 8 to 12, so all must give abcd and efgh. Fields
// after the sixth are ignored, and the legacy text has no line end after its last line, which must
// still count.
TEST(ArchiveAssetLoader, IndexFormsAndLineEndsParseAlike)
{
    const std::string payload = "abcdefgh";
    const struct
    {
        const char* label;
        std::string indexBlock;
    } cases[] = {
        {"tagged LF", TaggedIndex("a.txt NONE NONE NONE 4 8\nb.txt NONE NONE NONE 8 12\n")},
        {"tagged CR LF", TaggedIndex("a.txt NONE NONE NONE 4 8\r\nb.txt NONE NONE NONE 8 12\r\n")},
        {"legacy 9320", LegacyIndex("a.txt NONE NONE NONE 4 8\r\nb.txt\tNONE NONE NONE 8 12")},
        {"tabs, extra fields", TaggedIndex("a.txt\tNONE\tNONE\tNONE\t4\t8\textra\nb.txt NONE NONE NONE 8 12 x y\n")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        LoadedArchive archive(ArchiveBytes(payload, c.indexBlock));
        ASSERT_TRUE(archive.opened);
        ASSERT_NE(archive.Find("a.txt"), nullptr);
        ASSERT_NE(archive.Find("b.txt"), nullptr);
        EXPECT_EQ(SliceOf(archive.Find("a.txt")), "abcd");
        EXPECT_EQ(SliceOf(archive.Find("b.txt")), "efgh");
    }
}

TEST(ArchiveAssetLoader, SkipsBadLinesAndKeepsTheLastOfEqualLines)
{
    // Ten payload bytes end the block at N = 4 + 10 = 14, so a valid slice has 4 <= start <= end
    // <= 14.
    const std::string payload = "0123456789";
    const std::string index = "five.txt NONE NONE NONE 4\n"
                              "letter.txt NONE NONE NONE x 8\n"
                              "\n"
                              "before.txt NONE NONE NONE 2 8\n"   // into the index offset
                              "beyond.txt NONE NONE NONE 4 15\n"  // past the block (N = 14)
                              "reversed.txt NONE NONE NONE 9 8\n"
                              "negative.txt NONE NONE NONE -4 8\n"
                              "huge.txt NONE NONE NONE 4 99999999999999999999\n"
                              "twice.txt NONE NONE NONE 4 6\n"
                              "twice.txt NONE NONE NONE 6 9\n"
                              "empty.txt NONE NONE NONE 14 14\n"
                              "good.txt NONE NONE NONE 10 14\n";
    LoadedArchive archive(ArchiveBytes(payload, TaggedIndex(index)));
    ASSERT_TRUE(archive.opened);
    for (const char* name : {"five.txt", "letter.txt", "before.txt", "beyond.txt", "reversed.txt",
                             "negative.txt", "huge.txt"})
        EXPECT_EQ(archive.Find(name), nullptr) << name;
    ASSERT_NE(archive.Find("twice.txt"), nullptr);
    // The first line for twice.txt would give 01; the later one replaces it with bytes 6 to 9,
    // which are 234, and leaves one asset rather than two.
    EXPECT_EQ(SliceOf(archive.Find("twice.txt")), "234");
    std::vector<Asset*> all;
    archive.manager.GetAllAssets("twice.txt", all);
    EXPECT_EQ(all.size(), 1u);
    // Start equal to end is a valid empty slice, even at 14 where the block has no byte left.
    ASSERT_NE(archive.Find("empty.txt"), nullptr);
    EXPECT_STREQ(archive.Find("empty.txt")->GetTextPtr(), "");
    ASSERT_NE(archive.Find("good.txt"), nullptr);
    EXPECT_EQ(SliceOf(archive.Find("good.txt")), "6789");
}

TEST(ArchiveAssetLoader, EmptyOrUnknownIndexOpensWithoutAssets)
{
    // Tag 1234 is neither of the two index forms. That is no error: the archive opens, but the
    // text behind the tag is not taken as an index.
    for (const std::string& indexBlock : {TaggedIndex(""), Le32(1234) + Le32(5) + "a 1 2"})
    {
        LoadedArchive archive(ArchiveBytes("abcd", indexBlock));
        EXPECT_TRUE(archive.opened);
        EXPECT_EQ(archive.loader->GetIndexText(), "");
        std::vector<Asset*> all;
        EXPECT_FALSE(archive.manager.GetAllAssets("a", all));
    }
}

// Counts and offsets must be checked against the bytes really there. The huge length is the
// sharpest case: its text would start at 16, and 16 + 0xfffffff0 wraps to 0 in 32 bits, so a plain
// sum would seem to fit.
TEST(ArchiveAssetLoader, RefusesArchivesThatAreNotWhole)
{
    const std::string good = ArchiveBytes("abcd", TaggedIndex("a.txt NONE NONE NONE 4 8\n"));
    const struct
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"three bytes", std::string("\x08\x00\x00", 3)},
        {"index offset beyond the end", Le32(1000) + "abcd" + TaggedIndex("")},
        {"index offset at the end, no tag", Le32(8) + "abcd"},
        {"tag without length", Le32(8) + "abcd" + Le32(9321)},
        {"huge index length", Le32(8) + "abcd" + Le32(9321) + Le32(0xfffffff0u) + "a.txt"},
        {"index longer than the file", Le32(8) + "abcd" + Le32(9321) + Le32(40) + "a.txt NONE"},
        {"legacy count beyond the file", Le32(8) + "abcd" + Le32(9320) + Le32(0x80000000u) + "a"},
        {"truncated archive", good.substr(0, good.size() - 3)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        ArchiveAssetLoader loader("fixture.pkr");
        std::istringstream in(c.bytes);
        EXPECT_FALSE(loader.ReadArchive(in));
        EXPECT_EQ(loader.GetBlockSize(), 0u);
        EXPECT_EQ(loader.GetIndexText(), "");
    }
}

// A damaged archive is named in a warning and costs only its own assets:
// the archives after it and the loose files still load.
TEST(ArchiveAssetLoader, ADamagedArchiveIsReportedAndLoadingGoesOn)
{
    // The second archive is 8 bytes long but claims its index at 1000, hence both numbers in the
    // message. It sits between two good ones, so stopping there would lose b.txt and the loose
    // file.
    ScratchFolder folder;
    folder.Write("AV020_1.pkr", ArchiveBytes("abcd", TaggedIndex("a.txt NONE NONE NONE 4 8\n")));
    folder.Write("AV020_2.pkr", Le32(1000) + "junk");
    folder.Write("AV020_3.pkr", ArchiveBytes("efgh", TaggedIndex("b.txt NONE NONE NONE 4 8\n")));
    folder.Write("resources/loose.txt", "loose");

    RecordingUIServices services;
    ScopedGlobalUIServices installed(services);
    AssetManager manager;
    for (auto& loader : ArchiveAssetLoader::GetArchiveAssetLoaders(folder.Path(), "AV020"))
        manager.SetAssetLoader(std::move(loader));
    auto files = std::make_unique<FileAssetLoader>();
    files->Init(folder.Path() + "resources/");
    manager.SetAssetLoader(std::move(files));
    EXPECT_FALSE(manager.LoadAssets()) << "not every loader could be read";

    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_EQ(services.Dialogs()[0].info.title, "Asset Archive Error");
    EXPECT_EQ(services.Dialogs()[0].info.message,
              "The asset archive \"" + folder.Path() + "AV020_2.pkr\" could not be read: its index offset 1000 "
              "lies beyond its end at 8. Its assets are left out.");
    for (const auto& [name, content] : {std::pair<const char*, const char*>{"a.txt", "abcd"},
                                        {"b.txt", "efgh"},
                                        {"loose.txt", "loose"}})
    {
        std::string text;
        EXPECT_TRUE(manager.LoadText(name, text)) << name;
        EXPECT_EQ(text, content);
    }
}

TEST(ArchiveAssetLoader, OpenNamesWhatIsWrongWithTheArchive)
{
    ScratchFolder folder;
    const struct
    {
        const char* file;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"short.pkr", "ab", "it is 2 bytes long, too short for an index offset"},
        {"index.pkr", Le32(8) + "abcd" + Le32(9321) + Le32(40) + "a.txt NONE", "its index is damaged"},
        {"tagless.pkr", Le32(8) + "abcd", "its index ends early"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        folder.Write(c.file, c.bytes);
        // New services per case start the dialog list at zero, so each failing Open must show
        // exactly one message, built around the reason GetFailure gives.
        RecordingUIServices services;
        ScopedGlobalUIServices installed(services);
        ArchiveAssetLoader loader((folder.Path() + c.file).c_str());
        EXPECT_FALSE(loader.Open());
        EXPECT_EQ(loader.GetFailure(), c.reason);
        ASSERT_EQ(services.Dialogs().size(), 1u);
        EXPECT_EQ(services.Dialogs()[0].info.message, "The asset archive \"" + folder.Path() + c.file +
                                                          "\" could not be read: " + c.reason +
                                                          ". Its assets are left out.");
    }
}

TEST(ArchiveAssetLoader, OpensByPathWithoutRegardToCase)
{
    ScratchFolder folder;
    folder.Write("Skins_1.PKR", ArchiveBytes("abcd", TaggedIndex("a.txt NONE NONE NONE 4 8\n")));
    ArchiveAssetLoader loader((folder.Path() + "skins_1.pkr").c_str());
    EXPECT_TRUE(loader.Open());
    EXPECT_EQ(loader.GetBlockSize(), 8u);
    // The block is never replaced while held: assets point into it.
    EXPECT_TRUE(loader.Open());
    // Opening again succeeds, but other bytes are refused; the size stays 4 + 4 = 8 instead of
    // becoming 4 + 14 = 18.
    std::istringstream other(ArchiveBytes("longer payload", TaggedIndex("")));
    EXPECT_FALSE(loader.ReadArchive(other));
    EXPECT_EQ(loader.GetBlockSize(), 8u);

    // Recording starts only now, so the single dialog expected below belongs to missing; unnamed
    // fails without one.
    RecordingUIServices services;
    ScopedGlobalUIServices installed(services);
    ArchiveAssetLoader missing((folder.Path() + "other_1.pkr").c_str());
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(missing.GetFailure(), "the file cannot be opened");
    ArchiveAssetLoader unnamed("");
    EXPECT_FALSE(unnamed.Open());
    EXPECT_EQ(services.Dialogs().size(), 1u) << "a loader without a path names no archive";
}

TEST(ArchiveAssetLoader, FindsNumberedArchivesInNumberOrder)
{
    ScratchFolder folder;
    // A dot or an underscore must follow the number: 3_extra counts, 12b does not. Names without a
    // number, with another ending or without the dot before pkr are passed over. Empty files will
    // do, as listing does not depend on their contents.
    for (const char* name : {"AV020_2.pkr", "av020_10.PKR", "av020_1.pkr", "av020_x.pkr", "other.pkr",
                             "av020_12b.pkr", "av020_.pkr", "av020_3_extra.pkr", "av020_4.txt", "av020_7pkr"})
        folder.Write(name, "");
    folder.MakeFolder("av020_5.pkr");

    std::vector<std::string> found;
    for (const auto& loader : ArchiveAssetLoader::GetArchiveAssetLoaders(folder.Path(), "AV020"))
    {
        const std::string& path = loader->GetPath();
        found.push_back(ToLower(path.substr(path.find_last_of('/') + 1)));
    }
    // Sorted as text, 10 would come before 2. The order matters because archives loaded later
    // replace assets of earlier ones.
    EXPECT_EQ(found, (std::vector<std::string>{"av020_1.pkr", "av020_2.pkr", "av020_3_extra.pkr", "av020_10.pkr"}));

    EXPECT_TRUE(ArchiveAssetLoader::GetArchiveAssetLoaders(folder.Path() + "missing/", "AV020").empty());
}

TEST(ArchiveAssetLoader, HigherNumberedArchivesReplaceLowerOnes)
{
    // A.TXT and a.txt are one name, so archive 2 replaces that asset, while b.txt, found only in
    // archive 1, stays available.
    ScratchFolder folder;
    folder.Write("AV020_1.pkr", ArchiveBytes("old!", TaggedIndex("a.txt NONE NONE NONE 4 8\n"
                                                                  "b.txt NONE NONE NONE 4 8\n")));
    folder.Write("AV020_2.pkr", ArchiveBytes("new!", TaggedIndex("A.TXT NONE NONE NONE 4 8\n")));
    AssetManager manager;
    for (auto& loader : ArchiveAssetLoader::GetArchiveAssetLoaders(folder.Path(), "AV020"))
        manager.SetAssetLoader(std::move(loader));
    ASSERT_TRUE(manager.LoadAssets());
    std::string a, b;
    EXPECT_TRUE(manager.LoadText("a.txt", a));
    EXPECT_TRUE(manager.LoadText("b.txt", b));
    EXPECT_EQ(a, "new!");
    EXPECT_EQ(b, "old!");
}

TEST(AssetArchiveWriter, WritesTheLayoutByteForByte)
{
    AssetArchiveWriter writer;
    ASSERT_TRUE(writer.Add("Button.STS", "", "english", "", {'x', 'y'}));
    ASSERT_TRUE(writer.Add("b.png", "windows", "english", "american", {'z'}));
    // Blanks separate the index fields, so a name that contains one could not be read back.
    // Neither refused call leaves a line in the index below.
    EXPECT_FALSE(writer.Add("two words", "", "", "", {}));
    EXPECT_FALSE(writer.Add("", "", "", "", {}));

    // The first asset's two bytes follow the 4-byte offset, giving 4 to 6, and the next starts
    // where it ends, 6 to 7. The name keeps its spelling, and empty keys become NONE.
    const std::string index = "Button.STS NONE english NONE 4 6\nb.png windows english american 6 7\n";
    std::ostringstream tagged;
    ASSERT_TRUE(writer.Write(tagged, AssetArchiveWriter::IndexForm::Tagged, false));
    EXPECT_EQ(tagged.str(), ArchiveBytes("xyz", TaggedIndex(index)));

    // The slices are the same as with plain LF, because they count from the start of the file and
    // the index comes after the payload.
    const std::string crlfIndex = "Button.STS NONE english NONE 4 6\r\nb.png windows english american 6 7\r\n";
    std::ostringstream legacy;
    ASSERT_TRUE(writer.Write(legacy, AssetArchiveWriter::IndexForm::Legacy, true));
    EXPECT_EQ(legacy.str(), ArchiveBytes("xyz", LegacyIndex(crlfIndex)));
}

TEST(AssetArchiveWriter, RoundTripsThroughTheLoader)
{
    AssetArchiveWriter writer;
    // The size is more than 16 bits can count, and since 7 is odd the pattern runs through all 256
    // byte values, zero, CR and LF included.
    std::vector<unsigned char> big(70000);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<unsigned char>(i * 7);
    ASSERT_TRUE(writer.Add("big.bin", "Windows", "", "", big));
    ASSERT_TRUE(writer.Add("empty.txt", "", "", "", {}));
    ASSERT_TRUE(writer.Add("text.txt", "", "English", "American", {'a', '\r', '\n', 'b'}));
    for (const auto form : {AssetArchiveWriter::IndexForm::Tagged, AssetArchiveWriter::IndexForm::Legacy})
    {
        std::ostringstream out;
        ASSERT_TRUE(writer.Write(out, form, form == AssetArchiveWriter::IndexForm::Legacy));
        LoadedArchive archive(out.str());
        ASSERT_TRUE(archive.opened);
        Asset* asset = archive.Find("big.bin", "windows");
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(std::vector<unsigned char>(asset->GetDataPtr(), asset->GetDataPtr() + asset->GetSize()), big);
        ASSERT_NE(archive.Find("empty.txt"), nullptr);
        EXPECT_EQ(archive.Find("empty.txt")->GetSize(), 0);
        ASSERT_NE(archive.Find("text.txt", "", "english", "american"), nullptr);
        EXPECT_STREQ(archive.Find("text.txt", "", "english", "american")->GetTextPtr(), "a\nb");
    }
}
