#include <gtest/gtest.h>

#include "LoadDEM.h"
#include "VornTesting/ElevationFixtures.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"

namespace
{
using namespace ElevationFixtures;

std::vector<float> Cells(const HeightGrid& grid)
{
    return std::vector<float>(grid.values.get(), grid.values.get() + grid.width * grid.height);
}

bool Read(const std::string& dem, HeightGrid& grid, std::string& error)
{
    return ReadUsgsDem(dem.data(), dem.size(), grid, error);
}

// Geographic corners in arc-seconds: SW, NW, NE, SE.
const double geographic[8] = {-324000.0, 165600.0, -324000.0, 165609.0, -323991.0, 165609.0, -323991.0, 165600.0};

TEST(LoadDEM, GeographicFullProfilesAreRowsInFileOrder)
{
    const std::vector<DemProfile> profiles = {
        {-324000.0, 165600.0, {1, 2, 3, -32767}},
        {-323997.0, 165600.0, {5, 6, 7, 8}},
        {-323994.0, 165600.0, {9, 10, 11, 12}},
    };
    for (bool lineBreaks : {false, true})
    {
        HeightGrid grid;
        std::string error;
        ASSERT_TRUE(Read(UsgsDem(geographic, profiles, lineBreaks), grid, error)) << error;
        EXPECT_EQ(grid.width, 4);
        EXPECT_EQ(grid.height, 3);
        EXPECT_EQ(Cells(grid), (std::vector<float>{1, 2, 3, -32767, 5, 6, 7, 8, 9, 10, 11, 12}));
    }
}

// A UTM quadrangle 3000 m on a side with profiles of at most four cells: a
// profile starting d metres north of the first corner lies 4 d / 3000 + 0.5
// cells in, and six or more puts it against the northern edge.
TEST(LoadDEM, QuadrangleProfilesKeepTheirOffsets)
{
    const double utm[8] = {500000.0, 4000000.0, 500000.0, 4003000.0, 503000.0, 4003000.0, 503000.0, 4000000.0};
    const std::vector<DemProfile> profiles = {
        {500000.0, 4000000.0, {10, 11}},      // k = 0.5: from the south
        {500030.0, 4004125.0, {20, 21}},      // k = 6.0: against the north
        {500060.0, 4000000.0, {30, 31, 32, 33}},
        {500090.0, 4003000.0, {}},            // empty: a row of zeros
        {500120.0, 4003300.0, {40}},          // k = 4.9: from the south
    };
    HeightGrid grid;
    std::string error;
    ASSERT_TRUE(Read(UsgsDem(utm, profiles, true, 1), grid, error)) << error;
    EXPECT_EQ(grid.width, 4);
    EXPECT_EQ(grid.height, 5);
    EXPECT_EQ(Cells(grid), (std::vector<float>{10, 11, 0, 0, 0, 0, 20, 21, 30, 31, 32, 33, 0, 0, 0, 0, 40, 0, 0, 0}));
}

// The corners span 700 units and the longest profile 7 cells, so a profile
// whose first elevation lies y north of the first corner sits y / 100 + 0.5
// cells in: read with its D exponent, 29872 puts the second profile against
// the northern edge; a lower-case d ends the number at 0.29872.
TEST(LoadDEM, RealsReadFortranExponents)
{
    const double corners[8] = {0, 0, 0, 700, 700, 700, 700, 0};
    const std::string dem = UsgsDem(corners, {{0.0, 0.0, {1, 2, 3, 4, 5, 6, 7}}, {0.0, 0.0, {9}}}, false);
    const std::size_t secondY = 2048 + 4 * 6 + 24;
    ASSERT_EQ(dem.substr(secondY, 24), DemReal(0.0));
    auto withY = [&](const std::string& y) {
        std::string copy = dem;
        copy.replace(secondY, 24, y);
        return copy;
    };
    HeightGrid upper;
    std::string error;
    ASSERT_TRUE(Read(withY("   0.298720000000000D+05"), upper, error)) << error;
    EXPECT_EQ(Cells(upper), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 9}));
    HeightGrid lower;
    ASSERT_TRUE(Read(withY("   0.298720000000000d+05"), lower, error)) << error;
    EXPECT_EQ(Cells(lower), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 9, 0, 0, 0, 0, 0, 0}));
}

TEST(LoadDEM, NoProfilesGiveAnEmptyGrid)
{
    HeightGrid grid;
    std::string error;
    ASSERT_TRUE(Read(UsgsDem(geographic, {}, true), grid, error)) << error;
    EXPECT_EQ(grid.width, 0);
    EXPECT_EQ(grid.height, 0);
    EXPECT_NE(grid.values, nullptr);
}

// Damaged files are refused with a message, the grid left as it was.
TEST(LoadDEM, DamagedFilesAreRefused)
{
    const std::vector<DemProfile> profiles = {{0.0, 165600.0, {1, 2, 3}}, {0.0, 165600.0, {4, 5, 6}}};
    const std::string good = UsgsDem(geographic, profiles, true);
    // Integer fields are right-justified: a patch keeps a leading blank so
    // that it does not run into the field before it.
    const std::size_t countField = 858;        // columns of profiles
    const std::size_t firstCount = 1025 + 12;  // the first profile's elevation count
    auto patched = [&](std::size_t at, const std::string& text) {
        std::string copy = good;
        copy.replace(at, text.size(), text);
        return copy;
    };
    struct Case
    {
        std::string name;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"short header", good.substr(0, 700) + "\n" + good.substr(1025), "it ends before its corners"},
        {"cut header", good.substr(0, 860), "it ends before its profile count"},
        {"negative profiles", patched(countField, "    -2"), "its profile count is negative"},
        {"huge profiles", patched(countField, " 99999"), "it ends before its 99999 profiles"},
        {"negative elevations", patched(firstCount, "    -3"), "a profile's elevation count is negative"},
        {"huge elevations", patched(firstCount, " 99999"), "it ends before a profile's 99999 elevations"},
        {"ends early", good.substr(0, 2 * 1025 + 150), "it ends before its elevations"},
        {"not a number", patched(1025 + 144 + 8, "xx"), "its elevations is not a number"},
        {"out of range", patched(1025 + 144, "99999999999"), "its elevations is out of range"},
        {"empty", std::string(), "it ends before its file name"},
    };
    for (const Case& c : cases)
    {
        HeightGrid grid;
        grid.width = 1;
        grid.height = 1;
        grid.values = std::make_unique<float[]>(1);
        grid.values[0] = 42.0f;
        std::string error;
        EXPECT_FALSE(Read(c.bytes, grid, error)) << c.name;
        EXPECT_EQ(error, "The DEM file is damaged: " + c.message + ".") << c.name;
        EXPECT_EQ(grid.width, 1) << c.name;
        EXPECT_EQ(grid.values[0], 42.0f) << c.name;
    }
}

TEST(LoadDEM, FilesAreReadAndFailuresTold)
{
    RecordingUIServices ui;
    const ScopedGlobalUIServices installed(ui);
    const ScratchFolder folder;
    const std::string path = folder.Write("area.dem", UsgsDem(geographic, {{0.0, 165600.0, {7, 8}}}, true));
    HeightGrid grid;
    ASSERT_TRUE(LoadDEM(path, grid));
    EXPECT_EQ(Cells(grid), (std::vector<float>{7, 8}));
    EXPECT_TRUE(ui.Dialogs().empty());

    HeightGrid missing;
    EXPECT_FALSE(LoadDEM(folder.File("missing.dem"), missing));
    EXPECT_EQ(missing.values, nullptr);
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Couldn't load file");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Unable to open the file " + folder.File("missing.dem"));

    // A folder is not a file, whatever its name.
    EXPECT_FALSE(LoadDEM(folder.Path(), missing));

    const std::string cut = folder.Write("cut.dem", UsgsDem(geographic, {{0.0, 165600.0, {7, 8}}}, true).substr(0, 1100));
    EXPECT_FALSE(LoadDEM(cut, missing));
    ASSERT_EQ(ui.Dialogs().size(), 3u);
    EXPECT_EQ(ui.Dialogs()[2].info.message, "The DEM file is damaged: it ends before its 1 profiles.\n" + cut);
}
} // namespace
