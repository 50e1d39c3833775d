/*
 * Checks the table that gives library codes their tags, folders, names and icons, and the folder
 * paths, load dialogs and remembered directories built on it. Paths start at the library home, a
 * process-wide choice that outlives a single call, so the fixture resets it around its tests. The
 * custom home is driven through a preference callback and a recording user interface that counts
 * the dialogs shown. The LastWorkingDirHolder tests compare its stored form with bytes put
 * together by hand and check which entries remain after a failed read.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "VornOhNo/PathHelpers.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "libraryfiles/LastWorkingDirHolder.h"
#include "libraryfiles/LibraryHome.h"
#include "libraryfiles/LibraryTypes.h"

namespace
{
// Every test starts from the program folder as the home.
class LibraryHomeTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetLibraryHomeChoice(); }
    // A test's preference source may refer to its local variables, which are gone by now. It has
    // to be removed before later code asks for the library home.
    void TearDown() override
    {
        SetLibraryHomePreferenceSource(nullptr);
        ResetLibraryHomeChoice();
    }
};

std::string PayloadLe32(unsigned v)
{
    return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

// Eight bytes precede the text, so PayloadStr("/a/") is eleven bytes long.
std::string PayloadStr(const std::string& s)
{
    return PayloadLe32(9321) + PayloadLe32(static_cast<unsigned>(s.size())) + s;
}
} // namespace

TEST(LibraryTypes, TableColumnsForEveryCode)
{
    struct Row
    {
        int code;
        const char* tag;
        const char* folder;
        const char* name;
        const char* icon;
    };
    // Codes 1 and 4 share a tag but not a folder, so a tag does not lead back to one code. 0 and
    // 18 lie just outside the range and get the bad tag, the root library folder and empty names
    // instead of an error.
    const Row rows[] = {
        {1, "20VornLibTEX", "Libraries/LandTextures/", "Planet Height Texture", "mui_lib_icon_texture.sts"},
        {4, "20VornLibTEX", "Libraries/Textures/Color/", "Color Texture", "mui_lib_icon_texture.sts"},
        {5, "20VornLibMAT", "Libraries/Materials/", "Material", "mui_lib_icon_material.sts"},
        {10, "20VornLibSKY", "Libraries/Skies/", "Atmosphere", "mui_lib_icon_atmos.sts"},
        {11, "20VornLibRIN", "Libraries/Satellites/", "Ring", "mui_lib_icon_moon.sts"},
        {15, "20VornLibGRD", "Libraries/Gradients/", "Gradient", "mui_icon_gradient.sts"},
        {17, "20VornLibPKQ", "Libraries/Planets/", "Planet", "mui_lib_icon_planet.sts"},
        {0, "BAD THINGS (TM)", "Libraries/", "", ""},
        {18, "BAD THINGS (TM)", "Libraries/", "", ""},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(LibraryTypeTag(r.code), r.tag);
        EXPECT_EQ(LibraryRelativeFolder(r.code), r.folder);
        EXPECT_EQ(LibraryDisplayName(r.code), r.name);
        EXPECT_EQ(LibraryItemIcon(r.code), r.icon);
    }
}

TEST(LibraryTypes, TagClasses)
{
    // Runs past both ends of the table. Codes 14 to 17, the curves, gradients and planets, have
    // tags but do not count as library items.
    for (int code = -1; code <= 19; ++code)
        EXPECT_EQ(IsLibraryItemType(code), code >= 1 && code <= 13) << code;
    EXPECT_TRUE(IsPlanetTag("20VornLibPKX"));
    EXPECT_TRUE(IsPlanetTag("20VornLibPKQ"));
    // Tags are compared with regard to case.
    EXPECT_FALSE(IsPlanetTag("20VornLibpkx"));
    EXPECT_TRUE(IsCurveTag("20VornLibCUR"));
    EXPECT_TRUE(IsGradientTag("20VornLibGRD"));
    EXPECT_FALSE(IsLibraryItemTag("20VornLibCUR"));
    EXPECT_FALSE(IsLibraryItemTag(BadLibraryTypeTag));
}

TEST_F(LibraryHomeTest, SharedFoldersAndDialogs)
{
    EXPECT_EQ(LibraryFolderPath(6), LibraryFolderPath(11));
    EXPECT_EQ(LibraryFolderPath(16), LibraryFolderPath(17));
    EXPECT_EQ(LibraryFolderPath(3), GetApplicationPath() + "/Libraries/Textures/Value/");
    EXPECT_EQ(LibrarySubFolderPath("Textures/"), GetApplicationPath() + "/Libraries/Textures/");

    const UIFileDialogInfo world = LibraryLoadDialogInfo(17);
    EXPECT_EQ(world.title, "Select World File For Loading");
    ASSERT_EQ(world.types.size(), 2u);
    EXPECT_EQ(world.types[1].description, "Arvelle Roamex Files (*.pkq)");
    // Two planet extensions are on offer, so a combined entry is expected; the dialog for code 7
    // has one type and must go without it.
    EXPECT_TRUE(world.allSupportedEntry);
    EXPECT_EQ(world.openMode, 1);
    EXPECT_EQ(world.defaultFolder, LibraryFolderPath(16));

    const UIFileDialogInfo curve = LibraryLoadDialogInfo(14);
    ASSERT_EQ(curve.types.size(), 2u);
    // The order of the types matters as well: crv comes before pkz.
    EXPECT_EQ(curve.types[0].extensions, std::vector<std::string>{"crv"});
    EXPECT_EQ(curve.types[1].extensions, std::vector<std::string>{"pkz"});

    const UIFileDialogInfo item = LibraryLoadDialogInfo(7);
    EXPECT_EQ(item.title, "Select Library File For Loading");
    ASSERT_EQ(item.types.size(), 1u);
    EXPECT_FALSE(item.allSupportedEntry);
}

TEST_F(LibraryHomeTest, CustomHomeAndTheFolderTree)
{
    ScratchFolder scratch;
    std::string custom = scratch.Path() + "/home";
    // The callback holds a reference to custom, so assigning to the string below changes the
    // preference without installing a new source.
    SetLibraryHomePreferenceSource([&custom] { return LibraryHomePreference{true, custom}; });

    RecordingUIServices ui;
    ScopedGlobalUIServices installed(ui);
    // Missing at the first call: the program folder, said once.
    EXPECT_EQ(LibraryHome(), GetApplicationPath() + "/");
    EXPECT_EQ(LibraryHome(), GetApplicationPath() + "/");
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Cannot Find Custom Library Home Directory");

    // Forgets the earlier choice, so the next call looks at the preferred folder afresh and finds
    // it this time.
    ResetLibraryHomeChoice();
    custom = scratch.Path();
    EXPECT_EQ(LibraryHome(), scratch.Path() + "/");
    CreateLibraryFolders();
    for (int code = 1; code <= 17; ++code)
        EXPECT_TRUE(VornDirExist(LibraryFolderPath(code))) << code;
    // Spelled out from the scratch folder, because the loop above would also pass if
    // LibraryFolderPath pointed at the program folder.
    EXPECT_TRUE(VornDirExist(scratch.Path() + "/Libraries/Textures/Color"));
    // Later calls follow the preference without testing it again.
    custom = scratch.Path() + "/elsewhere";
    EXPECT_EQ(LibraryHome(), scratch.Path() + "/elsewhere/");
    EXPECT_EQ(ui.Dialogs().size(), 1u);
}

TEST_F(LibraryHomeTest, LastDirectoriesShareThePlanetKinds)
{
    ScratchFolder scratch;
    LastWorkingDirHolder holder;
    // Asking for a code that was not set gives its library folder and stores nothing, as the empty
    // Entries shows.
    EXPECT_EQ(holder.GetDirectory(5), LibraryFolderPath(5));
    EXPECT_TRUE(holder.Entries().empty());

    holder.SetDirectory(17, scratch.Path() + "/");
    // Set as 17 and found as 16: the two planet codes share one entry, kept under 16 in the bytes
    // below.
    EXPECT_EQ(holder.GetDirectory(16), scratch.Path() + "/");
    holder.SetDirectory(2, "/no/such/folder/");
    EXPECT_EQ(holder.GetDirectory(2), LibraryFolderPath(2));
    // A directory that does not exist is not merely passed over: the entry itself now holds the
    // default folder, and that is what gets written.
    EXPECT_EQ(holder.Entries().at(2), LibraryFolderPath(2));

    std::ostringstream bytes;
    VornOutputStream out(bytes);
    ASSERT_TRUE(holder.Write(out));
    // Start number, count 2, the pairs and the end number. The pairs come by ascending code, 2
    // before 16, although 17 was set first.
    const std::string expected = PayloadLe32(0x801003) + PayloadLe32(2) + PayloadLe32(2) +
                                 PayloadStr(LibraryFolderPath(2)) + PayloadLe32(16) + PayloadStr(scratch.Path() + "/") +
                                 PayloadLe32(0x801004);
    EXPECT_EQ(bytes.str(), expected);
}

TEST(LastWorkingDirHolder, ReadKeepsCodesAsStored)
{
    const std::string payload =
        PayloadLe32(0x801003) + PayloadLe32(1) + PayloadLe32(17) + PayloadStr("/x/") + PayloadLe32(0x801004);
    std::istringstream bytes(payload);
    VornInputStream in(bytes);
    LastWorkingDirHolder holder;
    ASSERT_TRUE(holder.Read(in));
    // Reading neither folds 17 into 16 nor asks whether /x/ exists, so writing gives back the same
    // bytes.
    EXPECT_EQ(holder.Entries().at(17), "/x/");
    std::ostringstream back;
    VornOutputStream out(back);
    holder.Write(out);
    EXPECT_EQ(back.str(), payload);
}

TEST(LastWorkingDirHolder, DamagedPayloadsAreRefused)
{
    const std::string good = PayloadLe32(1) + PayloadStr("/a/");
    // The column kept is the number of entries left after the refusal. 0x7fffffff pairs are turned
    // down before the first is read, hence 0. A count of 200 gets as far as one good pair, then
    // takes the end number for a code and finds no string, hence 1.
    const struct
    {
        const char* what;
        std::string bytes;
        std::size_t kept;
    } cases[] = {
        {"wrong start", PayloadLe32(0x801004) + PayloadLe32(1) + good + PayloadLe32(0x801004), 0},
        {"wrong end", PayloadLe32(0x801003) + PayloadLe32(1) + good + PayloadLe32(0x801005), 1},
        {"huge count", PayloadLe32(0x801003) + PayloadLe32(0x7fffffff) + good + PayloadLe32(0x801004), 0},
        {"count beyond the bytes", PayloadLe32(0x801003) + PayloadLe32(200) + good + PayloadLe32(0x801004), 1},
        {"cut in a pair",
         PayloadLe32(0x801003) + PayloadLe32(2) + good + PayloadLe32(3) + PayloadLe32(9321) + PayloadLe32(50) + "ab",
         1},
        {"string longer than the data",
         PayloadLe32(0x801003) + PayloadLe32(1) + PayloadLe32(1) + PayloadLe32(9321) + PayloadLe32(0xfffffff0), 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::istringstream bytes(c.bytes);
        VornInputStream in(bytes);
        LastWorkingDirHolder holder;
        // An entry from before the read. The cases that keep 0 show that a failed read does not
        // bring it back.
        holder.SetDirectory(9, "/old/");
        EXPECT_FALSE(holder.Read(in));
        EXPECT_EQ(holder.Entries().size(), c.kept);
    }
}
