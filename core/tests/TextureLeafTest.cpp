// Texture leaves: where new leaves go, their parts (fractal, distortion,
// coordinates, output control), converted leaves and copies.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TextureTestSupport.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Noise.h"
#include "VornCore/Plugin.h"
#include "VornCore/Param.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/ImageFiles.h"

namespace
{
// Drives single leaves inside the core that the base fixture starts, and compares what a leaf
// answers with what its parts answer when asked directly. A point travels from the context through
// the leaf's coordinates, shifted by the distortion if there is one, into the fractal, which gives
// the raw value. A value leaf hands that on unchanged, while a colour leaf and the share used by
// blends pass it through the output control. Parts are swapped through setters and sub-plug slots,
// and the links between them are checked again after a change.
constexpr unsigned Monofractal = 0x180001;

class TextureLeafTest : public TextureTest
{
protected:
    // PlaceNewLeaf picks the list from the core's state at the moment of the call: the library
    // save list inside a StartLibrarySave and EndLibrarySave bracket, the world's leaves outside
    // it.
    MUITextureLeaf* NewWorldLeaf()
    {
        auto* leaf = new MUITextureLeaf();
        MUITextureFunction::PlaceNewLeaf(leaf);
        return leaf;
    }
    // Works on a copy, because the base context belongs to the core and moving its point would
    // change later evaluations. Fields other than the position keep their base values.
    FunContext At(const Vec3d& p)
    {
        FunContext at = *Ctx();
        at.position = p;
        return at;
    }
};
} // namespace

TEST_F(TextureLeafTest, NewLeavesJoinTheWorldListOrTheLibrarySaveList)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    EXPECT_TRUE(core->IsWorldObject(leaf));
    EXPECT_EQ(core->TextureLeaves().Count(), 1);

    core->StartLibrarySave();
    MUITextureLeaf* saved = NewWorldLeaf();
    // Clone obeys the bracket too: the original is a world leaf, yet its copy lands in the save
    // list, second because it was made second.
    MUITextureLeaf* copy = leaf->Clone();
    core->EndLibrarySave();
    EXPECT_FALSE(core->IsWorldObject(saved));
    EXPECT_EQ(core->LibrarySaveLeaves(), (std::vector<Plugged*>{saved, copy}));
    EXPECT_TRUE(core->LibrarySaveObjects().empty());
    EXPECT_EQ(core->TextureLeaves().Count(), 1);
    for (Plugged* p : core->LibrarySaveLeaves())
        delete p;
    // The list outlives the bracket, so without this the core would keep two pointers to deleted
    // leaves.
    core->LibrarySaveLeaves().clear();

    EXPECT_EQ(core->Delete(leaf), 1);
    EXPECT_EQ(core->TextureLeaves().Count(), 0);
}

TEST_F(TextureLeafTest, CoordinatesAreNeverMissingAndTakeTheBlendCodesAsNames)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    ASSERT_NE(leaf->GetCoordinates(), nullptr);
    EXPECT_EQ(leaf->GetCoordinates()->ObjectID(), LeafFunctionIds::PlanetCoordinates);
    // Pairs of the id asked for and the id expected. The rows run on one leaf, so the last one
    // also shows the way back to planet coordinates after the unknown id has ended at Scatterfall.
    const std::pair<unsigned, unsigned> cases[] = {
        {9, LeafFunctionIds::AltitudeCoordinates},
        {10, LeafFunctionIds::SlopeCoordinates},
        {LeafFunctionIds::ScatterfallCoordinates, LeafFunctionIds::ScatterfallCoordinates},
        {0x7E57DEAD, LeafFunctionIds::ScatterfallCoordinates},
        {LeafFunctionIds::PlanetCoordinates, LeafFunctionIds::PlanetCoordinates},
    };
    for (const auto& [asked, want] : cases)
    {
        leaf->SetCoordinates(asked);
        ASSERT_NE(leaf->GetCoordinates(), nullptr);
        EXPECT_EQ(leaf->GetCoordinates()->ObjectID(), want) << "asked for " << asked;
    }
}

TEST_F(TextureLeafTest, KickStandListsFindThePartsByTheirUsageBits)
{
    // The flags are compared as whole numbers, so a surplus bit fails as well as a missing one:
    // planet coordinates must give exactly 0x23, slope coordinates 0x3 and the driver fractal 0xC.
    const std::pair<unsigned, int> flags[] = {
        {LeafFunctionIds::PlanetCoordinates, 0x1 | 0x2 | 0x20},
        {LeafFunctionIds::AltitudeCoordinates, 0x1 | 0x2 | 0x20},
        {LeafFunctionIds::SlopeCoordinates, 0x1 | 0x2},
        {LeafFunctionIds::ScatterfallCoordinates, 0x2},
        {LeafFunctionIds::DriverFractal, 0x4 | 0x8},
    };
    for (const auto& [id, want] : flags)
    {
        // The created object is placed in no list here, so the unique_ptr owns it and deletes it
        // at the end of the turn.
        std::unique_ptr<Plugged> made(core->Registry().Create(id));
        // A cast of null gives null, so the check below catches both an id that creates nothing
        // and one that creates something other than a function.
        auto* f = dynamic_cast<Function*>(made.get());
        ASSERT_NE(f, nullptr) << std::hex << id;
        EXPECT_EQ(f->UsageFlags(), want) << std::hex << id;
        EXPECT_EQ(core->Registry().GetByID(id)->ObjectType(), OT_FUNCTION);
    }
    // The node creation box lists every function under its category.
    for (unsigned id : {0x18u, 0x1Au, 1u, 2u, 5u, 8u, 9u, 10u, 19u, 20u, 23u, 0x1Eu, 0x70001u, 0x70009u, 0x7000Au})
    {
        std::unique_ptr<Plugged> made(core->Registry().Create(id));
        auto* f = dynamic_cast<Function*>(made.get());
        ASSERT_NE(f, nullptr) << std::hex << id;
        EXPECT_FALSE(f->Category().empty()) << std::hex << id;
    }
}

TEST_F(TextureLeafTest, FractalFollowsTheCoordinatesAndKeepsItsBasisWhenReplaced)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    FunContext at = At(Vec3d(1.0e4, 2.0e4, 3.0e4));
    EXPECT_DOUBLE_EQ(ValueOf(*leaf, &at), 0.0) << "no fractal: a value leaf gives nothing";

    leaf->SetFractal(LeafFunctionIds::DriverFractal);
    Function* fractal = leaf->GetFractal();
    ASSERT_NE(fractal, nullptr);
    // SetFractal has already linked the new node's first input to the leaf's coordinates; nothing
    // else in the test makes that link.
    EXPECT_EQ(fractal->GetParam(0)->GetFunction(), leaf->GetCoordinates());
    auto* basis = core->Registry().Create(0x6000C);
    fractal->SetSubPlug(0, basis);

    // From here on the checks ask the leaf for its fractal again, since the local pointer refers
    // to the replaced node. The basis must be the very same object in the new node, not an equal
    // copy.
    leaf->SetFractal(Monofractal);
    ASSERT_NE(leaf->GetFractal(), nullptr);
    EXPECT_EQ(leaf->GetFractal()->ObjectID(), Monofractal);
    EXPECT_EQ(leaf->GetFractal()->GetSubPlug(0), basis) << "the basis is carried over";
    EXPECT_EQ(leaf->GetFractal()->GetParam(0)->GetFunction(), leaf->GetCoordinates());

    // This puts a different object in the coordinates slot. Unless the fractal's input is linked
    // anew, it would go on reading the object that was replaced.
    leaf->SetCoordinates(LeafFunctionIds::AltitudeCoordinates);
    EXPECT_EQ(leaf->GetFractal()->GetParam(0)->GetFunction(), leaf->GetCoordinates())
        << "new coordinates drive the fractal too";
    leaf->ClearFractal();
    EXPECT_EQ(leaf->GetFractal(), nullptr);
}

// A 2-D first input is driven only where it is a point offered to the
// Scatterfall areas (the image nodes); an operand or a crater's own position
// keeps its value.
TEST_F(TextureLeafTest, TheCoordinatesDriveATwoDimensionalFirstInputOnlyWhereItIsAnAreaPoint)
{
    struct Case
    {
        unsigned id;
        bool retypeFirstInput;
        // Whether the leaf's coordinates are expected to end up as the function of the node's
        // first input.
        bool driven;
    } const cases[] = {
        {0x1000c, false, true}, {0x10018, false, true}, {0x10003, true, false}, {0x10007, false, false}};
    for (const Case& c : cases)
    {
        MUITextureLeaf* leaf = NewWorldLeaf();
        leaf->SetFractal(c.id);
        Function* node = leaf->GetFractal();
        ASSERT_NE(node, nullptr) << std::hex << c.id;
        // The node with id 0x10003 does not start with a 2-D first input, so it is given one;
        // being 2-D is then shown not to be enough to be driven.
        if (c.retypeFirstInput)
            node->CreateDefaultParameter(0, PT_VEC2D);
        ASSERT_NE(node->GetParam(0), nullptr) << std::hex << c.id;
        ASSERT_EQ(node->GetParam(0)->Type(), PT_VEC2D) << std::hex << c.id;
        // Makes the leaf link its parts once more. The link made by SetFractal dates from before
        // the input was retyped and would say nothing about the 2-D case.
        leaf->SetCoordinates(LeafFunctionIds::PlanetCoordinates);
        // Comparing two truth values lets one line check both outcomes: for 0x1000c the input must
        // hold the coordinates, for 0x10007 it must not.
        EXPECT_EQ(node->GetParam(0)->GetFunction() == leaf->GetCoordinates(), c.driven) << std::hex << c.id;
    }
}

// A 2-D input reads the first two coordinates.
TEST_F(TextureLeafTest, CoordinatesGiveATwoDimensionalInputTheirFirstTwoComponents)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    FunContext at = At(Vec3d(3.0, -4.0, 5.0));
    Vec2d point;
    // The type of the result picks the overload. From (3, -4, 5) the third component is dropped
    // and (3, -4) remains.
    leaf->GetCoordinates()->Eval(point, &at);
    EXPECT_EQ(point, Vec2d(3.0, -4.0));
}

TEST_F(TextureLeafTest, ValueIsTheFractalAtTheDistortedCoordinatesThroughTheOutputControl)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    leaf->SetFractal(LeafFunctionIds::DriverFractal);
    auto* control = dynamic_cast<OutputControl*>(leaf->GetOutputControl());
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->NumCurves(), 1);
    ASSERT_EQ(control->NumGradients(), 1);
    FunContext at = At(Vec3d(3.0e4, -1.0e4, 5.0e4));
    double raw = 0.0;
    // Asking the fractal directly still goes through the leaf's coordinates, because they drive
    // its first input. With no distortion set this must equal RawValue.
    leaf->GetFractal()->Eval(raw, &at);
    EXPECT_DOUBLE_EQ(leaf->RawValue(&at), raw);
    EXPECT_DOUBLE_EQ(ValueOf(*leaf, &at), raw) << "a value leaf keeps its value";
    // For a value leaf AsShare does the mapping that the value itself skipped, so a blend gets a
    // position although the leaf answers the raw number.
    EXPECT_DOUBLE_EQ(OutputControl::AsShare(leaf, raw), control->MapValue(raw)) << "as a share it is a position";

    leaf->SetIsColor(true);
    Color c;
    leaf->Eval(c, &at);
    Color want;
    // Rebuilds the colour path by hand: the raw value becomes a position through MapValue, and the
    // gradient is read at that position.
    control->GetGradient(0)->GetColour(control->MapValue(raw), want);
    EXPECT_DOUBLE_EQ(c.r, want.r);
    EXPECT_DOUBLE_EQ(c.b, want.b);

    leaf->SetDistortion(LeafFunctionIds::DriverFractal);
    // Parameter 0 is the distortion amount. At 50000 it is as large as the point's largest
    // coordinate, so the shifted point cannot be mistaken for rounding.
    leaf->GetParam(0)->Set(5.0e4, Ctx());
    EXPECT_NE(leaf->RawValue(&at), raw) << "the distortion moves the point";
    leaf->ClearDistortion();
    // With the distortion gone the point reaches the fractal unmoved, so the first raw value
    // returns although the leaf is a colour leaf by now.
    EXPECT_DOUBLE_EQ(leaf->RawValue(&at), raw);
}

TEST_F(TextureLeafTest, AnUndefinedPointGivesADefinedValue)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    leaf->SetFractal(LeafFunctionIds::DriverFractal);
    leaf->SetDistortion(LeafFunctionIds::DriverFractal);
    // One coordinate is not a number and one is infinite, and both pass through the distortion as
    // well as the fractal. The test asks for a finite answer and pins no particular one.
    FunContext at = At(Vec3d(std::nan(""), 1.0, std::numeric_limits<double>::infinity()));
    const double v = ValueOf(*leaf, &at);
    EXPECT_TRUE(std::isfinite(v));
}

TEST_F(TextureLeafTest, ConvertedLeafGivesItsGeneralFunctionsValue)
{
    // FixedLeaf builds a leaf over a function that the fixture owns and deletes after the core has
    // shut down, so the function outlives the leaves that read it.
    MUITextureLeaf* leaf = FixedLeaf(0.75);
    EXPECT_FALSE(leaf->IsProcedural());
    EXPECT_EQ(leaf->GetOutputFunction(), leaf->GetGeneralFunction());
    EXPECT_DOUBLE_EQ(ValueOf(*leaf, Ctx()), 0.75);
    MUITextureLeaf* copy = leaf->Clone();
    EXPECT_NE(copy, leaf);
    EXPECT_FALSE(copy->IsProcedural());
    EXPECT_EQ(copy->GetGeneralFunction(), leaf->GetGeneralFunction()) << "the copy shares the general function";
    // Clears this leaf's link alone. The original then answers 0, while the copy still reads 0.75
    // from the function both had shared.
    leaf->ClearGeneralFunc();
    EXPECT_EQ(ValueOf(*leaf, Ctx()), 0.0);
    EXPECT_DOUBLE_EQ(ValueOf(*copy, Ctx()), 0.75);
}

TEST_F(TextureLeafTest, CopyOfAProceduralLeafHasItsOwnParts)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    leaf->SetFractal(LeafFunctionIds::DriverFractal);
    leaf->SetName("Rock Grain");
    // Moves the curve away from its default range, so the comparison below fails if the copy
    // merely gets a fresh curve.
    leaf->GetOutputControl()->GetCurve(0)->SetOutputRange(0.2, 0.4);
    MUITextureLeaf* copy = leaf->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Rock Grain");
    EXPECT_TRUE(core->TextureLeaves().Contains(copy));
    EXPECT_NE(copy->GetFractal(), leaf->GetFractal());
    // The copy's parts must point at each other. A link back to the original's coordinates would
    // give equal values now and dangle once the original is deleted.
    EXPECT_EQ(copy->GetFractal()->GetParam(0)->GetFunction(), copy->GetCoordinates());
    EXPECT_EQ(copy->GetOutputControl()->GetSubPlug(0), copy);
    EXPECT_EQ(*copy->GetOutputControl()->GetCurve(0), *leaf->GetOutputControl()->GetCurve(0));
    FunContext at = At(Vec3d(2.0e4, 7.0e3, -4.0e4));
    EXPECT_DOUBLE_EQ(ValueOf(*copy, &at), ValueOf(*leaf, &at));
    // Deleting the original first makes the evaluation below depend on nothing but the copy's own
    // parts.
    core->Delete(leaf);
    EXPECT_TRUE(std::isfinite(ValueOf(*copy, &at)));
}

TEST_F(TextureLeafTest, BlocksGiveWhatPointsGive)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    leaf->SetIsColor(true);
    leaf->SetFractal(Monofractal);
    leaf->SetDistortion(LeafFunctionIds::DriverFractal);
    constexpr int nx = 8, ny = 4;
    std::vector<FunContext> block(nx * ny, *Ctx());
    // Lays the points out row by row: k = 13 is column 5 of row 1, which gives the position
    // (6013000, 20000, 2500).
    for (int k = 0; k < nx * ny; ++k)
        block[static_cast<std::size_t>(k)].position = Vec3d(6.0e6 + 1.0e3 * k, 4.0e3 * (k % nx), 2.5e3 * (k / nx));
    // Switches one element off. The block call must skip it and leave it black while its
    // neighbours are still computed.
    block[5].evaluate = 0;
    std::vector<Color> colours(nx * ny);
    leaf->SIMDEval(colours.data(), block.data(), nx, ny);
    for (int k = 0; k < nx * ny; ++k)
    {
        // Starts black, so for the skipped element 5 the comparison is with black and not with a
        // point evaluation.
        Color c(0.0, 0.0, 0.0);
        if (k != 5)
            leaf->Eval(c, &block[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(colours[static_cast<std::size_t>(k)].r, c.r, 1e-9) << "element " << k;
        EXPECT_NEAR(colours[static_cast<std::size_t>(k)].g, c.g, 1e-9) << "element " << k;
    }
}

TEST_F(TextureLeafTest, SlotsRefuseObjectsOfTheWrongKind)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    MUITextureLeaf* other = NewWorldLeaf();
    Function* coordinates = leaf->GetCoordinates();
    // SetSubPlug answers 0 when it refuses an object. A leaf is itself a function, so being a
    // function cannot be the slot's only condition.
    EXPECT_EQ(leaf->SetSubPlug(MUITextureLeaf::SlotFractal, other), 0) << "a leaf is no part of a leaf";
    EXPECT_EQ(leaf->SetSubPlug(MUITextureLeaf::SlotOutput, coordinates), 0);
    // The same refusal by way of an id: asking for a leaf as fractal leaves the slot empty.
    leaf->SetFractal(MUITextureLeaf::ID);
    EXPECT_EQ(leaf->GetFractal(), nullptr);
    EXPECT_EQ(leaf->GetOutputControl()->SetSubPlug(0, coordinates), 0);
    std::unique_ptr<Plugged> evaluator(core->Registry().Create(LeafFunctionIds::LeafEvaluator));
    EXPECT_EQ(dynamic_cast<ParamObj*>(evaluator.get())->SetSubPlug(0, coordinates), 0);
    // The coordinates were offered to three other slots in between. A refused offer must not pull
    // an object out of the slot that holds it.
    EXPECT_EQ(leaf->GetCoordinates(), coordinates);
}

// A height leaf spans kilometres: the output control must not squeeze a
// value leaf into [0, 1], while blends and masks still read a position.
TEST_F(TextureLeafTest, ValueLeafKeepsItsRangeWhileSharesAndColoursUseThePosition)
{
    MUITextureLeaf* leaf = NewWorldLeaf();
    leaf->SetFractal(Monofractal);
    Function* fractal = leaf->GetFractal();
    ASSERT_NE(fractal, nullptr);
    // The fractal gets a basis only if it came without one.
    if (!fractal->GetSubPlug(0))
        fractal->SetSubPlug(0, core->Registry().Create(0x60003));
    Param* scale = fractal->GetParam(4);
    ASSERT_NE(scale, nullptr);
    // The parameter is reached by its index, so the name is checked first; a shifted list would
    // otherwise scale something else unnoticed.
    ASSERT_EQ(scale->GetName(), "Result Scale");
    scale->Set(30000.0, Ctx());
    fractal->Update(-1, Ctx());
    auto* control = dynamic_cast<OutputControl*>(leaf->GetOutputControl());
    ASSERT_NE(control, nullptr);

    constexpr int n = 64;
    std::vector<FunContext> block(n, *Ctx());
    double lo = 0.0;
    double hi = 0.0;
    for (int k = 0; k < n; ++k)
    {
        // The three factors differ so that the points scatter through a cube reaching 6.0e6 either
        // way. For k = 0 the point is (6.0e6, 0, 6.0e6).
        block[k].position = Vec3d(std::cos(0.37 * k), std::sin(0.91 * k), std::cos(1.3 * k)) * 6.0e6;
        const double v = ValueOf(*leaf, &block[k]);
        EXPECT_DOUBLE_EQ(v, leaf->RawValue(&block[k]));
        const double share = OutputControl::AsShare(leaf, v);
        EXPECT_DOUBLE_EQ(share, control->MapValue(v));
        EXPECT_TRUE(share >= 0.0 && share <= 1.0) << share;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Values squeezed into [0, 1] could spread by 1 at most, so a spread above 1000 shows that the
    // scale survived.
    EXPECT_GT(hi - lo, 1000.0) << "[" << lo << ", " << hi << "]";

    std::vector<double> simd(n, 0.0);
    std::vector<double> raw(n, 0.0);
    leaf->SIMDEval(simd.data(), block.data(), n, 1);
    leaf->RawBlock(raw.data(), block.data(), n, 1);
    // Compares without tolerance: for a value leaf SIMDEval and RawBlock must agree to the last
    // bit.
    EXPECT_EQ(simd, raw) << "the block path keeps the value too";

    leaf->SetIsColor(true);
    for (int k = 0; k < n; k += 7)
    {
        const double raw = leaf->RawValue(&block[k]);
        EXPECT_DOUBLE_EQ(ValueOf(*leaf, &block[k]), control->MapValue(raw)) << "a colour leaf reads its position";
        // A colour leaf's answer is already a position, so AsShare must hand it back as it is.
        // Mapping it a second time would shift it whenever the curve is not the identity.
        EXPECT_DOUBLE_EQ(OutputControl::AsShare(leaf, control->MapValue(raw)), control->MapValue(raw));
        Color c;
        leaf->Eval(c, &block[k]);
        Color want;
        control->GetGradient(0)->GetColour(control->MapValue(raw), want);
        EXPECT_DOUBLE_EQ(c.r, want.r);
        EXPECT_DOUBLE_EQ(c.g, want.g);
    }
}

// A colour leaf over an image shows the image's colours; a fractal without
// colours of its own goes through the output control's gradient.
TEST_F(TextureLeafTest, AColourLeafShowsTheColoursOfAFractalThatHasItsOwn)
{
    ScratchFolder folder;
    Bitmap red(4, 4, 3, 0);
    // Stepping by the pixel stride touches the first byte of each of the 16 pixels, which is the
    // red channel, and leaves the other channels alone.
    for (int k = 0; k < 16; ++k)
        red.GetData()[k * red.GetPixelStride()] = 230;
    const std::string path = folder.File("red.png");
    ASSERT_TRUE(SaveBitmap(path, red, ImageSettings(), true));

    MUITextureLeaf* leaf = NewWorldLeaf();
    leaf->SetIsColor(true);
    leaf->SetFractal(0x1000c);
    Function* image = leaf->GetFractal();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(leaf->HasOwnColours());
    // The picture laid over every point the test reads.
    image->GetParam(1)->Set(path, Ctx());
    // A size of 1.0e9 from a corner at -5.0e8 spans -5.0e8 to 5.0e8 on both axes, far beyond the
    // test points, whose x runs from 0 to 300 and y from 0 to -150.
    image->GetParam(2)->Set(Vec2d(1.0e9, 1.0e9), Ctx());
    image->GetParam(3)->Set(Vec2d(-5.0e8, -5.0e8), Ctx());
    image->Update(-1, Ctx());

    const Color expected(230.0 / 255.0, 0.0, 0.0);
    FunContext block[4];
    for (int k = 0; k < 4; ++k)
        block[k] = At(Vec3d(100.0 * k, -50.0 * k, 7.0));
    Color one;
    leaf->Eval(one, &block[1]);
    Color many[4];
    leaf->SIMDEval(many, block, 2, 2);
    // Takes the point call and the first and last elements of the 2 by 2 block, so both ways of
    // evaluating must show the picture.
    for (const Color& c : {one, many[0], many[3]})
    {
        EXPECT_NEAR(c.r, expected.r, 1e-6);
        EXPECT_NEAR(c.g, 0.0, 1e-6);
        EXPECT_NEAR(c.b, 0.0, 1e-6);
    }

    // Leaves the node nothing but the fractal bit. The leaf goes by the usage flags, so the same
    // image node now counts as having no colours of its own and is graded from its raw value.
    image->SetUsageFlags(UsageBits::Fractal);
    EXPECT_FALSE(leaf->HasOwnColours());
    leaf->Eval(one, &block[1]);
    const auto* control = dynamic_cast<OutputControl*>(leaf->GetOutputControl());
    ASSERT_NE(control, nullptr);
    const Color graded = control->Colour(control->MapValue(leaf->RawValue(&block[1])));
    EXPECT_NEAR(one.r, graded.r, 1e-9);
    EXPECT_NEAR(one.g, graded.g, 1e-9);
}
