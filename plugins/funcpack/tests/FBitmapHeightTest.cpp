/*
 * Checks a node that looks up a height at a 2-D point in a grid, with scale, offset, tiling and a
 * choice of bilinear or bicubic sampling. Grids arrive directly through SetGrid or by way of the
 * file name, from pictures, PGM files and elevation models. Row 0 of a grid is its top, while the
 * point's y grows upwards, so many cases here guard the orientation. Later tests cover missing
 * files, copies and the older parameter layout.
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "BitmapTestSupport.h"
#include "VornTesting/ElevationFixtures.h"
#include "FBitmapHeight.h"
#include "VornCore/BitmapManager.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/GrayScaleImages.h"
#include "VornUtil/UsgsDemWriter.h"

namespace
{
class FBitmapHeightTest : public BitmapNodeTest
{
protected:
    // The 2 x 2 grid 10, 20 / 30, 40 (row 0 at the top), bilinear.
    void SmallGrid(FBitmapHeight& node)
    {
        const float values[] = {10.0f, 20.0f, 30.0f, 40.0f};
        node.SetGrid(2, 2, values);
        // A new node samples bicubically, which is hard to work out by hand, so the small grid is
        // switched to bilinear.
        node.GetParam(FBitmapHeight::Bicubic)->Set(0, Base());
        node.Update(FBitmapHeight::Bicubic, Base());
    }

    double At(FBitmapHeight& node, const Vec2d& p)
    {
        // The point stays set after the call, so a later evaluation of the same node without At
        // uses it again.
        node.GetParam(FBitmapHeight::BitmapPoint)->Set(p, Base());
        return EvalAs<double>(node);
    }

    struct Range
    {
        // The -7 start values are ones no test expects from the node, so a field that Execute left
        // alone can be told from one it filled in.
        double low = -7.0;
        double high = -7.0;
        int valid = -7;
    };
    Range RangeOf(FBitmapHeight& node)
    {
        Range r;
        int command = FBitmapHeight::RangeCommand;
        EXPECT_EQ(node.Execute(&command, &r.low, &r.high, &r.valid), 0);
        return r;
    }
};
} // namespace

TEST_F(FBitmapHeightTest, ParametersAndIdentity)
{
    FBitmapHeight node;
    const char* names[] = {"Bitmap Point", "File Name", "Height Scale", "Height Offset",
                           "Bitmap Size", "Bitmap Offset", "Tile?", "Bicubic?"};
    const int widgets[] = {11, 9, 11, 11, 6, 6, 3, 3};
    const int scatterfall[] = {1, 0, 1, 1, 0, 0, 0, 0};
    ASSERT_EQ(node.NumParams(), 8);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(node.GetParam(i)->GetName(), names[i]);
        EXPECT_EQ(node.GetParam(i)->GetWidget(), widgets[i]) << i;
        EXPECT_EQ(node.GetParam(i)->IsScatterfall(), scatterfall[i]) << i;
    }
    EXPECT_EQ(node.GetParam(FBitmapHeight::Bicubic)->GetInt(Base()), 1);
    EXPECT_EQ(node.ParamVersion(), 2);
    // The first layout had seven inputs, one fewer than now. The current version is not an old
    // one, so asking for it gives -1.
    EXPECT_EQ(node.OldVersionNumParams(1), 7);
    EXPECT_EQ(node.OldVersionNumParams(2), -1);
    EXPECT_EQ(node.FileBased(), 1);
}

TEST_F(FBitmapHeightTest, NoGridGivesZeroInEveryType)
{
    FBitmapHeight node;
    // A scale and an offset are set to show that a node without a grid gives 0 and not the offset
    // of 5.
    node.GetParam(FBitmapHeight::Scale)->Set(3.0, Base());
    node.GetParam(FBitmapHeight::HeightOffset)->Set(5.0, Base());
    ExpectPointAndBlock(node, 0);
    ExpectPointAndBlock(node, ColorA(0.0, 0.0, 0.0, 1.0));
    ExpectPointAndBlock(node, Quaternion(0.0, 0.0, 0.0, 0.0));
    const auto r = RangeOf(node);
    EXPECT_EQ(r.low, 0.0);
    // The upper end lies just above the lower one, so even the range of an absent grid has some
    // width; the valid flag of 0 tells that it is not real.
    EXPECT_EQ(r.high, 1e-9);
    EXPECT_EQ(r.valid, 0);
    // An unknown command or a null one must leave the outputs as they were.
    int other = 2;
    Range untouched;
    node.Execute(&other, &untouched.low, &untouched.high, &untouched.valid);
    node.Execute(nullptr, &untouched.low, &untouched.high, &untouched.valid);
    EXPECT_EQ(untouched.valid, -7);
}

TEST_F(FBitmapHeightTest, BilinearGridValuesAndBounds)
{
    FBitmapHeight node;
    SmallGrid(node);
    // The grid covers the unit square, two cells each way. The point (0.25, 0.75) falls at column
    // 0.5 and row (1 - 0.75) * 2 = 0.5, midway between all four heights, hence 25. The left and
    // top edges belong to the grid, but x = 1 and y = 0 are already outside and give 0.
    const struct
    {
        Vec2d p;
        double h;
    } cases[] = {
        {Vec2d(0.25, 0.75), 25.0}, {Vec2d(0.0, 1.0), 10.0}, {Vec2d(1.0, 0.5), 0.0},
        {Vec2d(0.5, 0.0), 0.0},    {Vec2d(-1e-9, 0.5), 0.0},
        // The last column's cell keeps its own column rather than reaching round to the first.
        {Vec2d(0.75, 0.75), 30.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(At(node, c.p), c.h) << c.p.x << ", " << c.p.y;

    node.GetParam(FBitmapHeight::Scale)->Set(2.0, Base());
    node.GetParam(FBitmapHeight::HeightOffset)->Set(100.0, Base());
    // The height is scaled first and then offset: 25 * 2 + 100 = 150.
    EXPECT_DOUBLE_EQ(At(node, Vec2d(0.25, 0.75)), 150.0);
    // Outside the grid the result is 0, without the offset of 100.
    EXPECT_EQ(At(node, Vec2d(2.0, 0.75)), 0.0);

    const auto r = RangeOf(node);
    // The range is that of the stored heights, before scale and offset, so it stays at 10 to 40.
    EXPECT_EQ(r.low, 10.0);
    EXPECT_EQ(r.high, 40.0);
    EXPECT_EQ(r.valid, 1);
}

TEST_F(FBitmapHeightTest, TilingWrapsAndReachesRound)
{
    FBitmapHeight node;
    SmallGrid(node);
    // With tiling on, x = -0.25 wraps to 0.75, which is column 1.5. The top row blends 20 with 10
    // to 15, the bottom row 40 with 30 to 35, and halfway between them lies 25.
    node.GetParam(FBitmapHeight::Tile)->Set(1, Base());
    // Just left of the grid: the last column's cell, blending into the first.
    EXPECT_NEAR(At(node, Vec2d(-0.25, 0.75)), 0.5 * (20.0 + 10.0) * 0.5 + 0.5 * (40.0 + 30.0) * 0.5, 1e-12);
    // Shifts by whole tiles, here 3 and -5, must not change the height.
    EXPECT_DOUBLE_EQ(At(node, Vec2d(0.25 + 3.0, 0.75 - 5.0)), 25.0);
    // Coordinates this large fit no integer type, yet the wrapped result must still be a finite
    // number.
    EXPECT_TRUE(std::isfinite(At(node, Vec2d(1e300, -1e300))));
}

TEST_F(FBitmapHeightTest, DegenerateSizesGiveNothing)
{
    FBitmapHeight node;
    SmallGrid(node);
    const double inf = std::numeric_limits<double>::infinity();
    for (const int tile : {0, 1})
    {
        node.GetParam(FBitmapHeight::Tile)->Set(tile, Base());
        // The size sets the extent of the picture, so one that is zero, not a number or infinite
        // leaves no usable place in the grid. The result must be 0 with tiling and without.
        for (const Vec2d& size : {Vec2d(0.0, 0.0), Vec2d(1.0, 0.0), Vec2d(NAN, 1.0), Vec2d(inf, 1.0)})
        {
            node.GetParam(FBitmapHeight::Size)->Set(size, Base());
            EXPECT_EQ(At(node, Vec2d(0.25, 0.75)), 0.0) << size.x << " " << size.y << " tile " << tile;
            ExpectPointAndBlock(node, 0.0);
        }
    }
    // An ordinary size is restored so that the cases below fail the bounds test through the point
    // alone.
    node.GetParam(FBitmapHeight::Size)->Set(Vec2d(1.0, 1.0), Base());
    node.GetParam(FBitmapHeight::Tile)->Set(0, Base());
    // At two cells per unit this is column 6e9, more than a 32-bit int holds.
    EXPECT_EQ(At(node, Vec2d(3e9, 0.5)), 0.0);
    EXPECT_EQ(At(node, Vec2d(-1e300, 0.5)), 0.0);
}

TEST_F(FBitmapHeightTest, BicubicMatchesAConstantOnlyAwayFromTheEdges)
{
    FBitmapHeight node;
    std::vector<float> values(8 * 8, 3.0f);
    node.SetGrid(8, 8, values.data());
    node.Update(-1, Base());
    // In the middle the bicubic weights must add up to one and give back the constant 3.
    EXPECT_NEAR(At(node, Vec2d(0.5, 0.5)), 3.0, 1e-12);
    // Near the left and top edges the height must drop by more than 0.1, so the grid is not
    // continued past its border with its own edge values.
    EXPECT_LT(At(node, Vec2d(0.01, 0.5)), 3.0 - 0.1);
    EXPECT_LT(At(node, Vec2d(0.5, 0.99)), 3.0 - 0.1);
}

TEST_F(FBitmapHeightTest, BlocksAgreeWithPoints)
{
    FBitmapHeight node;
    std::vector<float> values(16 * 16);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<float>(std::sin(0.37 * static_cast<double>(i)));
    node.SetGrid(16, 16, values.data());
    // The ramp drives the bitmap point, so the twelve contexts, which differ in position, look up
    // different places in the grid.
    RampSource ramp(0.5);
    node.GetParam(FBitmapHeight::BitmapPoint)->SetFunction(&ramp);
    for (const int bicubic : {0, 1})
    {
        node.GetParam(FBitmapHeight::Bicubic)->Set(bicubic, Base());
        // Both sampling modes are compared, and the node is told of each switch before it is
        // evaluated.
        node.Update(FBitmapHeight::Bicubic, Base());
        std::vector<FunContext> block(12, *Base());
        for (int i = 0; i < 12; ++i)
            block[i].position = Vec3d(0.05 * i, -0.03 * i, 0.0);
        std::vector<double> heights(12);
        std::vector<Vec4d> quads(12);
        node.SIMDEval(heights.data(), block.data(), 4, 3);
        node.SIMDEval(quads.data(), block.data(), 4, 3);
        for (int i = 0; i < 12; ++i)
        {
            // Block and point results must be identical, with no tolerance for rounding.
            EXPECT_EQ(heights[i], EvalAs<double>(node, &block[i])) << i;
            EXPECT_TRUE(Same(quads[i], EvalAs<Vec4d>(node, &block[i]))) << i;
        }
    }
}

TEST_F(FBitmapHeightTest, LoadsPgmGreyAndColourImages)
{
    FBitmapHeight node;
    SetFile(node, folder.Write("h.PGM", "P2\n3 2\n255\n0 128 255\n255 128 0\n"));
    ASSERT_EQ(node.Grid().width, 3);
    ASSERT_EQ(node.Grid().height, 2);
    // PGM samples are divided by the file's maximum, so 128 of 255 is stored as about 0.502.
    EXPECT_FLOAT_EQ(node.Grid().values[1], 128.0f / 255.0f);
    EXPECT_EQ(node.Holder(), nullptr);

    SetFile(node, Picture("colour.png", 4, 2, [](int x, int, unsigned char* rgb) {
        rgb[0] = static_cast<unsigned char>(x * 10);
        rgb[1] = 30;
        rgb[2] = 60;
    }));
    ASSERT_EQ(node.Grid().width, 4);
    // A colour picture gives the mean of its channels on a scale of 0 to 255, unlike a PGM. Pixel
    // 3 of the top row has red 30, so its height is (30 + 30 + 60) / 3 = 40.
    EXPECT_FLOAT_EQ(node.Grid().values[3], (30.0f + 30.0f + 60.0f) / 3.0f);
    EXPECT_NE(node.Holder(), nullptr);
    EXPECT_EQ(globalBitmapManager->NumImages(), 1);
    EXPECT_FALSE(globalBitmapManager->RegisteredColour(&node, 1));

    const double grey[] = {0.0, 1.0, 1.0, 0.0};
    ASSERT_TRUE(SaveBitmap8BitGrayScale(folder.File("grey.png"), grey, 2, 2, true));
    SetFile(node, folder.File("grey.png"));
    EXPECT_EQ(node.Grid().width, 2);
    // White comes back as 255 and not 1, which shows that the grey PNG was read like a colour
    // picture.
    EXPECT_EQ(RangeOf(node).high, 255.0) << "a PNG takes the colour route";
    // The count is still 1, so the earlier picture was let go when the new file was set.
    EXPECT_EQ(globalBitmapManager->NumImages(), 1);
    // Clearing the name must drop both the grid and the picture held by the manager.
    SetFile(node, "");
    EXPECT_EQ(node.Grid().values, nullptr);
    EXPECT_EQ(globalBitmapManager->NumImages(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FBitmapHeightTest, ReadsElevationModelsThroughTheirReaders)
{
    const double corners[8] = {0, 0, 0, 700, 700, 700, 700, 0};
    folder.Write("Hill.dem", ElevationFixtures::UsgsDem(corners, {{0.0, 0.0, {3, 4}}}, true));
    FBitmapHeight node;
    // The name is asked for in a different case from the one written. The node must find the file
    // and take over its real spelling.
    SetFile(node, folder.File("hill.DEM"));
    EXPECT_EQ(node.GetParam(FBitmapHeight::FileName)->GetString(Base()), folder.File("Hill.dem"));
    // One profile of two elevations becomes a single column, two rows high.
    EXPECT_EQ(node.Grid().width, 1);
    EXPECT_EQ(node.Grid().height, 2);
    EXPECT_EQ(node.Holder(), nullptr);
    EXPECT_EQ(RangeOf(node).valid, 1);
    EXPECT_TRUE(Messages().empty());
}

// A 3 x 4 ramp, 10 per cell east and 1 per cell north, as a DEM (a profile
// per column, south to north) and as an SDTS transfer (rows from the north):
// both read as the same picture, row 0 north and column 0 west.
TEST_F(FBitmapHeightTest, ElevationModelsLieNorthUpAndWestLeft)
{
    const int columns = 3;
    const int rows = 4;
    // The value tells where a cell came from: 2 east and 3 north is 100 + 20 + 3 = 123.
    const auto ramp = [](int east, int north) { return 100 + 10 * east + north; };
    const double corners[8] = {0, 0, 0, 700, 700, 700, 700, 0};
    std::vector<ElevationFixtures::DemProfile> profiles;
    for (int east = 0; east < columns; ++east)
    {
        // Profiles 350 apart start at 0, 350 and 700, which spans the square given by the corners.
        profiles.push_back({350.0 * east, 0.0, {}});
        for (int north = 0; north < rows; ++north)
            profiles.back().elevations.push_back(ramp(east, north));
    }
    folder.Write("ramp.dem", ElevationFixtures::UsgsDem(corners, profiles, true));
    std::vector<int> cells;
    // These cells serve both as input for the transfer and as the expected picture for both files.
    // The first row is the northern one: 103, 113, 123.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells.push_back(ramp(column, rows - 1 - row));
    // A transfer is a set of files; the node is later given the name of just one of them.
    for (const auto& module : ElevationFixtures::SdtsTransfer(rows, columns, cells))
        folder.Write(module.first, module.second);

    for (const char* file : {"ramp.dem", "TESTCATD.DDF"})
    {
        FBitmapHeight node;
        // Bilinear sampling keeps the comparisons near the edges free of the bicubic fall-off at
        // the border.
        node.GetParam(FBitmapHeight::Bicubic)->Set(0, Base());
        SetFile(node, folder.File(file));
        ASSERT_EQ(node.Grid().width, columns) << file;
        ASSERT_EQ(node.Grid().height, rows) << file;
        EXPECT_EQ(std::vector<float>(node.Grid().values.get(), node.Grid().values.get() + cells.size()),
                  std::vector<float>(cells.begin(), cells.end()))
            << file;
        // The node's point runs up the picture: north is +y, east +x.
        EXPECT_GT(At(node, Vec2d(0.5, 0.9)), At(node, Vec2d(0.5, 0.1))) << file;
        EXPECT_GT(At(node, Vec2d(0.9, 0.5)), At(node, Vec2d(0.1, 0.5))) << file;
        EXPECT_TRUE(Messages().empty()) << file;
    }
}

// What the terrain export writes as a DEM (row 0 north) comes back as the
// same picture, to the whole metre.
TEST_F(FBitmapHeightTest, AnExportedDemComesBackTheRightWayRound)
{
    // The sides differ in length and the column * row term breaks the symmetry, so a turned or
    // mirrored picture would be noticed.
    ElevationGrid written;
    written.width = 5;
    written.height = 3;
    for (int row = 0; row < written.height; ++row)
        for (int column = 0; column < written.width; ++column)
            written.heights.push_back(40.0 * column - 7.0 * row + 3.0 * column * row);
    std::string error;
    ASSERT_TRUE(UsgsDemWriter::Write(written, folder.File("export.dem"), error)) << error;
    FBitmapHeight node;
    SetFile(node, folder.File("export.dem"));
    ASSERT_EQ(node.Grid().width, written.width);
    ASSERT_EQ(node.Grid().height, written.height);
    for (int row = 0; row < written.height; ++row)
        for (int column = 0; column < written.width; ++column)
            EXPECT_NEAR(node.Grid().values[std::size_t(row) * written.width + column], written.At(column, row), 0.5)
                << column << ", " << row;
}

TEST_F(FBitmapHeightTest, FilesThatCannotBeReadKeepTheirNameAndAreReportedOnce)
{
    FBitmapHeight node;
    // This file is never written, so loading it has to fail.
    const std::string missing = folder.File("gone.pgm");
    SetFile(node, missing);
    EXPECT_EQ(node.GetParam(FBitmapHeight::FileName)->GetString(Base()), missing);
    EXPECT_EQ(node.Grid().values, nullptr);
    node.PostLoad(nullptr);
    node.Update(FBitmapHeight::FileName, Base());
    // Every reload asks for the file; the failure is told once.
    const std::string ask = "Couldn't find file: Please locate the file " + missing;
    const std::string failed = "File Load Error: Could not load file [" + missing + "],  assuming a blank state.";
    // Setting the name asks for the file and reports the failure; PostLoad and Update then each
    // ask once more without a second report.
    EXPECT_EQ(Messages(), (std::vector<std::string>{ask, failed, ask, ask}));

    // A damaged elevation file is told by its reader; the name stays.
    const std::string dem = folder.Write("terrain.DEM", "not an elevation model");
    SetFile(node, dem);
    // The damaged file adds exactly one message, the fifth.
    EXPECT_EQ(Messages().size(), 5u);
    EXPECT_EQ(node.GetParam(FBitmapHeight::FileName)->GetString(Base()), dem);
    EXPECT_EQ(node.Grid().values, nullptr);
    // A name without a known extension is refused with a message of its own.
    SetFile(node, "abc");
    ASSERT_EQ(Messages().size(), 6u);
    EXPECT_EQ(Messages()[5], "FBITMAPHEIGHT: File Load Error: Cannot handle File [abc]");
    // The kind follows from the extension alone, whatever its case; these files do not exist.
    EXPECT_EQ(HeightFileKindOf("x.tiff"), HeightFileKind::Image);
    EXPECT_EQ(HeightFileKindOf("x.nope"), HeightFileKind::None);
    EXPECT_EQ(HeightFileKindOf("x.TIF"), HeightFileKind::Image);
    EXPECT_EQ(HeightFileKindOf("a.ddf"), HeightFileKind::Sdts);
    EXPECT_EQ(HeightFileKindOf("a.dem"), HeightFileKind::Dem);
}

TEST_F(FBitmapHeightTest, AFileTheUserLocatesBecomesTheNodesFileName)
{
    const double corners[8] = {0, 0, 0, 700, 700, 700, 700, 0};
    const std::string moved = folder.Write("moved.dem", ElevationFixtures::UsgsDem(corners, {{0.0, 0.0, {3, 4}}}, true));
    const std::string picture = Uniform("moved.png", 30, 60, 90, 2, 2);
    // The stored names point to places that are not there, so the node has to ask. One pair goes
    // through the elevation reader and the other through the picture route.
    const std::pair<std::string, std::string> files[] = {
        {"/old/disk/peak.dem", moved},
        {"/old/disk/peak.png", picture},
    };
    for (const auto& [stored, chosen] : files)
    {
        FBitmapHeight node;
        node.GetParam(FBitmapHeight::FileName)->Set(stored, Base());
        // The answer has to be queued before PostLoad, which opens the dialog.
        ui.QueueFileChoice(chosen);
        node.PostLoad(nullptr);
        EXPECT_EQ(node.GetParam(FBitmapHeight::FileName)->GetString(Base()), chosen) << stored;
        // Both files are two rows high: the model has two elevations in its profile and the
        // picture is 2 x 2.
        EXPECT_EQ(node.Grid().height, 2) << stored;
        ASSERT_FALSE(ui.FileDialogs().empty());
        // The dialog suggests the stored name without its folders, such as peak.dem.
        EXPECT_EQ(ui.FileDialogs().back().info.defaultFile, stored.substr(stored.rfind('/') + 1));
    }
}

TEST_F(FBitmapHeightTest, CopiesTakeAGridReadFromAFileWithoutReadingItAgain)
{
    core->Registry().Register(std::make_unique<FBitmapHeightPlug>());
    FBitmapHeight node;
    const std::string file = folder.Write("h.pgm", "P2\n2 1\n10\n3 7\n");
    SetFile(node, file);
    ASSERT_EQ(node.Grid().width, 2);
    // With the file gone, the copy can only get its heights from the node it was cloned from.
    std::remove(file.c_str());
    std::unique_ptr<Plugged> copy(node.Clone(1, 1));
    auto* cloned = dynamic_cast<FBitmapHeight*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    ASSERT_EQ(cloned->Grid().width, 2);
    // The file's maximum is 10, so its second sample of 7 is stored as 0.7.
    EXPECT_FLOAT_EQ(cloned->Grid().values[1], 0.7f);
    // The copy owns an array of its own and does not share the original's.
    EXPECT_NE(cloned->Grid().values.get(), node.Grid().values.get());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FBitmapHeightTest, ParametersRoundTripAndVersionOneTurnsBicubicOff)
{
    FBitmapHeight node;
    node.GetParam(FBitmapHeight::Scale)->Set(4.0, Base());
    node.GetParam(FBitmapHeight::Tile)->Set(1, Base());
    const std::string saved = SavedParams(node);
    FBitmapHeight loaded;
    ASSERT_EQ(LoadParams(loaded, saved), 1);
    EXPECT_EQ(SavedParams(loaded), saved);

    // These are the seven inputs of the first layout, in stored order. The value in place belongs
    // to the bitmap offset, and the one in offset to the height offset.
    const SParam<Vec2d> point(nullptr, Vec2d(0.0, 0.0));
    const SParam<std::string> name(nullptr, std::string());
    const SParam<double> scale(nullptr, 2.5);
    const SParam<double> offset(nullptr, -1.0);
    const SParam<Vec2d> size(nullptr, Vec2d(3.0, 3.0));
    const SParam<Vec2d> place(nullptr, Vec2d(1.0, 2.0));
    const SParam<int> tile(nullptr, 1);
    FBitmapHeight old;
    ASSERT_EQ(LoadParams(old, OldBlock(1, point, name, scale, offset, size, place, tile)), 1) << old.LoadError();
    EXPECT_EQ(old.GetParam(FBitmapHeight::Scale)->GetDouble(Base()), 2.5);
    EXPECT_EQ(old.GetParam(FBitmapHeight::Offset)->GetVec2d(Base()), Vec2d(1.0, 2.0));
    // A record of the first layout has no bicubic value. It must load as 0, although a new node
    // starts with 1, and must not count as changed.
    EXPECT_EQ(old.GetParam(FBitmapHeight::Bicubic)->GetInt(Base()), 0);
    EXPECT_EQ(old.GetParam(FBitmapHeight::Bicubic)->GetChanged(), 0);
}

TEST_F(FBitmapHeightTest, FileDialogOffersImagesPgmDemAndSdts)
{
    FBitmapHeight node;
    const UIFileDialogInfo info = node.GetFileDialogInfo(1);
    EXPECT_EQ(info.title, "Please select File.");
    for (const char* kind : {"png", "pgm", "dem", "ddf"})
        EXPECT_TRUE(ContainsExtention(info.types, kind)) << kind;
    // The entry for ddf comes last in the list and holds that extension alone.
    EXPECT_EQ(info.types.back().extensions, std::vector<std::string>{"ddf"});
}
