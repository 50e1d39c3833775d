/*
 * Drives the bitmap node through its parameters: a test writes a small picture, passes its path to
 * SetFile, moves the sample point or the placement, and compares the evaluated colour with one
 * worked out by hand. Expected values are given in several result types, because each type reads
 * the same texel differently. Reported messages and cached images add up within a test, so the
 * order of its steps matters. The later tests cover names that cannot be loaded, files found in
 * another folder, image sharing between nodes, and parameter blocks of older versions.
 */
#include <cmath>
#include <limits>

#include "BitmapTestSupport.h"
#include "FBitmap.h"
#include "ImagePlacement.h"
#include "VornCore/BitmapManager.h"
#include "VornUtil/EnumStringParser.h"
#include "VornUtil/ParamObjUICallback.h"

namespace
{
// A 16 x 16 picture: left half red, right half green in the bottom half,
// blue in the top half.
void Quadrants(int x, int y, unsigned char* rgb)
{
    // Row 0 is the bottom row. The split falls between texels 7 and 8, so on this 16-texel picture
    // a coordinate of 0.5 is the border between the halves.
    rgb[0] = y < 8 && x < 8 ? 255 : 0;
    rgb[1] = y < 8 && x >= 8 ? 255 : 0;
    rgb[2] = y >= 8 ? 255 : 0;
}

std::string Rotation(int selection)
{
    // A choice parameter is a string holding the whole list together with the selected item, so
    // the parser is first filled with the node's own list and only then given the new selection.
    EnumStringParser parser;
    parser.Initialize(RotationEnumeration());
    parser.SetSelection(selection);
    return parser.GetEnumString();
}

using FBitmapTest = BitmapNodeTest;
} // namespace

TEST_F(FBitmapTest, ParametersAndIdentity)
{
    FBitmap node;
    // The three arrays run in parallel, and their position is the parameter index that saved data
    // and callbacks refer to, so the order matters as much as the names.
    const char* names[] = {"Bitmap Point", "File Name", "Bitmap Size", "Bitmap Offset", "Tile?",
                           "loaded", "Flip Horizontal?", "Flip Vertical?", "Rotate Bitmap"};
    const PTYPE types[] = {PT_VEC2D, PT_STRING, PT_VEC2D, PT_VEC2D, PT_INT, PT_INT, PT_INT, PT_INT, PT_STRING};
    const int widgets[] = {11, 9, 6, 6, 3, 3, 3, 3, 8};
    // Fatal on purpose: the loop below dereferences nine parameters and must not run with fewer.
    ASSERT_EQ(node.NumParams(), 9);
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(node.GetParam(i)->GetName(), names[i]);
        EXPECT_EQ(node.GetParam(i)->Type(), types[i]) << i;
        EXPECT_EQ(node.GetParam(i)->GetWidget(), widgets[i]) << i;
        EXPECT_EQ(node.GetParam(i)->IsVisible(), i == 0 || i == 5 ? 0 : 1) << i;
    }
    EXPECT_EQ(node.GetParam(0)->IsScatterfall(), 1);
    EXPECT_EQ(node.GetParam(2)->GetVec2d(Base()), Vec2d(1.0, 1.0));
    EnumStringParser rotation;
    ASSERT_TRUE(rotation.Initialize(node.GetParam(8)->GetString(Base())));
    ASSERT_EQ(rotation.GetSize(), 4);
    EXPECT_EQ(rotation.GetEnumItem(3), "By 270 Degrees");
    EXPECT_EQ(rotation.GetSelection(), 0);
    // Version 4 is the current one. Asking for the unknown version 9 gives -1, index 7 passes
    // unchanged through a conversion at version 4, and the newer version 5 is refused with -1.
    EXPECT_EQ(node.ParamVersion(), 4);
    EXPECT_EQ(node.FileBased(), 1);
    EXPECT_EQ(node.OldVersionNumParams(2), 5);
    EXPECT_EQ(node.OldVersionNumParams(9), -1);
    EXPECT_EQ(node.ParamVersionConvert(4, 7), 7);
    EXPECT_EQ(node.ParamVersionConvert(5, 7), -1);
}

TEST_F(FBitmapTest, NoImageIsGreyPerPointAndPerBlock)
{
    FBitmap node;
    // The same grey in each type: 0.2 as a real, 0.2 * 255 = 51 as an integer. A ColorA gets an
    // alpha of 1, while the fourth component of a Vec4d stays 0.
    ExpectPointAndBlock(node, 0.2);
    ExpectPointAndBlock(node, Color(0.2, 0.2, 0.2));
    ExpectPointAndBlock(node, ColorA(0.2, 0.2, 0.2, 1.0));
    ExpectPointAndBlock(node, 51);
    ExpectPointAndBlock(node, Vec4d(0.2, 0.2, 0.2, 0.0));
}

TEST_F(FBitmapTest, GreyIsTheChannelMeanAndTheIntTheByteMean)
{
    FBitmap node;
    SetFile(node, Uniform("grey.png", 128, 128, 128));
    ASSERT_NE(node.Holder(), nullptr);
    EXPECT_EQ(node.GetParam(FBitmap::Loaded)->GetInt(Base()), 1);
    // The factor is 1/255, written out so that the comparison with the byte-to-real scaling can be
    // exact.
    ExpectPointAndBlock(node, 128 * 0.00392156862745098);
    ExpectPointAndBlock(node, 128);
    SetFile(node, Uniform("mixed.png", 10, 20, 60));
    // (10 + 20 + 60) / 3 = 30. Unequal channels tell a plain mean from a weighted brightness,
    // which the even grey above could not.
    ExpectPointAndBlock(node, 30);
    ExpectPointAndBlock(node, Color(10 * 0.00392156862745098, 20 * 0.00392156862745098, 60 * 0.00392156862745098));
    // Two components take red and green; blue is dropped.
    ExpectPointAndBlock(node, Vec2d(10 * 0.00392156862745098, 20 * 0.00392156862745098));
    EXPECT_TRUE(ui.Dialogs().empty());
}

TEST_F(FBitmapTest, MappingTilingFlipsAndRotation)
{
    FBitmap node;
    SetFile(node, Picture("quadrants.png", 16, 16, Quadrants));
    // Sets the point and evaluates at once. The point stays set afterwards, which the
    // EvalAs<double> check further down relies on.
    auto colourAt = [&](const Vec2d& p) {
        node.GetParam(FBitmap::BitmapPoint)->Set(p, Base());
        return EvalAs<Color>(node);
    };
    EXPECT_EQ(colourAt(Vec2d(0.0, 0.0)), Color(1.0, 0.0, 0.0));   // bottom left
    EXPECT_EQ(colourAt(Vec2d(1.0, 0.2)), Color(0.0, 1.0, 0.0));   // u = 1 is inside
    EXPECT_EQ(colourAt(Vec2d(0.5, 1.0)), Color(0.0, 0.0, 1.0));
    // Just left of the image and untiled, so the result is black, not the 0.2 grey of a node
    // without an image.
    EXPECT_EQ(colourAt(Vec2d(-0.0001, 0.2)), Color(0.0, 0.0, 0.0));
    EXPECT_EQ(EvalAs<double>(node), 0.0);

    node.GetParam(FBitmap::Tile)->Set(1, Base());
    node.GetParam(FBitmap::Size)->Set(Vec2d(2.0, 2.0), Base());
    // With a size of 2 these points give u = 0.15 and u = 1.15, exactly one tile apart.
    EXPECT_EQ(colourAt(Vec2d(0.3, 0.2)), colourAt(Vec2d(2.3, 0.2)));
    // -0.5 / 2 = -0.25, which wraps upwards to 0.75 instead of being mirrored to 0.25; 0.25 would
    // read red.
    EXPECT_EQ(colourAt(Vec2d(-0.5, 0.2)), Color(0.0, 1.0, 0.0));   // u = 0.75

    node.GetParam(FBitmap::Tile)->Set(0, Base());
    node.GetParam(FBitmap::Size)->Set(Vec2d(1.0, 1.0), Base());
    node.GetParam(FBitmap::FlipHorizontal)->Set(1, Base());
    // The flip takes u from 0.1 to 0.9, out of the red quadrant into the green one.
    EXPECT_EQ(colourAt(Vec2d(0.1, 0.1)), Color(0.0, 1.0, 0.0));
    node.GetParam(FBitmap::Rotate)->Set(Rotation(1), Base());
    // Flip, then a quarter turn: (0.2, 0.1) reads at (0.9, 0.8).
    Vec2d uv(0.2, 0.1);
    // The flip gives (0.8, 0.1), and the turn maps (u, v) to (1 - v, u), hence (0.9, 0.8). Turning
    // first and flipping afterwards would end at (0.1, 0.2).
    ASSERT_TRUE(PlaceOnImage(uv, false, true, false, ImageRotation::By90));
    EXPECT_NEAR(uv.x, 0.9, 1e-15);
    EXPECT_NEAR(uv.y, 0.8, 1e-15);
    // v = 0.8 lies in the blue top half. The flip alone would leave v at 0.1 and read green.
    EXPECT_EQ(colourAt(Vec2d(0.2, 0.1)), Color(0.0, 0.0, 1.0));
}

TEST_F(FBitmapTest, DegenerateSizesAndFarPointsAreOffTheImage)
{
    FBitmap node;
    SetFile(node, Uniform("white.png", 255, 255, 255));
    node.GetParam(FBitmap::BitmapPoint)->Set(Vec2d(0.0, 0.0), Base());
    const double inf = std::numeric_limits<double>::infinity();
    for (const int tile : {0, 1})
    {
        node.GetParam(FBitmap::Tile)->Set(tile, Base());
        // The point is the origin, so an infinite size would divide to a perfectly valid 0. Black
        // is expected all the same, so such a size has to be rejected itself, and tiling must not
        // bring it back.
        for (const Vec2d& size : {Vec2d(0.0, 0.0), Vec2d(0.0, 1.0), Vec2d(NAN, 1.0), Vec2d(1.0, inf)})
        {
            node.GetParam(FBitmap::Size)->Set(size, Base());
            ExpectPointAndBlock(node, Color(0.0, 0.0, 0.0));
        }
        // Finite but huge coordinates are a different case: tiling wraps them onto the white
        // picture and gives 255, without tiling they are outside and give 0.
        node.GetParam(FBitmap::Size)->Set(Vec2d(1.0, 1.0), Base());
        node.GetParam(FBitmap::BitmapPoint)->Set(Vec2d(1e300, -1e300), Base());
        ExpectPointAndBlock(node, tile ? 255 : 0);
        // Puts the origin back for the size checks of the second pass.
        node.GetParam(FBitmap::BitmapPoint)->Set(Vec2d(0.0, 0.0), Base());
    }
}

TEST_F(FBitmapTest, BlocksAgreeWithPointsWhereTheFootprintIsBelowATexel)
{
    FBitmap node;
    // 63 * 4 = 252 still fits a byte, while x * y can exceed 255 and is masked. Red and green
    // change with every texel, so reading a wrong neighbour shows up.
    SetFile(node, Picture("ramp.png", 64, 64, [](int x, int y, unsigned char* rgb) {
        rgb[0] = static_cast<unsigned char>(x * 4);
        rgb[1] = static_cast<unsigned char>(y * 4);
        rgb[2] = static_cast<unsigned char>((x * y) & 255);
    }));
    RampSource ramp;
    node.GetParam(FBitmap::BitmapPoint)->SetFunction(&ramp);
    // The picture spans 5 units over 64 texels, about 0.078 units per texel, against a spacing of
    // 0.001 between the positions below.
    node.GetParam(FBitmap::Size)->Set(Vec2d(5.0, 5.0), Base());
    node.GetParam(FBitmap::Offset)->Set(Vec2d(-2.5, -2.5), Base());
    const int nx = 4;
    const int ny = 3;
    // Each element starts as a copy of the base context, so only the position differs between
    // them.
    std::vector<FunContext> block(nx * ny, *Base());
    // Row by row: i % nx is the column and i / nx, an integer division, the row. Element 5 is
    // therefore column 1, row 1.
    for (int i = 0; i < nx * ny; ++i)
        block[i].position = Vec3d(0.3 + 0.001 * (i % nx), 0.2 + 0.001 * (i / nx), 0.0);
    std::vector<Color> colours(block.size());
    std::vector<int> greys(block.size());
    node.SIMDEval(colours.data(), block.data(), nx, ny);
    node.SIMDEval(greys.data(), block.data(), nx, ny);
    for (std::size_t i = 0; i < block.size(); ++i)
    {
        EXPECT_EQ(colours[i], EvalAs<Color>(node, &block[i])) << i;
        EXPECT_EQ(greys[i], EvalAs<int>(node, &block[i])) << i;
    }
    // A skipped element holds no coordinates: its neighbours measure their
    // footprints against their other neighbours and keep their fine samples.
    const std::vector<Color> whole = colours;
    // Element 5 has neighbours on all four sides (4, 6, 1 and 9), so skipping it affects
    // footprints in both directions.
    block[5].evaluate = 0;
    node.SIMDEval(colours.data(), block.data(), nx, ny);
    // The array still holds the first run's colours; the skipped slot is expected to be set to
    // black, not left as it was.
    EXPECT_EQ(colours[5], Color(0.0, 0.0, 0.0));
    for (std::size_t i = 0; i < block.size(); ++i)
        EXPECT_TRUE(i == 5 || colours[i] == whole[i]) << i;
}

TEST_F(FBitmapTest, AMissingFileKeepsItsNameAndIsReportedOnce)
{
    FBitmap node;
    const std::string missing = folder.File("missing.png");
    SetFile(node, missing);
    EXPECT_EQ(node.GetParam(FBitmap::FileName)->GetString(Base()), missing);
    EXPECT_EQ(node.GetParam(FBitmap::Loaded)->GetInt(Base()), 0);
    EXPECT_EQ(node.Holder(), nullptr);
    ExpectPointAndBlock(node, 0.2);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "File Load Error: Could not load file [" + missing + "],  assuming a blank state.");

    // Neither a general update nor the step after loading may repeat the message while the name is
    // unchanged.
    node.Update(-1, Base());
    node.PostLoad(nullptr);
    EXPECT_EQ(Messages().size(), 1u) << "the same name is not reported again";

    // A file that exists but holds no picture counts as a failure of its own, and its name is kept
    // too.
    folder.Write("junk.png", "no picture here");
    SetFile(node, folder.File("junk.png"));
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(node.GetParam(FBitmap::FileName)->GetString(Base()), folder.File("junk.png"));

    // The file arrives later: the next update loads it.
    Uniform("missing.png", 1, 2, 3);
    SetFile(node, missing);
    EXPECT_NE(node.Holder(), nullptr);
    EXPECT_EQ(node.GetParam(FBitmap::Loaded)->GetInt(Base()), 1);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(FBitmapTest, AFileFoundElsewhereUpdatesTheName)
{
    Uniform("moved.png", 9, 9, 9);
    // The picture lies beside the current document, and only the last part of the stored path
    // matches it. That path uses backslashes, so they must count as separators here.
    ui.SetCurrentFileName(folder.File("planet.pkx"));
    FBitmap node;
    struct Watch : ParamObjUICallback
    {
        std::vector<int>* codes;
        void HaveChanged(int i) override { codes->push_back(i); }
    } watch;
    std::vector<int> codes;
    // The pointer has no initial value, so it must be set before the callback is registered and
    // can fire.
    watch.codes = &codes;
    node.RegisterCallback(&watch);
    SetFile(node, "D:\\old\\place\\moved.png");
    EXPECT_EQ(node.GetParam(FBitmap::FileName)->GetString(Base()), folder.File("moved.png"));
    // Code 1 is the index of "File Name": listeners have to learn that the node rewrote the
    // parameter.
    EXPECT_NE(std::find(codes.begin(), codes.end(), 1), codes.end());
    // The node was declared before the callback and so outlives it; it must not keep the pointer.
    node.DeRegisterCallback(&watch);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FBitmapTest, CopiesAndNodesShareOneCachedImage)
{
    core->Registry().Register(std::make_unique<FBitmapPlug>());
    FBitmap node;
    SetFile(node, Uniform("shared.png", 1, 2, 3));
    const BitmapHolder* shared = node.Holder();
    std::unique_ptr<Plugged> copy(node.Clone(1, 1));
    auto* cloned = dynamic_cast<FBitmap*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->Holder(), shared);
    // One reference for each node but a single image. Deleting the clone gives back its own
    // reference only, so the original's pointer stays valid.
    EXPECT_EQ(globalBitmapManager->References(shared), 2);
    EXPECT_EQ(globalBitmapManager->NumImages(), 1);
    copy.reset();
    EXPECT_EQ(globalBitmapManager->References(shared), 1);
    SetFile(node, "");
    EXPECT_EQ(globalBitmapManager->NumImages(), 0);
}

TEST_F(FBitmapTest, ParametersRoundTripAndOldVersionsLoad)
{
    FBitmap node;
    node.GetParam(FBitmap::Size)->Set(Vec2d(3.0, 4.0), Base());
    node.GetParam(FBitmap::Tile)->Set(1, Base());
    node.GetParam(FBitmap::Rotate)->Set(Rotation(2), Base());
    const std::string saved = SavedParams(node);
    FBitmap loaded;
    ASSERT_EQ(LoadParams(loaded, saved), 1) << loaded.LoadError();
    // Comparing the saved text covers every stored parameter at once, not just the three changed
    // ones.
    EXPECT_EQ(SavedParams(loaded), saved);

    const SParam<Vec2d> point(nullptr, Vec2d(0.5, 0.25));
    const SParam<std::string> name(nullptr, std::string());
    const SParam<Vec2d> size(nullptr, Vec2d(7.0, 7.0));
    const SParam<Vec2d> offset(nullptr, Vec2d(1.0, 1.0));
    const SParam<int> tile(nullptr, 1);
    const SParam<int> wasLoaded(nullptr, 1);
    const std::string enumeration = RotationEnumeration();

    FBitmap one;
    // Values a version 1 block cannot hold are set to something unusual first, which shows that
    // loading resets them to the default instead of leaving them.
    one.GetParam(FBitmap::Size)->Set(Vec2d(9.0, 9.0), Base());
    ASSERT_EQ(LoadParams(one, OldBlock(1, point, name)), 1) << one.LoadError();
    EXPECT_EQ(one.GetParam(FBitmap::BitmapPoint)->GetVec2d(Base()), Vec2d(0.5, 0.25));
    EXPECT_EQ(one.GetParam(FBitmap::Size)->GetVec2d(Base()), Vec2d(1.0, 1.0));
    EXPECT_EQ(one.GetParam(FBitmap::Rotate)->GetString(Base()), enumeration);
    EXPECT_EQ(one.GetParam(FBitmap::Size)->GetChanged(), 0);

    // Version 2 blocks are accepted with five records or with a sixth for the loaded flag.
    for (const std::string& block : {OldBlock(2, point, name, size, offset, tile),
                                     OldBlock(2, point, name, size, offset, tile, wasLoaded)})
    {
        FBitmap two;
        two.GetParam(FBitmap::FlipVertical)->Set(1, Base());
        ASSERT_EQ(LoadParams(two, block), 1) << two.LoadError();
        EXPECT_EQ(two.GetParam(FBitmap::Size)->GetVec2d(Base()), Vec2d(7.0, 7.0));
        EXPECT_EQ(two.GetParam(FBitmap::Tile)->GetInt(Base()), 1);
        // The stored flag is 1 in the longer block, yet the node holds no image, so the flag
        // follows the actual state.
        EXPECT_EQ(two.GetParam(FBitmap::Loaded)->GetInt(Base()), 0);
        EXPECT_EQ(two.GetParam(FBitmap::FlipVertical)->GetInt(Base()), 0);
    }

    // A block cut short inside its second record changes nothing.
    FBitmap damaged;
    const std::string before = SavedParams(damaged);
    const std::string cut = OldBlock(1, point, name);
    // Loading is all or nothing: the first record is intact, but its point must not reach the
    // node.
    EXPECT_EQ(LoadParams(damaged, cut.substr(0, cut.size() - 2)), 0);
    EXPECT_FALSE(damaged.LoadError().empty());
    EXPECT_EQ(SavedParams(damaged), before);

    FBitmap three;
    ASSERT_EQ(LoadParams(three, OldBlock(3, point, name, size, offset, tile, wasLoaded)), 1);
    EXPECT_EQ(three.GetParam(FBitmap::Offset)->GetVec2d(Base()), Vec2d(1.0, 1.0));
    EXPECT_EQ(three.GetParam(FBitmap::Rotate)->GetString(Base()), enumeration);
}

TEST_F(FBitmapTest, FileDialogOffersTheCacheTypes)
{
    FBitmap node;
    node.GetParam(FBitmap::FileName)->Set(std::string("/some/where/pic.png"), Base());
    node.Update(-1, Base());
    // The file rows and the terrain import reach it from the object.
    auto* files = dynamic_cast<FileDialogParamObj*>(static_cast<Plugged*>(&node));
    ASSERT_EQ(files, static_cast<FileDialogParamObj*>(&node));
    const UIFileDialogInfo info = files->GetFileDialogInfo(1);
    EXPECT_EQ(info.title, "Please select Image.");
    EXPECT_EQ(info.saveMode, 0);
    EXPECT_TRUE(info.allSupportedEntry);
    EXPECT_TRUE(ContainsExtention(info.types, "png"));
    // The stored path is split at its last separator, and the folder keeps the trailing slash.
    EXPECT_EQ(info.defaultFile, "pic.png");
    EXPECT_EQ(info.defaultFolder, "/some/where/");
}
