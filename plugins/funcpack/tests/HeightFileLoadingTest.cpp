/*
 * Checks how a terrain file's kind is taken from its extension, and how the file is found, read
 * into a HeightGrid or refused with a message. One recording UI and one scratch folder serve the
 * whole loading test, so dialogs pile up from step to step: the list must still be empty after the
 * first load, and the later checks look at its last entry. LoadElevationFile takes the name by
 * reference and may rewrite it, which is why the name is compared again after a call.
 */
#include <gtest/gtest.h>

#include "HeightFileLoading.h"
#include "VornTesting/ElevationFixtures.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"

namespace
{
using namespace ElevationFixtures;

TEST(HeightFileLoading, KindsComeFromTheWholeExtension)
{
    // A name without a dot gives its last three letters, so heightdem answers dem, while abc, with
    // nothing before them, gives none. The dot in dir.d belongs to the folder and does not count.
    const std::pair<std::string, std::string> extensions[] = {
        {"a/b/area.DEM", "dem"}, {"x.tiff", "tiff"}, {"photo.JPEG", "jpeg"}, {"moon.ddf", "ddf"},
        {"dir.d/heightdem", "dem"}, {"abc", ""},
    };
    for (const auto& [name, extension] : extensions)
        EXPECT_EQ(HeightFileExtension(name), extension) << name;
    EXPECT_EQ(ElevationFileKindOf("Tile.DEM"), ElevationFileKind::Dem);
    EXPECT_EQ(ElevationFileKindOf("1234CATD.DDF"), ElevationFileKind::Sdts);
    EXPECT_EQ(ElevationFileKindOf("map.tiff"), ElevationFileKind::None);
}

TEST(HeightFileLoading, FindsReadsAndKeepsTheNameOnFailure)
{
    RecordingUIServices ui;
    const ScopedGlobalUIServices installed(ui);
    const ScratchFolder folder;
    const double corners[8] = {0, 0, 0, 700, 700, 700, 700, 0};
    folder.Write("Hill.dem", UsgsDem(corners, {{0.0, 0.0, {3, 4}}}, true));

    // Named in another case: found by the case-insensitive look.
    std::string path = folder.File("HILL.DEM");
    HeightGrid grid;
    ASSERT_TRUE(LoadElevationFile(path, grid));
    EXPECT_EQ(path, folder.File("Hill.dem"));
    // The profile south to north is the picture's column from the bottom up.
    ASSERT_EQ(grid.width, 1);
    // ReadUsgsDem makes a profile a row; here it is a column, so one profile of two cells is 1
    // wide and 2 high.
    ASSERT_EQ(grid.height, 2);
    EXPECT_EQ(grid.values[0], 4.0f);
    EXPECT_EQ(grid.values[1], 3.0f);
    EXPECT_TRUE(ui.Dialogs().empty());

    for (const auto& transfer : SdtsTransfer(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}))
        folder.Write(transfer.first, transfer.second);
    std::string catalogue = folder.File("TESTCATD.DDF");
    HeightGrid sdts;
    ASSERT_TRUE(LoadElevationFile(catalogue, sdts));
    EXPECT_EQ(sdts.width * sdts.height, 9);

    struct Case
    {
        std::string name;
        std::string message;
    };
    folder.Write("broken.dem", "not a DEM");
    // TESTLDEF.DDF exists but is no catalogue, so the message ends without a module name. The file
    // a.xyz is never written, yet the complaint is about its kind and not a request to locate it.
    const Case failures[] = {
        {folder.File("broken.dem"),
         "The DEM file is damaged: it ends before its file name.\n" + folder.File("broken.dem")},
        {folder.File("TESTLDEF.DDF"), "Unable to open the file "},
        {folder.File("a.xyz"), "Cannot handle File [" + folder.File("a.xyz") + "]"},
    };
    for (const Case& c : failures)
    {
        std::string name = c.name;
        HeightGrid none;
        EXPECT_FALSE(LoadElevationFile(name, none)) << c.name;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(none.values, nullptr);
        ASSERT_FALSE(ui.Dialogs().empty());
        EXPECT_EQ(ui.Dialogs().back().info.message, c.message);
        EXPECT_EQ(ui.Dialogs().back().info.title, "Couldn't load file");
    }

    // Nowhere to be found: the user is asked, and cancelling keeps the name.
    std::string gone = folder.File("gone.dem");
    HeightGrid none;
    EXPECT_FALSE(LoadElevationFile(gone, none));
    EXPECT_EQ(gone, folder.File("gone.dem"));
    EXPECT_EQ(ui.Dialogs().back().info.message, "Please locate the file " + gone);
    // The count covers the whole test: the failures above showed messages but no file dialog.
    EXPECT_EQ(ui.FileDialogs().size(), 1u);
}
} // namespace
