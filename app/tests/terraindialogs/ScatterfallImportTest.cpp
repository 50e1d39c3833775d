// Terrain and texture imports into a Scatterfall area of the default world:
// the ground changes only inside the area, the data is fitted to the area's
// size and the ground it replaces, repeated imports reuse the area's mask
// and layer, and a file the readers refuse leaves the world as it was.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GroundAreaWorld.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/HelperObject.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/TextureLeaf.h"
#include "VornTesting/ElevationFixtures.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/binding/LeafMasks.h"
#include "edit/binding/LeafParams.h"
#include "terraindialogs/ScatterfallImport.h"

namespace
{
using ElevationFixtures::DemProfile;
using ElevationFixtures::UsgsDem;

// Geographic corners in arc-seconds: SW, NW, NE, SE.
const double Corners[8] = {-324000.0, 165600.0, -324000.0, 165609.0, -323991.0, 165609.0, -323991.0, 165600.0};

// Three profiles of three elevations, lo and hi among them.
std::string Dem3x3(int lo, int hi)
{
    const int mid = (lo + hi) / 2;
    return UsgsDem(Corners,
                   {{-324000.0, 165600.0, {lo, mid, lo}}, {-323997.0, 165600.0, {mid, hi, mid}},
                    {-323994.0, 165600.0, {lo, mid, lo}}},
                   true);
}

// The picture's filtering rounds each blend of texels down to a byte.
constexpr double ByteRounding = 3.0 / 255.0;

class ScatterfallImportWorld : public GroundAreaWorld
{
protected:
    double Ground(double u, double v) const
    {
        return core->PlanetHeight(area->LocalToWorld(Vec2d(u, v)), 1.0) - core->PlanetRadius();
    }
    double MeanGround() const
    {
        double sum = 0.0;
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                sum += Ground(i * 0.2 - 1.0, j * 0.2 - 1.0);
        return sum * 0.01;
    }
    Param* Height() const { return core->PlanetObject()->GetParam(PlanetBody::HeightIndex); }
    // The tree connected to the area's masked input of the height.
    MUITexture* HeightTree() const
    {
        Param* masked = FindTexLeafParam(Height(), area);
        return masked != nullptr ? dynamic_cast<MUITexture*>(masked->GetFunction()) : nullptr;
    }
    Function* HeightNode() const
    {
        MUITexture* tree = HeightTree();
        auto* leaf = tree != nullptr ? dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(0)) : nullptr;
        return leaf != nullptr ? leaf->GetFractal() : nullptr;
    }
    double Input(int index) const { return HeightNode()->GetParam(index)->GetDouble(core->BaseFunContext()); }
    std::string Saved() const
    {
        std::ostringstream out(std::ios::binary);
        VornOutputStream s(out);
        EXPECT_EQ(core->SaveTheFile(s), 1);
        return out.str();
    }
    int Count(unsigned id) const
    {
        int n = 0;
        for (Plugged* p : core->WorldObjects())
            n += p->ObjectID() == id ? 1 : 0;
        return n;
    }

    ScratchFolder folder;
};
} // namespace

TEST_F(ScatterfallImportWorld, ADemChangesTheGroundOnlyInsideTheAreaFittedToItsSizeAndGround)
{
    const std::string dem = folder.Write("hill.dem", Dem3x3(0, 100));
    const Vec2d outside[] = {{1.02, 0.0}, {0.0, -1.5}, {3.0, 3.0}, {-1.1, 0.9}};
    std::vector<double> before;
    for (const Vec2d& p : outside)
        before.push_back(Ground(p.x, p.y));
    // The far side of the planet, straight down the area's axis.
    const Vec3d antipode = area->LocalToWorld(Vec2d(0.2, -0.3)) * -1.0;
    const double antipodeBefore = core->PlanetHeight(antipode, 1.0);
    const double middleBefore = Ground(0.0, 0.0);
    const double ground = MeanGround();

    std::string reason;
    ASSERT_TRUE(ScatterfallImport::Terrain(area, dem, reason)) << reason;
    EXPECT_TRUE(reason.empty());
    ASSERT_TRUE(IsLeafMasked(Height()));
    ASSERT_NE(HeightNode(), nullptr);
    EXPECT_EQ(HeightNode()->ObjectID(), 0x10018u);
    EXPECT_EQ(HeightTree()->Name(), "Imported Terrain Height Texture");
    EXPECT_EQ(HeightTree()->GetLeaf(0)->Name(), "Terrain Height Map");
    // 0 to 100 over a square of 1000: half the mean side over the range.
    EXPECT_NEAR(Input(2), 5.0, 1e-9);
    EXPECT_NEAR(Input(3), ground, 1e-6) << "the lowest point sits at the ground it replaces";
    EXPECT_EQ(*area->GetCurve(0), HelperObject::MakeSFHeavyCurve());

    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_NEAR(Ground(outside[k].x, outside[k].y), before[k], 1e-9) << "outside point " << k;
    EXPECT_NEAR(core->PlanetHeight(antipode, 1.0), antipodeBefore, 1e-9) << "the antipode keeps its ground";
    const double middle = Ground(0.0, 0.0);
    EXPECT_GT(std::abs(middle - middleBefore), 1.0);
    // Inside, the ground is the data: between its lowest and highest point.
    for (const Vec2d p : {Vec2d(0.0, 0.0), Vec2d(0.5, -0.3), Vec2d(-0.7, 0.7)})
    {
        EXPECT_GE(Ground(p.x, p.y), ground - 1e-6) << p.x << ", " << p.y;
        EXPECT_LE(Ground(p.x, p.y), ground + 500.0 + 1e-6) << p.x << ", " << p.y;
    }

    // The planet keeps it: saved and read back, the ground is the same.
    const std::string bytes = Saved();
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    ASSERT_EQ(core->LoadTheFile(s), 1) << core->FileError();
    for (Plugged* p : core->WorldObjects())
        if (auto* h = dynamic_cast<HelperObject*>(p))
            area = h;
    EXPECT_NEAR(Ground(0.0, 0.0), middle, 1e-6);
    EXPECT_EQ(Saved(), bytes);
}

TEST_F(ScatterfallImportWorld, FlatDataKeepsAScaleOfOneAndSitsOnTheGround)
{
    const std::string dem = folder.Write("flat.dem", Dem3x3(7, 7));
    const double ground = MeanGround();
    std::string reason;
    ASSERT_TRUE(ScatterfallImport::Terrain(area, dem, reason)) << reason;
    EXPECT_DOUBLE_EQ(Input(2), 1.0);
    EXPECT_NEAR(Input(3), ground - 7.0, 1e-6);
}

TEST_F(ScatterfallImportWorld, AFileTheReaderRefusesLeavesTheWorldAsItWasAndSaysWhy)
{
    const std::string good = Dem3x3(0, 100);
    const std::string cut = folder.Write("cut.dem", good.substr(0, 1100));
    const std::string notThere = folder.File("missing.dem");
    const std::string before = Saved();
    std::string reason;
    EXPECT_FALSE(ScatterfallImport::Terrain(area, cut, reason));
    EXPECT_NE(reason.find("damaged"), std::string::npos) << reason;
    EXPECT_EQ(Saved(), before);
    // Not found anywhere, and the locate dialog not answered: no reason.
    EXPECT_FALSE(ScatterfallImport::Terrain(area, notThere, reason));
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(IsLeafMasked(Height()));
}

TEST_F(ScatterfallImportWorld, RepeatedImportsReuseTheMaskAndLayerAndConnectTheNewestTrees)
{
    const std::string dem = folder.Write("hill.dem", Dem3x3(0, 100));
    Bitmap image(4, 4, 3, 0);
    for (int k = 0; k < 16; ++k)
        image.GetData()[k * image.GetPixelStride() + 2] = 255;
    ASSERT_TRUE(SaveBitmap(folder.File("paint.png"), image, ImageSettings(), true));
    Material* planetMaterial = core->PlanetObject()->GetMaterial();
    const auto colourAt = [this](double u, double v) {
        FunContext ctx = *core->BaseFunContext();
        ctx.position = area->LocalToWorld(Vec2d(u, v));
        return core->PlanetObject()->GetMaterial()->SurfaceColour(&ctx);
    };
    const Color outsideBefore = colourAt(1.5, 0.2);
    std::string reason;
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_TRUE(ScatterfallImport::Terrain(area, dem, reason)) << reason;
        ASSERT_TRUE(ScatterfallImport::Texture(area, folder.File("paint.png")));
        const MUITexture* newest = nullptr;
        for (Plugged* p : core->WorldObjects())
            if (p->ObjectID() == MUITexture::ID && p->Name() == "Imported Terrain Height Texture")
                newest = dynamic_cast<MUITexture*>(p);
        EXPECT_EQ(HeightTree(), newest) << "round " << round;
    }
    // Inside, the planet shows the picture's own colour; outside, what it had.
    const Color inside = colourAt(0.1, -0.2);
    EXPECT_NEAR(inside.r, 0.0, ByteRounding);
    EXPECT_NEAR(inside.g, 0.0, ByteRounding);
    EXPECT_NEAR(inside.b, 1.0, ByteRounding);
    const Color outside = colourAt(1.5, 0.2);
    EXPECT_DOUBLE_EQ(outside.r, outsideBefore.r);
    EXPECT_DOUBLE_EQ(outside.b, outsideBefore.b);
    EXPECT_EQ(Count(LeafFunctionIds::MaskBlend), 1);
    EXPECT_EQ(Count(MaskedMaterialLayer::ID), 1);
    EXPECT_EQ(Count(0x40006), 2 + 1) << "a material tree per texture import beside the planet's";
    const Param* unmasked = Height()->GetFunction()->GetParam(0);
    EXPECT_FALSE(IsLeafMasked(unmasked));

    auto* layer = dynamic_cast<MaskedMaterialLayer*>(FindMaskedMaterialLayer(core->PlanetObject(), area));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(core->PlanetObject()->GetMaterial(), layer);
    EXPECT_EQ(layer->GetSubPlug(MaskedMaterialLayer::BelowSlot), planetMaterial);
    auto* material = dynamic_cast<MUIMaterial*>(layer->GetSubPlug(MaskedMaterialLayer::LayerSlot));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Name(), "Imported Terrain Texture Map Material");
    Material* leafMaterial = material->GetMaterial(0);
    EXPECT_EQ(leafMaterial->Name(), "Terrain Texture Map Leaf");
    auto* tree = dynamic_cast<MUITexture*>(leafMaterial->GetParam(0)->GetFunction());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Name(), "Imported Terrain Texture Map Texture");
    auto* leaf = dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(0));
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->Name(), "Terrain Texture Map");
    EXPECT_EQ(leaf->GetCoordinates()->ObjectID(), LeafFunctionIds::ScatterfallCoordinates);
    EXPECT_EQ(leaf->GetCoordinates()->GetSubPlug(0), area);
    ASSERT_EQ(leaf->GetFractal()->ObjectID(), 0x1000cu);
    EXPECT_EQ(leaf->GetFractal()->GetParam(1)->GetString(core->BaseFunContext()), folder.File("paint.png"));
}

// The data is laid over the area, not read at one point: a round hill in
// the DEM is a hill on the ground, and a picture red in its west half and
// blue in its east half paints both colours.
TEST_F(ScatterfallImportWorld, TheDataVariesAcrossTheAreaAsInTheFile)
{
    // Nine profiles of nine elevations, 400 in the middle falling to 80 at
    // the corners: wide enough that the points read lie clear of the edge cells.
    std::vector<DemProfile> profiles;
    for (int p = 0; p < 9; ++p)
    {
        DemProfile profile{-324000.0 + 3.0 * p, 165600.0, {}};
        for (int i = 0; i < 9; ++i)
            profile.elevations.push_back(400 - 10 * ((p - 4) * (p - 4) + (i - 4) * (i - 4)));
        profiles.push_back(profile);
    }
    const std::string dem = folder.Write("hill.dem", UsgsDem(Corners, profiles, true));
    std::string reason;
    ASSERT_TRUE(ScatterfallImport::Terrain(area, dem, reason)) << reason;
    // Each flank point lies at least 28 below the middle in the data, at
    // 500 / 320 m a unit.
    const double top = Ground(0.0, 0.0);
    for (const Vec2d p : {Vec2d(0.5, 0.0), Vec2d(-0.5, 0.0), Vec2d(0.0, 0.5), Vec2d(0.0, -0.5)})
        EXPECT_GT(top - Ground(p.x, p.y), 30.0) << p.x << ", " << p.y;
    EXPECT_GT(Ground(0.25, 0.0) - Ground(0.5, 0.0), 50.0) << "the flank falls away from the top";

    Bitmap image(4, 4, 3, 0);
    for (int k = 0; k < 16; ++k)
        image.GetData()[k * image.GetPixelStride() + (k % 4 < 2 ? 0 : 2)] = 255;
    ASSERT_TRUE(SaveBitmap(folder.File("halves.png"), image, ImageSettings(), true));
    ASSERT_TRUE(ScatterfallImport::Texture(area, folder.File("halves.png")));
    const auto colourAt = [this](double u, double v) {
        FunContext ctx = *core->BaseFunContext();
        ctx.position = area->LocalToWorld(Vec2d(u, v));
        return core->PlanetObject()->GetMaterial()->SurfaceColour(&ctx);
    };
    const Color red = colourAt(-0.6, 0.3);
    const Color blue = colourAt(0.6, -0.3);
    EXPECT_NEAR(red.r, 1.0, ByteRounding);
    EXPECT_NEAR(red.b, 0.0, ByteRounding);
    EXPECT_NEAR(blue.r, 0.0, ByteRounding);
    EXPECT_NEAR(blue.b, 1.0, ByteRounding);
}

// Every kind of height file the readers take: the data's range spans half
// the area's side.
TEST_F(ScatterfallImportWorld, SdtsTransfersAndGreyImagesImportLikeDems)
{
    for (const auto& [name, bytes] : ElevationFixtures::SdtsTransfer(3, 3, {10, 20, 30, 20, 50, 20, 30, 20, 10}))
        folder.Write(name, bytes);
    const std::string pgm = folder.Write("ramp.pgm", "P2\n3 2\n255\n0 51 102\n153 204 255\n");
    // Binary, as the exporters write PGM.
    const std::string binaryPgm = folder.Write("ramp5.pgm", std::string("P5\n3 2\n255\n\x00\x33\x66\x99\xcc\xff", 17));
    struct Case
    {
        std::string file;
        double scale;
    };
    const Case cases[] = {
        {folder.File("TESTCATD.DDF"), HalfSide / 40.0}, {pgm, HalfSide / 1.0}, {binaryPgm, HalfSide / 1.0}};
    for (const Case& c : cases)
    {
        std::string reason;
        ASSERT_TRUE(ScatterfallImport::Terrain(area, c.file, reason)) << c.file << ": " << reason;
        EXPECT_NEAR(Input(2), c.scale, 1e-6 * c.scale) << c.file;
    }
}

// Every height file lies with its north towards the area's +v and its east
// towards +u: a DEM (profiles west to east, each from the south), an SDTS
// transfer and a picture (both stored from the north-west), each a ramp of
// five columns and four rows.
TEST_F(ScatterfallImportWorld, HeightFilesLieNorthUpAndEastRight)
{
    const auto demRamp = [](int perEast, int perNorth) {
        std::vector<DemProfile> profiles;
        for (int p = 0; p < 5; ++p)
        {
            profiles.push_back({-324000.0 + 3.0 * p, 165600.0, {}});
            for (int i = 0; i < 4; ++i)
                profiles.back().elevations.push_back(perEast * p + perNorth * i);
        }
        return UsgsDem(Corners, profiles, true);
    };
    std::vector<int> sdtsNorth;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            sdtsNorth.push_back(100 * (3 - row));
    for (const auto& [name, bytes] : ElevationFixtures::SdtsTransfer(4, 5, sdtsNorth))
        folder.Write(name, bytes);
    struct Case
    {
        std::string file;
        Vec2d rising;
    };
    const Case cases[] = {
        {folder.Write("north.dem", demRamp(0, 100)), Vec2d(0.0, 1.0)},
        {folder.Write("east.dem", demRamp(100, 0)), Vec2d(1.0, 0.0)},
        {folder.File("TESTCATD.DDF"), Vec2d(0.0, 1.0)},
        {folder.Write("north.pgm", "P2\n5 4\n255\n255 255 255 255 255\n170 170 170 170 170\n85 85 85 85 85\n0 0 0 0 0\n"),
         Vec2d(0.0, 1.0)},
    };
    // Read near the middle: the cubic sampler fades towards the grid's edges.
    const auto rise = [this](const Vec2d& to) { return Ground(to.x, to.y) - Ground(-to.x, -to.y); };
    for (const Case& c : cases)
    {
        std::string reason;
        ASSERT_TRUE(ScatterfallImport::Terrain(area, c.file, reason)) << c.file << ": " << reason;
        const Vec2d ahead = c.rising * 0.2;
        const double along = rise(ahead);
        EXPECT_GT(along, 50.0) << c.file;
        EXPECT_LT(std::fabs(rise(Vec2d(ahead.y, ahead.x))), 0.1 * along) << c.file;
    }
}
