/*
 * Rolls random textures from known seeds and checks the result against the rules that made it. The
 * fixture starts a core for each test, and its Roll helper seeds the shared generator before
 * building a tree, so a seed fixes the tree. Some tests check ranges, counts or structure over
 * many seeds. Others seed, take the expected draws by hand, seed again and run the randomizer,
 * which works only if both take their draws in the same order. Simple mode and the randomize scale
 * live outside the fixture, so they are saved in SetUp and put back in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TreeBytes.h"
#include "WorldMark.h"
#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/Curve.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/FunContext.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornUtil/Gradient.h"
#include "random/FractalTables.h"
#include "random/ParameterTextureInfo.h"
#include "random/RandomBasis.h"
#include "random/RandomSpread.h"
#include "random/TextureRandomizer.h"
#include "services/VornUserPreferences.h"

namespace
{
// Type ids as the registry's Create takes them and ObjectID returns them. The first five are
// fractals, Compound is a basis that holds two further bases, and SlopeBlend is the id of a blend
// function.
constexpr unsigned Mono = 0x180001;
constexpr unsigned Hetero = 0x180005;
constexpr unsigned Multi = 0x180009;
constexpr unsigned Mountain = 0x18001F;
constexpr unsigned NewMulti = 0x18001E;
constexpr unsigned Compound = 0x60010;
constexpr unsigned SlopeBlend = 10;
// Rolls per test where a random choice has to turn up at least once. Seeds count up from 1, so a
// pass or a failure repeats from run to run.
constexpr int Seeds = 40;

// A world with the fractal and function plug-ins (the fractals and the
// arithmetic blends come from them) and the default scene's planet.
class TextureRandomizerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core = VornInitialize();
        core->Initialize(nullptr);
        material = dynamic_cast<StandardMaterial*>(core->Create(StandardMaterial::ID));
        ASSERT_NE(material, nullptr);
        // The probe object sits in a temporary unique_ptr and is destroyed at the end of the
        // statement. Without the plug-in the later Create calls for fractals would have nothing to
        // make, so the test stops here.
        ASSERT_NE(std::unique_ptr<Plugged>(core->Registry().Create(Mono)), nullptr) << "the fractal plug-in is not loaded";
        simpleBefore = GlobalUserPreferences.randomizeMode;
        scaleBefore = GetRandomizeScale();
        // Tests start in full mode whatever the user preference was; those about simple mode
        // switch it on themselves. This must follow the line that saves the old value.
        SetSimpleMode(false);
    }
    void TearDown() override
    {
        // Both settings outlive the core. Left changed, they would alter the draws and sizes of
        // whichever test runs next in the same process.
        GlobalUserPreferences.randomizeMode = simpleBefore;
        SetRandomizeScale(scaleBefore);
        VornUninitialize(core);
    }

    static void SetSimpleMode(bool simple) { GlobalUserPreferences.randomizeMode = simple; }
    FunContext* Ctx() const { return core->BaseFunContext(); }

    // The three targets of a roll: a colour and a number from the material, and the planet's
    // height. They take different paths in the randomizer: colour leaves can go without a fractal,
    // and height leaves can get distortions and a Result Scale.
    Param* ColourParam() const { return material->GetParam(0); }
    Param* NumberParam() const { return material->GetParam(2); }
    Param* HeightParam() const { return core->PlanetObject()->GetParam(1); }

    // Seeds right before the roll, so nothing drawn earlier has an influence. A hint of -1 leaves
    // the number of leaves to chance, while a hint from 1 to 4 asks for that many. The tree stays
    // with the core: callers drop it through core->Delete or leave it to TearDown, and must not
    // delete it themselves. The null check is an EXPECT because gtest's ASSERT macros need a
    // function returning void.
    MUITexture* Roll(Param* param, long seed, int hint = -1, bool onPlanetBody = false)
    {
        ParameterTextureInfo info(param);
        info.SetOnPlanetBody(onPlanetBody);
        vornsrand48(seed);
        MUITexture* tree = TextureRandomizer(info).MakeRandomTexture(hint);
        EXPECT_NE(tree, nullptr);
        return tree;
    }

    // Borrowed pointers in tree order, good as long as the tree lives. A leaf of another type is
    // left out, so an index here can differ from the tree's own leaf index.
    static std::vector<MUITextureLeaf*> Leaves(const MUITexture& tree)
    {
        std::vector<MUITextureLeaf*> leaves;
        for (int k = 0; k < tree.GetNumLeafs(); ++k)
            if (auto* leaf = dynamic_cast<MUITextureLeaf*>(tree.GetLeaf(k)))
                leaves.push_back(leaf);
        return leaves;
    }
    // Gives 0 both for a missing blend and for a blend without a function, the same "nothing
    // there" value that IdOf uses.
    static unsigned BlendType(const MUITexture& tree, int i)
    {
        const Function* f = tree.GetBlend(i) != nullptr ? tree.GetBlend(i)->GetBlendFunction() : nullptr;
        return f != nullptr ? f->ObjectID() : 0;
    }
    static unsigned IdOf(const Plugged* p) { return p != nullptr ? p->ObjectID() : 0; }
    // The basis of a fractal or distortion sits in its sub-plug slot 0. A missing object and an
    // empty slot both give 0.
    static unsigned BasisOf(const ParamObj* f) { return f != nullptr ? IdOf(f->GetSubPlug(0)) : 0; }
    // Get and Put use the core's base context, so values are read and written under the same
    // conditions throughout a test.
    double Get(const ParamObj* f, int index) const { return f->GetParam(index)->GetDouble(Ctx()); }
    void Put(ParamObj* f, int index, double v) const { f->GetParam(index)->Set(v, Ctx()); }

    // Blend, leaf, fractal, basis and distortion types of a tree, in order.
    static std::vector<unsigned> Structure(const MUITexture& tree)
    {
        // One entry per blend, then five per leaf: a tree of one blend and two leaves gives 1 + 2
        // * 5 = 11 entries. Missing parts are entered as 0, so a part that appears or vanishes
        // changes the vector and does not merely shorten it.
        std::vector<unsigned> s;
        for (int i = 0; i < tree.GetNumBlends(); ++i)
            s.push_back(BlendType(tree, i));
        for (const MUITextureLeaf* leaf : Leaves(tree))
        {
            s.push_back(IdOf(leaf->GetFractal()));
            s.push_back(BasisOf(leaf->GetFractal()));
            s.push_back(IdOf(leaf->GetDistortion()));
            s.push_back(BasisOf(leaf->GetDistortion()));
            s.push_back(IdOf(leaf->GetCoordinates()));
        }
        return s;
    }

    Core* core = nullptr;
    StandardMaterial* material = nullptr;
    // These starting values count when SetUp stops at a failed ASSERT before saving: gtest still
    // runs TearDown, which then writes them back.
    bool simpleBefore = false;
    double scaleBefore = 60000.0;
};
} // namespace

// Looks up table cells through the four accessors. The factors are compared exactly, without
// tolerance, because they should come out of the tables as written and not be computed.
TEST(FractalTables, CellsDefaultsAndIndices)
{
    struct Cell
    {
        unsigned fractal, basis;
        double size, result, mean, spread;
    };
    const Cell cells[] = {
        {Mono, 0x60002, 1, 0.33, 0.35, 0.07},
        {Mono, 0x6000C, 2, 0.09, 0.33, 0.08},
        {Hetero, 0x6000A, 0.4, 0.6, 0.37, 0.06},
        {Multi, 0x60009, 0.5, 0.48, 0.95, 0.15},
        {Mountain, 0x6000D, 1.1, 0.16, 0.39, 0.075},
        {Mountain, 0x60009, 0.7, 0.32, 0.45, 0.11},
        {NewMulti, Compound, 0.53, 0.5, 1.5, 0.45},
        {NewMulti, 0x60009, 0.66, 0.35, 1.2, 0.7},
        // Unknown fractal, unknown basis, and basis ids given as the fractal:
        // rows 5 and 6 are no fractal rows; 0x6000A maps to row 4.
        {0x12345, 0x60002, 0.8, 0.2, 0.37, 0.07},
        {Mono, 0x12345, 0.8, 0.2, 0.37, 0.07},
        {0x60009, 0x60002, 0.8, 0.2, 0.37, 0.07},
        {Compound, 0x60002, 0.8, 0.2, 0.37, 0.07},
        {0x6000A, 0x60002, 0.5, 0.6, 1.5, 0.45},
    };
    for (const Cell& c : cells)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << c.fractal << " x " << c.basis);
        // An id that has no row or column yields the shared defaults 0.8, 0.2, 0.37 and 0.07, so
        // callers get usable numbers for an unknown type too.
        EXPECT_EQ(FeatureSizeFactor(c.fractal, c.basis), c.size);
        EXPECT_EQ(ResultScaleFactor(c.fractal, c.basis), c.result);
        EXPECT_EQ(RoughnessMean(c.fractal, c.basis), c.mean);
        EXPECT_EQ(RoughnessSpread(c.fractal, c.basis), c.spread);
    }

    // Rows and columns share one index function: a fractal id and a basis id can map to the same
    // number, as Mono and 0x60002 both give 0. Indices 5 and 6 belong to bases alone, and an
    // unknown id gives -1.
    const std::pair<unsigned, int> indices[] = {{Mono, 0},     {0x60002, 0}, {Hetero, 1},  {0x60003, 1},
                                                {Multi, 2},    {0x6000C, 2}, {Mountain, 3}, {0x6000D, 3},
                                                {NewMulti, 4}, {0x6000A, 4}, {0x60009, 5}, {Compound, 6},
                                                {0x18, -1},    {0, -1}};
    for (const auto& [type, index] : indices)
        EXPECT_EQ(FractalTableIndex(type), index) << std::hex << type;
    // The comparison goes element by element, so the order counts too. Reordering the list would
    // let the same draw pick another fractal type.
    EXPECT_EQ(RandomizableFractalTypes(), (std::array<unsigned, 5>{Mountain, NewMulti, Mono, Hetero, Multi}));
}

// Compares whole trees as byte strings, so a difference in a single parameter shows. Each seed is
// rolled twice in a row, which also proves that the first roll leaves nothing behind that changes
// the second.
TEST_F(TextureRandomizerTest, SameSeedGivesTheSameTreeAndSeedsDiffer)
{
    for (Param* param : {ColourParam(), NumberParam(), HeightParam()})
    {
        std::set<std::string> distinct;
        for (long seed = 1; seed <= 8; ++seed)
        {
            const std::string first = TreeBytes(Roll(param, seed));
            const std::string again = TreeBytes(Roll(param, seed));
            ASSERT_FALSE(first.empty());
            EXPECT_EQ(first, again) << "seed " << seed;
            distinct.insert(first);
        }
        // Eight seeds must give eight different strings; two equal trees would collapse into one
        // set entry.
        EXPECT_EQ(distinct.size(), 8u);
    }
}

// Checks the range of the main numbers of each leaf fractal. The expected centre comes from the
// cell for the leaf's own fractal and basis, so a lookup with the wrong pair shows up as a value
// out of range.
TEST_F(TextureRandomizerTest, LeafFractalsAreSizedFromTheScaleAndTheTables)
{
    SetRandomizeScale(60000.0);
    int fractals = 0;
    for (long seed = 1; seed <= Seeds; ++seed)
        for (MUITextureLeaf* leaf : Leaves(*Roll(HeightParam(), seed)))
        {
            const Function* f = leaf->GetFractal();
            ASSERT_NE(f, nullptr);
            ASSERT_NE(f->GetSubPlug(0), nullptr) << "every leaf fractal gets a basis";
            // Mono over 0x60002 has the factor 1, so l is 60000 and Largest Feature must lie
            // between 30000 and 90000. Its roughness mean of 0.35 and spread of 0.07 allow 0.28 to
            // 0.42.
            const double l = FeatureSizeFactor(f->ObjectID(), BasisOf(f)) * 60000.0;
            EXPECT_GE(Get(f, LargestFeatureParam), 0.5 * l - 1e-6);
            EXPECT_LE(Get(f, LargestFeatureParam), 1.5 * l * 1.000001);
            const double mean = RoughnessMean(f->ObjectID(), BasisOf(f));
            const double spread = RoughnessSpread(f->ObjectID(), BasisOf(f));
            EXPECT_GE(Get(f, RoughnessParam), mean - spread - 1e-9);
            EXPECT_LE(Get(f, RoughnessParam), mean + spread + 1e-9);
            EXPECT_GE(Get(f, OffsetParam), 0.0);
            EXPECT_LT(Get(f, OffsetParam), 1000.0);
            // A type without a gain uses that parameter number for something else or not at all,
            // hence the question first. Where it exists, 0.7 plus or minus 0.4 allows 0.3 to 1.1.
            if (HasGain(f->ObjectID()))
                EXPECT_NEAR(Get(f, GainParam), 0.7, 0.4 + 1e-9);
            ++fractals;
        }
    // Guards against loops that check nothing, and asks for more leaves than trees, so some rolls
    // must have blended several.
    EXPECT_GT(fractals, Seeds);
}

// Asks for four leaves and expects at most one blend, so simple mode overrides the hint. Its
// leaves also stay with four basis types and get no distortion, although they belong to the
// height, which can get one in full mode.
TEST_F(TextureRandomizerTest, SimpleModeKeepsTreesPlain)
{
    SetSimpleMode(true);
    const std::set<unsigned> simpleBases = {0x60002, 0x6000C, 0x6000D, 0x60003};
    // The lacunarity expected in simple mode, e + 0.5 or about 3.21828. It is a fixed number, not
    // a draw, so the tolerance covers rounding alone.
    const double raised = std::exp(1.0) - 0.5 + 1.0;
    for (long seed = 1; seed <= Seeds; ++seed)
    {
        const MUITexture* tree = Roll(HeightParam(), seed, 4);
        EXPECT_LE(tree->GetNumBlends(), 1);
        for (const MUITextureLeaf* leaf : Leaves(*tree))
        {
            const Function* f = leaf->GetFractal();
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(simpleBases.count(BasisOf(f)), 1u) << std::hex << BasisOf(f);
            // The index of the lacunarity depends on the fractal type, so it has to be asked for
            // by id.
            EXPECT_NEAR(Get(f, LacunarityParam(f->ObjectID())), raised, 1e-9);
            EXPECT_EQ(leaf->GetDistortion(), nullptr);
        }
    }
}

// A blend joins one more leaf to the tree, so a hint of n leaves means n - 1 blends and a hint of
// 1 gives none. The hint doubles as the seed here, which does not matter as the count is fixed.
TEST_F(TextureRandomizerTest, BlendCountFollowsTheHint)
{
    for (int hint = 1; hint <= 4; ++hint)
        EXPECT_EQ(Roll(NumberParam(), hint, hint)->GetNumBlends(), hint - 1);
    std::set<int> counts;
    for (long seed = 1; seed <= Seeds; ++seed)
        counts.insert(Roll(NumberParam(), seed)->GetNumBlends());
    // Without a hint the count is drawn. At least three different counts must show up over the
    // seeds.
    EXPECT_GT(counts.size(), 2u);
}

// The flag and the kind of parameter decide together. The same colour parameter gets slope blends
// once the flag is set, while the planet height gets none even with the flag set.
TEST_F(TextureRandomizerTest, SlopeBlendsOnlyForPlanetBodyMaterials)
{
    struct Case
    {
        const char* what;
        std::function<Param*()> param;
        bool onPlanetBody;
        bool slopes;
    };
    const Case cases[] = {
        {"texture editor", [this] { return ColourParam(); }, false, false},
        {"planet body material", [this] { return ColourParam(); }, true, true},
        {"planet height", [this] { return HeightParam(); }, true, false},
    };
    for (const Case& c : cases)
    {
        int slopes = 0;
        for (long seed = 1; seed <= Seeds; ++seed)
        {
            const MUITexture* tree = Roll(c.param(), seed, 4, c.onPlanetBody);
            // With a hint of 4 a tree has several blends, which gives the slope blend more than
            // one chance per seed. What counts is whether it appeared at all over the seeds, not
            // how often.
            for (int i = 0; i < tree->GetNumBlends(); ++i)
                slopes += BlendType(*tree, i) == SlopeBlend ? 1 : 0;
        }
        EXPECT_EQ(slopes > 0, c.slopes) << c.what;
    }
}

// A procedural blend mixes by a texture leaf of its own, the driver, which is not among the tree's
// leaves and so has to be reached through the blend. Blends of other classes are passed over.
TEST_F(TextureRandomizerTest, ProceduralBlendsGetARandomDriverLeaf)
{
    int drivers = 0;
    for (long seed = 1; seed <= Seeds; ++seed)
    {
        const MUITexture* tree = Roll(NumberParam(), seed, 4);
        for (int i = 0; i < tree->GetNumBlends(); ++i)
            if (const auto* blend = dynamic_cast<const ProceduralTexBlend*>(tree->GetBlend(i)))
            {
                const MUITextureLeaf* driver = blend->GetTree();
                ASSERT_NE(driver, nullptr);
                ASSERT_NE(driver->GetFractal(), nullptr);
                EXPECT_EQ(driver->GetFractal()->ObjectID(), LeafFunctionIds::DriverFractal);
                // Parameter 1 of the driver fractal is its size, drawn within half the scale:
                // 30000 to 90000 at 60000. The test sets no scale itself and relies on 60000 being
                // in force.
                EXPECT_NEAR(Get(driver->GetFractal(), 1), 60000.0, 30000.0 + 1e-6);
                ++drivers;
            }
    }
    EXPECT_GT(drivers, 0);
}

// A colour leaf comes out in one of two forms. Without a fractal it reads slope coordinates
// through a curve turned upside down; with one, its curves take an input range of -1 to 1.
TEST_F(TextureRandomizerTest, ColourLeavesWithoutFractalUseSlopeCoordinatesAndAnInvertedCurve)
{
    MUITextureLeaf fresh;
    // A copy of the curves an untouched leaf starts with, the baseline from which the expected
    // inverted curves are built.
    const CurveHolder plainCurves = *fresh.GetOutputControl()->GetCurve(0);
    int plain = 0;
    int fractal = 0;
    for (long seed = 1; seed <= Seeds; ++seed)
        for (MUITextureLeaf* leaf : Leaves(*Roll(ColourParam(), seed)))
        {
            ParamObj* control = leaf->GetOutputControl();
            const Gradient& gradient = *control->GetGradient(0);
            const CurveHolder& curves = *control->GetCurve(0);
            double lo = 0.0, hi = 0.0;
            curves.GetInputRange(lo, hi);
            Color start, end;
            gradient.GetColour(0.0, start);
            gradient.GetColour(1.0, end);
            // The default gradient runs from black to white. A random one may share one of these
            // ends by chance, so the check fails only when both match.
            EXPECT_FALSE(start == Color(0, 0, 0) && end == Color(1, 1, 1)) << "a random gradient replaces the default";
            if (leaf->GetFractal() == nullptr)
            {
                ++plain;
                EXPECT_EQ(IdOf(leaf->GetCoordinates()), LeafFunctionIds::SlopeCoordinates);
                // Works on a copy, because inverting plainCurves itself would flip the baseline
                // back and forth from leaf to leaf. Curve 1 alone is inverted; the others must
                // still equal the default.
                CurveHolder inverted = plainCurves;
                inverted.GetCurve(1)->InvertVertical();
                EXPECT_EQ(curves, inverted);
            }
            else
            {
                ++fractal;
                EXPECT_EQ(lo, -1.0);
                EXPECT_EQ(hi, 1.0);
            }
        }
    // Both forms must have been met, otherwise one of the branches above would have gone
    // unchecked.
    EXPECT_GT(plain, 0);
    EXPECT_GT(fractal, 0);
}

// Draws bases for a bare fractal without a tree around it. When the basis is the compound one,
// both of its slots must be filled, and with something other than another compound, so the nesting
// ends there.
TEST_F(TextureRandomizerTest, CompoundBasesHoldNoCompoundBases)
{
    int compounds = 0;
    for (long seed = 1; seed <= 200; ++seed)
    {
        // Registry().Create hands the object to the caller, hence the unique_ptr, whereas
        // core->Create makes a world object that belongs to the core.
        const std::unique_ptr<Function> owned(dynamic_cast<Function*>(core->Registry().Create(Mono)));
        Function* f = owned.get();
        ASSERT_NE(f, nullptr);
        vornsrand48(seed);
        ReplaceBasisFunctions(f, 3);
        const ParamObj* basis = dynamic_cast<const ParamObj*>(f->GetSubPlug(0));
        ASSERT_NE(basis, nullptr);
        if (basis->ObjectID() == Compound)
        {
            ++compounds;
            for (int slot = 0; slot < 2; ++slot)
            {
                EXPECT_NE(IdOf(basis->GetSubPlug(slot)), 0u);
                EXPECT_NE(IdOf(basis->GetSubPlug(slot)), Compound);
            }
            EXPECT_NEAR(Get(basis, 0), 1.0, 0.5000006);
            EXPECT_NEAR(Get(basis, 1), 1.0, 0.5);
        }
        EXPECT_FALSE(core->IsWorldObject(basis)) << "the fractal's slot owns its basis";
    }
    EXPECT_GT(compounds, 0);
}

// Alters each tree ten times in a row so that small steps add up, then compares the structure with
// the one before. Altering may move numbers but must not swap, add or drop blends, fractals,
// bases, distortions or coordinates.
TEST_F(TextureRandomizerTest, AlteringKeepsTheStructureAndDistortionSizesInOrder)
{
    int distortions = 0;
    for (Param* param : {ColourParam(), HeightParam()})
        for (long seed = 1; seed <= 12; ++seed)
        {
            MUITexture* tree = Roll(param, seed, 4);
            const std::vector<unsigned> before = Structure(*tree);
            const TextureRandomizer randomizer{ParameterTextureInfo(param)};
            for (int round = 0; round < 10; ++round)
            {
                // The randomizer is const, so a copy does the altering. The generator is not
                // seeded again between rounds: each round goes on with new draws, and the sequence
                // still repeats because Roll seeded it.
                TextureRandomizer(randomizer).AlterTexture(tree);
                for (const MUITextureLeaf* leaf : Leaves(*tree))
                {
                    if (const Function* f = leaf->GetFractal())
                        EXPECT_GE(Get(f, LargestFeatureParam), 0.0);
                    if (const Function* d = leaf->GetDistortion())
                    {
                        ++distortions;
                        EXPECT_GE(Get(d, SmallestFeatureParam), 0.0);
                        // Both sizes are drawn anew, so without a clamp the smallest feature could
                        // end up above the largest.
                        EXPECT_LE(Get(d, SmallestFeatureParam), Get(d, LargestFeatureParam));
                    }
                }
            }
            EXPECT_EQ(Structure(*tree), before) << "seed " << seed;
        }
    EXPECT_GT(distortions, 0) << "terrain leaves get distortions now and then";
}

// For a colour leaf the gradient carries the variation. Its start colour must change while the
// curves stay equal to the copy taken before.
TEST_F(TextureRandomizerTest, AlteringTheColourJittersTheGradientOnly)
{
    for (long seed = 1; seed <= 6; ++seed)
    {
        MUITexture* tree = Roll(ColourParam(), seed);
        MUITextureLeaf* leaf = Leaves(*tree).front();
        ParamObj* control = leaf->GetOutputControl();
        // A copy, not a reference: AlterLeaf works on the control in place, and a reference would
        // compare the curves with themselves.
        const CurveHolder curves = *control->GetCurve(0);
        Color before;
        control->GetGradient(0)->GetColour(0.0, before);
        TextureRandomizer(ParameterTextureInfo(ColourParam())).AlterLeaf(leaf);
        Color after;
        control->GetGradient(0)->GetColour(0.0, after);
        EXPECT_FALSE(after == before);
        EXPECT_EQ(*control->GetCurve(0), curves);
    }
}

// A roughness within mean plus or minus spread is kept to the last bit, while one outside is
// brought back into the band. For this pair the band is 0.35 to 0.55, so 0.36 stays and 0.35 -
// 1e-9 has to move.
TEST_F(TextureRandomizerTest, RoughnessInsideItsBandStaysOutsideIsPulledIn)
{
    // FMountainFrac over 0x60002: mean 0.45, spread 0.1.
    const std::unique_ptr<Function> owned(dynamic_cast<Function*>(core->Registry().Create(Mountain)));
    Function* f = owned.get();
    ASSERT_NE(f, nullptr);
    TextureRandomizer randomizer{ParameterTextureInfo(NumberParam())};
    // The band is looked up by fractal and basis. With slot 0 still empty there is no pair to look
    // up, so even a value far off is left alone.
    Put(f, RoughnessParam, 0.1);
    randomizer.AlterRoughness(f);
    EXPECT_EQ(Get(f, RoughnessParam), 0.1) << "no basis, no band";
    f->SetSubPlug(0, core->Registry().Create(0x60002));
    const double cases[] = {0.36, 0.45, 0.5499, 0.1, 0.35 - 1e-9, 0.9, -4.0};
    for (long seed = 1; seed <= 5; ++seed)
        for (const double value : cases)
        {
            Put(f, RoughnessParam, value);
            // Seeded before each value, so the outcome does not depend on how many draws the
            // earlier values used up.
            vornsrand48(seed);
            randomizer.AlterRoughness(f);
            const double now = Get(f, RoughnessParam);
            if (value >= 0.35 && value <= 0.55)
                EXPECT_EQ(now, value);
            else
            {
                EXPECT_GE(now, 0.35) << value;
                EXPECT_LE(now, 0.55) << value;
            }
        }
}

// The opposite of the roughness rule: values inside the band move and stay inside, values outside
// are left as they are. The bands are -0.3 to 0.3 for Zero Offset and 0.3 to 1.1 for Gain, so
// -0.25 moves and -0.31 does not.
TEST_F(TextureRandomizerTest, ZeroOffsetAndGainMoveOnlyInsideTheirBands)
{
    TextureRandomizer randomizer{ParameterTextureInfo(NumberParam())};
    struct Case
    {
        unsigned fractal;
        double zeroOffset, gain;
        bool zeroMoves, gainMoves;
    };
    // Parameter 8 of a heterofractal is its lacunarity, of a monofractal
    // parameter 7: neither is touched.
    const Case cases[] = {
        {Multi, 0.1, 1.0, true, true},       {Multi, 0.5, 0.2, false, false},
        {Mountain, -0.25, 1.05, true, true},   {NewMulti, -0.31, 0.7, false, true},
        {Hetero, 0.0, 2.5, true, false},     {Mono, 2.0, 2.0, false, false},
    };
    for (long seed = 1; seed <= 5; ++seed)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(::testing::Message() << std::hex << c.fractal << std::dec << " seed " << seed);
            const std::unique_ptr<Function> owned(dynamic_cast<Function*>(core->Registry().Create(c.fractal)));
            Function* f = owned.get();
            ASSERT_NE(f, nullptr);
            f->SetSubPlug(0, core->Registry().Create(0x60003));
            Put(f, ZeroOffsetParam, c.zeroOffset);
            Put(f, GainParam, c.gain);
            vornsrand48(seed);
            randomizer.AlterZeroOffsetAndGain(f);
            const double zero = Get(f, ZeroOffsetParam);
            const double gain = Get(f, GainParam);
            // Exact comparison is meant here: a value that was not to be touched must come back
            // bit for bit.
            EXPECT_EQ(zero != c.zeroOffset, c.zeroMoves);
            EXPECT_EQ(gain != c.gain, c.gainMoves);
            if (c.zeroMoves)
                EXPECT_NEAR(zero, 0.0, 0.3);
            if (c.gainMoves)
                EXPECT_NEAR(gain, 0.7, 0.4 + 1e-12);
        }
}

// Result Scale is held between 0.02 L and 0.2 L only if it started strictly between them. With L =
// 1000 and a step of 30, a start of exactly 200 ends at 230, while a start just below 200 is
// stopped at 200.
TEST_F(TextureRandomizerTest, DistortionStrengthOnABandEdgeMovesFreely)
{
    constexpr double Largest = 1000.0;
    // What AlterDistortion draws for a seed: the new Largest Feature L and
    // the step added to the Result Scale.
    const auto drawsFor = [](long seed, double& l, double& step) {
        vornsrand48(seed);
        l = std::max(0.0, Largest + RandomSpread(4, 0.0, 0.5 * Largest));
        // The draw for Smallest Feature. Its value is not needed, but it has to be taken so that
        // the next call yields the step for Result Scale.
        RandomSpread(2, 0.0, 0.2 * l);
        step = RandomSpread(2, 0.0, 0.2 * l);
    };
    // The edge as a factor of L, the side the step must leave by, and
    // whether the band holds the value in.
    const struct
    {
        double start;
        double outward;
        bool held;
    } cases[] = {{0.2, 1.0, false}, {0.02, -1.0, false}, {0.2 - 1e-9, 1.0, true}, {0.02 + 1e-9, -1.0, true}};
    for (const auto& c : cases)
    {
        long seed = 1;
        double l = 0.0, step = 0.0;
        // Looks for the first seed whose step points out of the band. An inward step would not
        // tell a held value from a free one, and a step of zero is skipped as well.
        for (drawsFor(seed, l, step); step * c.outward <= 0.0; drawsFor(++seed, l, step))
            ;
        const std::unique_ptr<Function> owned(dynamic_cast<Function*>(core->Registry().Create(Hetero)));
        Function* d = owned.get();
        ASSERT_NE(d, nullptr);
        Put(d, LargestFeatureParam, Largest);
        Put(d, SmallestFeatureParam, 0.0);
        // The band is measured with the new Largest Feature, so the start value must be built from
        // the L that this seed is going to give, not from the 1000 set above.
        const double start = c.start * l;
        Put(d, ResultScaleParam, start);
        vornsrand48(seed);
        TextureRandomizer(ParameterTextureInfo(NumberParam())).AlterDistortion(d);
        EXPECT_EQ(Get(d, LargestFeatureParam), l);
        const double expected = c.held ? (c.outward > 0 ? 0.2 * l : 0.02 * l) : start + step;
        EXPECT_DOUBLE_EQ(Get(d, ResultScaleParam), expected) << "start " << c.start;
    }
}

// Altering must pass over leaves it has no rules for: one turned into a general function, and two
// whose fractal is the driver type. The bytes before and after have to match.
TEST_F(TextureRandomizerTest, ConvertedLeavesAndForeignFractalsComeThroughUnchanged)
{
    MUITexture* tree = Roll(NumberParam(), 3, 3);
    std::vector<MUITextureLeaf*> leaves = Leaves(*tree);
    ASSERT_EQ(leaves.size(), 3u);
    leaves[0]->SetGeneralFunction(dynamic_cast<Function*>(core->Create(Mono)));
    ASSERT_FALSE(leaves[0]->IsStackLeaf());
    ASSERT_TRUE(leaves[1]->IsStackLeaf());
    // The distortion is removed first, since it would be altered on its own account and change the
    // bytes whatever the fractal is.
    for (MUITextureLeaf* leaf : {leaves[1], leaves[2]})
    {
        leaf->ClearDistortion();
        leaf->SetFractal(LeafFunctionIds::DriverFractal);
    }
    const std::string before = TreeBytes(tree);
    const std::string general = TreeBytes(leaves[0]->GetGeneralFunction());
    vornsrand48(9);
    TextureRandomizer(ParameterTextureInfo(NumberParam())).AlterTexture(tree);
    EXPECT_EQ(TreeBytes(tree), before);
    EXPECT_EQ(TreeBytes(leaves[0]->GetGeneralFunction()), general);
    // A null tree has to be accepted; the test passes this point if the call simply returns.
    TextureRandomizer(ParameterTextureInfo(NumberParam())).AlterTexture(nullptr);
}

// Positive finite values are kept up to 1e50 and cut off there. Infinity is not cut but replaced
// by 60000, as are NaN, zero and negative values. The reduced scale follows what was kept: 60000
// gives 13000 and 1234.5 gives 267.475.
TEST_F(TextureRandomizerTest, RandomizeScaleIsClampedToAUsableRange)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> cases[] = {{1234.5, 1234.5}, {1e50, 1e50},  {1e51, 1e50}, {inf, 60000.0},
                                               {-inf, 60000.0},  {std::nan(""), 60000.0},    {-5.0, 60000.0},
                                               {0.0, 60000.0}};
    for (const auto& [given, kept] : cases)
    {
        SetRandomizeScale(given);
        EXPECT_EQ(GetRandomizeScale(), kept) << given;
        EXPECT_EQ(GetReducedRandomizeScale(), 0.21666666666666667 * kept) << given;
    }
}

// The scale is asked for as 1e60 and kept as 1e50. Rolling and three rounds of altering must
// neither push a height leaf's Largest Feature past 1e50 nor lead to infinity or NaN on
// evaluation.
TEST_F(TextureRandomizerTest, TexturesRolledAtTheLargestScaleEvaluateToNumbers)
{
    SetRandomizeScale(1e60);
    for (long seed = 1; seed <= 10; ++seed)
    {
        MUITexture* height = Roll(HeightParam(), seed, 4);
        MUITexture* colour = Roll(ColourParam(), seed, 4);
        for (int round = 0; round < 3; ++round)
        {
            TextureRandomizer(ParameterTextureInfo(HeightParam())).AlterTexture(height);
            TextureRandomizer(ParameterTextureInfo(ColourParam())).AlterTexture(colour);
        }
        for (const MUITextureLeaf* leaf : Leaves(*height))
            if (const Function* f = leaf->GetFractal())
                EXPECT_LE(Get(f, LargestFeatureParam), 1e50);
        // Two points far from the centre and the centre itself, where the position has length zero
        // and so no direction.
        for (const Vec3d& p : {Vec3d(6.4e6, 0.0, 0.0), Vec3d(1.0e3, -2.0e6, 5.5e6), Vec3d(0.0, 0.0, 0.0)})
        {
            // A copy of the base context, so that moving the position does not affect Get, Put or
            // later evaluations.
            FunContext at = *Ctx();
            at.position = p;
            double value = 0.0;
            height->Eval(value, &at);
            EXPECT_TRUE(std::isfinite(value)) << "seed " << seed;
            Color c;
            colour->Eval(c, &at);
            EXPECT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b)) << "seed " << seed;
        }
    }
}

// Gives the same leaves new contents eight times, first as ordinary and then as driver leaves. The
// count of world objects must stay where it was after the roll: the bases belong to their
// fractals' slots and must not pile up in the world.
TEST_F(TextureRandomizerTest, RerollingLeavesReplacesTheirBasesWithoutGrowingTheWorld)
{
    MUITexture* tree = Roll(HeightParam(), 5, 3);
    const int objects = core->WorldObjects().Count();
    TextureRandomizer randomizer{ParameterTextureInfo(HeightParam())};
    for (long seed = 1; seed <= 8; ++seed)
    {
        vornsrand48(seed);
        for (MUITextureLeaf* leaf : Leaves(*tree))
        {
            randomizer.RandomizeLeaf(leaf);
            randomizer.RandomizeDriverLeaf(leaf, true);
            const Plugged* basis = leaf->GetFractal()->GetSubPlug(0);
            ASSERT_NE(basis, nullptr);
            EXPECT_FALSE(core->IsWorldObject(basis));
        }
    }
    EXPECT_EQ(core->WorldObjects().Count(), objects);
}

// Each choice of a roll replayed from the draws its seed gives: the blend
// count, the blend type (with the Slope draw first for planet body
// materials), the colour leaf without fractal and the distorted terrain leaf.
// A moved bound or two swapped choices give another tree for some seed.
TEST_F(TextureRandomizerTest, ChoicesFollowTheirBoundsDrawByDraw)
{
    constexpr int Draws = 400;
    // Peeks at the first n draws of a seed and then seeds again, so the code that runs next meets
    // the same numbers.
    const auto draws = [](long seed, int n) {
        vornsrand48(seed);
        std::vector<double> r;
        for (int i = 0; i < n; ++i)
            r.push_back(vorndrand48());
        vornsrand48(seed);
        return r;
    };
    // The bounds are strict, so a draw of exactly 0.7 falls to the next type, 0x1000A. The shares
    // are 50, 20, 12.5, 12.5 and 5 percent.
    const auto plainType = [](double r) -> unsigned {
        return r < 0.5 ? 8 : r < 0.7 ? 30 : r < 0.825 ? 0x1000A : r < 0.95 ? 0x10009 : 0x10004;
    };
    // A tree with one leaf and no blends, made as a world object so that Trim can remove it.
    const auto freshTree = [this] {
        auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
        tree->AddFirstTexture();
        return tree;
    };
    // What a seed made goes again, so the world does not grow.
    const WorldMark start(*core);
    std::set<unsigned> typesMet;
    for (long seed = 1; seed <= Draws; ++seed)
    {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        // Drops what the previous seed made, so tree and leaf pointers must not be carried from
        // one pass into the next.
        start.Trim();
        std::vector<double> r = draws(seed, 1);
        // A draw of 0.85, for example, is not below 0.8 but is below 0.95 and gives two blends.
        const int blends = r[0] < 0.3 ? 0 : r[0] < 0.8 ? 1 : r[0] < 0.95 ? 2 : 3;
        ASSERT_EQ(TextureRandomizer(ParameterTextureInfo(NumberParam())).MakeRandomTexture(-1)->GetNumBlends(),
                  blends);

        r = draws(seed, 1);
        MUITexture* tree = freshTree();
        TextureRandomizer(ParameterTextureInfo(NumberParam())).AddRandomBlend(tree);
        ASSERT_EQ(BlendType(*tree, 0), plainType(r[0]));
        typesMet.insert(BlendType(*tree, 0));

        r = draws(seed, 2);
        tree = freshTree();
        ParameterTextureInfo onBody(ColourParam());
        onBody.SetOnPlanetBody(true);
        TextureRandomizer(onBody).AddRandomBlend(tree);
        // The first draw decides on the slope blend. If it says no, the type comes from the second
        // draw, where a number parameter would have used the first.
        ASSERT_EQ(BlendType(*tree, 0), r[0] < 0.5 ? SlopeBlend : plainType(r[1]));

        r = draws(seed, 1);
        auto* colourLeaf = dynamic_cast<MUITextureLeaf*>(freshTree()->GetLeaf(0));
        TextureRandomizer(ParameterTextureInfo(ColourParam())).RandomizeLeaf(colourLeaf);
        ASSERT_EQ(colourLeaf->GetFractal() == nullptr, r[0] > 0.5);

        r = draws(seed, 1);
        auto* terrainLeaf = dynamic_cast<MUITextureLeaf*>(freshTree()->GetLeaf(0));
        TextureRandomizer(ParameterTextureInfo(HeightParam())).RandomizeLeaf(terrainLeaf);
        ASSERT_EQ(terrainLeaf->GetDistortion() != nullptr, r[0] > 0.75);
    }
    // The rarest type has a share of 5 percent, about 20 of the 400 seeds, so all five should have
    // been met.
    EXPECT_EQ(typesMet.size(), 5u);

    // In simple mode the count comes from the second draw, one draw later than in full mode, and
    // is either 0 or 1.
    SetSimpleMode(true);
    for (long seed = 1; seed <= Draws; ++seed)
    {
        start.Trim();
        const std::vector<double> r = draws(seed, 2);
        EXPECT_EQ(TextureRandomizer(ParameterTextureInfo(NumberParam())).MakeRandomTexture(-1)->GetNumBlends(),
                  r[1] < 0.5 ? 0 : 1)
            << "seed " << seed;
    }
    start.Trim();
}

// The numbers of a driver leaf and of an altered fractal and distortion,
// replayed draw by draw from their seed in the order the rules take them: a
// rule that draws out of turn gives other numbers.
TEST_F(TextureRandomizerTest, DriverLeavesAndAlterationsDrawInTheirOrder)
{
    const double s = GetRandomizeScale();
    const double reduced = GetReducedRandomizeScale();
    TextureRandomizer randomizer{ParameterTextureInfo(NumberParam())};
    for (long seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        for (const bool forMaterial : {false, true})
        {
            auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
            tree->AddFirstTexture();
            auto* leaf = dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(0));
            vornsrand48(seed);
            // The short circuit matters: a leaf that is not for a material takes no draw here, and
            // its size is then the first thing drawn. For a material, a draw of up to 0.5 selects
            // altitude coordinates and the reduced scale.
            const bool slope = forMaterial && !(vorndrand48() > 0.5);
            const double size = !forMaterial ? RandomSpread(2, s, 0.5 * s)
                                : slope      ? RandomSpread(3, reduced, 0.5 * reduced)
                                             : RandomSpread(3, s, 0.5 * s);
            const double offset = vorndrand48() * 1000.0;
            vornsrand48(seed);
            randomizer.RandomizeDriverLeaf(leaf, forMaterial);
            EXPECT_DOUBLE_EQ(Get(leaf->GetFractal(), 1), size) << "for material " << forMaterial;
            EXPECT_DOUBLE_EQ(Get(leaf->GetFractal(), 2), offset) << "for material " << forMaterial;
            EXPECT_EQ(IdOf(leaf->GetCoordinates()) == LeafFunctionIds::AltitudeCoordinates, slope);
            core->Delete(tree);
        }

        // Made without a basis, so the roughness has no band to be drawn from. The same object
        // serves below as a distortion.
        std::unique_ptr<Plugged> made(core->Registry().Create(Mono));
        auto* fractal = dynamic_cast<ParamObj*>(made.get());
        ASSERT_NE(fractal, nullptr);
        Put(fractal, LargestFeatureParam, 1000.0);
        Put(fractal, OffsetParam, 5.0);
        vornsrand48(seed);
        const double largest = 1000.0 + RandomSpread(4, 0.0, 500.0);
        const double moved = 5.0 + RandomSpread(5, 0.0, 0.5);
        vornsrand48(seed);
        randomizer.AlterFractal(fractal);
        EXPECT_DOUBLE_EQ(Get(fractal, LargestFeatureParam), std::max(largest, 0.0));
        EXPECT_DOUBLE_EQ(Get(fractal, OffsetParam), moved);

        // AlterFractal has just moved these parameters, so they are set back to known values
        // before the distortion rules are replayed.
        Put(fractal, LargestFeatureParam, 1000.0);
        Put(fractal, SmallestFeatureParam, 100.0);
        Put(fractal, ResultScaleParam, 50.0);
        vornsrand48(seed);
        const double l = std::max(1000.0 + RandomSpread(4, 0.0, 500.0), 0.0);
        const double smallest = std::clamp(100.0 + RandomSpread(2, 0.0, 0.2 * l), 0.0, l);
        double strength = 50.0 + RandomSpread(2, 0.0, 0.2 * l);
        // The test looks at the old strength of 50 against the band of the new L. With L = 1000
        // the band is 20 to 200, so 50 lies inside and the moved value is clamped to it.
        if (50.0 > 0.02 * l && 50.0 < 0.2 * l)
            strength = std::clamp(strength, 0.02 * l, 0.2 * l);
        vornsrand48(seed);
        randomizer.AlterDistortion(fractal);
        EXPECT_DOUBLE_EQ(Get(fractal, LargestFeatureParam), l);
        EXPECT_DOUBLE_EQ(Get(fractal, SmallestFeatureParam), smallest);
        EXPECT_DOUBLE_EQ(Get(fractal, ResultScaleParam), strength);
    }
}

// A leaf fractal's numbers replayed from the seed in simple mode (one basis
// draw and its curve draw, the fractal type, Largest Feature, Result Scale
// for the planet height only, Offset, Roughness, Zero Offset and Gain): the
// sizes come from the right table cells and every draw is taken in turn.
TEST_F(TextureRandomizerTest, LeafNumbersDrawInTheirOrder)
{
    SetSimpleMode(true);
    const double s = GetRandomizeScale();
    for (Param* param : {NumberParam(), HeightParam()})
    {
        // Decides whether the Result Scale draw takes place. Getting it wrong would shift Offset,
        // Roughness and the draws after them by one place.
        const bool height = param == HeightParam();
        TextureRandomizer randomizer{ParameterTextureInfo(param)};
        for (long seed = 1; seed <= 40; ++seed)
        {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << (height ? " height" : " number"));
            auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
            tree->AddFirstTexture();
            auto* leaf = dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(0));
            leaf->SetFractal(Mono);

            vornsrand48(seed);
            const unsigned basis = PickBasisType(5);
            // The curve draw that follows the basis. Its value is dropped, but skipping the call
            // would put each later expectation out of step.
            vorndrand48();
            const unsigned type = PickFractalType();
            const double l = FeatureSizeFactor(type, basis) * s;
            const double largest = RandomSpread(3, l, 0.5 * l);
            // At a scale of 60000, Mono over 0x60002 gives l = 60000 and k = 0.33 * 60000 = 19800.
            // The spread of 7.5 percent then allows 18315 to 21285.
            const double k = ResultScaleFactor(type, basis) * l;
            const double resultScale = height ? RandomSpread(3, k, 0.075 * k) : 0.0;
            const double offset = vorndrand48() * 1000.0;
            const double roughness = RandomSpread(4, RoughnessMean(type, basis), RoughnessSpread(type, basis));
            // Here too the condition guards the draw itself: a type without the parameter takes no
            // number from the generator.
            const double zeroOffset = HasZeroOffset(type) ? RandomSpread(4, 0.0, 0.3) : 0.0;
            const double gain = HasGain(type) ? RandomSpread(4, 0.7, 0.4) : 0.0;

            vornsrand48(seed);
            randomizer.RandomizeLeaf(leaf);
            const Function* f = leaf->GetFractal();
            // Fatal, because the expected numbers come from the cell of this type and basis and
            // would mean nothing for another pair.
            ASSERT_EQ(IdOf(f), type);
            ASSERT_EQ(BasisOf(f), basis);
            EXPECT_DOUBLE_EQ(Get(f, LargestFeatureParam), largest);
            if (height)
                EXPECT_DOUBLE_EQ(Get(f, ResultScaleParam), resultScale);
            EXPECT_DOUBLE_EQ(Get(f, OffsetParam), offset);
            EXPECT_DOUBLE_EQ(Get(f, RoughnessParam), roughness);
            if (HasZeroOffset(type))
                EXPECT_DOUBLE_EQ(Get(f, ZeroOffsetParam), zeroOffset);
            if (HasGain(type))
                EXPECT_DOUBLE_EQ(Get(f, GainParam), gain);
            core->Delete(tree);
        }
    }
}

// A rolled height texture is sized in metres by its fractals' Result Scale:
// the leaves must hand that on, not a [0, 1] position, or the planet sinks.
// Colour leaves still read their gradients by position.
TEST_F(TextureRandomizerTest, RolledHeightSpansKilometresAndColourLeavesStayInTheUnitRange)
{
    SetRandomizeScale(80000.0);
    for (long seed = 1; seed <= 3; ++seed)
    {
        MUITexture* height = Roll(HeightParam(), seed);
        MUITexture* colour = Roll(ColourParam(), seed);
        // Starting from the opposite extremes makes the first sample replace both. It has to be
        // lowest(), since min() of a double is the smallest positive value.
        double lo = std::numeric_limits<double>::max();
        double hi = std::numeric_limits<double>::lowest();
        for (int k = 0; k < 500; ++k)
        {
            FunContext at = *Ctx();
            // Spreads 500 points over a sphere of radius 6.0e6: equal steps in z cover equal
            // areas, and the constant turn keeps neighbours apart. z runs from 0.998 down to
            // -0.998, so r stays above zero and the poles are left out.
            const double z = 1.0 - 2.0 * (k + 0.5) / 500.0;
            const double r = std::sqrt(1.0 - z * z);
            at.position = Vec3d(r * std::cos(2.39996 * k), r * std::sin(2.39996 * k), z) * 6.0e6;
            double v = 0.0;
            height->Eval(v, &at);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            for (MUITextureLeaf* leaf : Leaves(*colour))
            {
                auto* control = dynamic_cast<OutputControl*>(leaf->GetOutputControl());
                ASSERT_NE(control, nullptr);
                double c = 0.0;
                leaf->Eval(c, &at);
                // For a colour leaf the value must be the raw one sent through the output
                // control's mapping, in contrast to the height, which keeps its size.
                EXPECT_DOUBLE_EQ(c, control->MapValue(leaf->RawValue(&at))) << "seed " << seed;
            }
        }
        EXPECT_GT(hi - lo, 2000.0) << "seed " << seed << ": [" << lo << ", " << hi << "]";
        core->Delete(colour);
        core->Delete(height);
    }
}
