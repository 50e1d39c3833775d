#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "TreeBytes.h"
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
#include "shell/VornUserPreferences.h"

namespace
{
constexpr unsigned Mono = 0x180001;
constexpr unsigned Hetero = 0x180005;
constexpr unsigned Multi = 0x180009;
constexpr unsigned Mountain = 0x18001F;
constexpr unsigned NewMulti = 0x18001E;
constexpr unsigned Compound = 0x60010;
constexpr unsigned SlopeBlend = 10;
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
        ASSERT_NE(core->Registry().Create(Mono), nullptr) << "the fractal plug-in is not loaded";
        simpleBefore = GlobalUserPreferences.randomizeMode;
        scaleBefore = GetRandomizeScale();
        SetSimpleMode(false);
    }
    void TearDown() override
    {
        GlobalUserPreferences.randomizeMode = simpleBefore;
        SetRandomizeScale(scaleBefore);
        VornUninitialize(core);
    }

    static void SetSimpleMode(bool simple) { GlobalUserPreferences.randomizeMode = simple; }
    FunContext* Ctx() const { return core->BaseFunContext(); }

    Param* ColourParam() const { return material->GetParam(0); }
    Param* NumberParam() const { return material->GetParam(2); }
    Param* HeightParam() const { return core->PlanetObject()->GetParam(1); }

    MUITexture* Roll(Param* param, long seed, int hint = -1, bool onPlanetBody = false)
    {
        ParameterTextureInfo info(param);
        info.SetOnPlanetBody(onPlanetBody);
        vornsrand48(seed);
        MUITexture* tree = TextureRandomizer(info).MakeRandomTexture(hint);
        EXPECT_NE(tree, nullptr);
        return tree;
    }

    static std::vector<MUITextureLeaf*> Leaves(const MUITexture& tree)
    {
        std::vector<MUITextureLeaf*> leaves;
        for (int k = 0; k < tree.GetNumLeafs(); ++k)
            if (auto* leaf = dynamic_cast<MUITextureLeaf*>(tree.GetLeaf(k)))
                leaves.push_back(leaf);
        return leaves;
    }
    static unsigned BlendType(const MUITexture& tree, int i)
    {
        const Function* f = tree.GetBlend(i) != nullptr ? tree.GetBlend(i)->GetBlendFunction() : nullptr;
        return f != nullptr ? f->ObjectID() : 0;
    }
    static unsigned IdOf(const Plugged* p) { return p != nullptr ? p->ObjectID() : 0; }
    static unsigned BasisOf(const ParamObj* f) { return f != nullptr ? IdOf(f->GetSubPlug(0)) : 0; }
    double Get(const ParamObj* f, int index) const { return f->GetParam(index)->GetDouble(Ctx()); }
    void Put(ParamObj* f, int index, double v) const { f->GetParam(index)->Set(v, Ctx()); }

    // Blend, leaf, fractal, basis and distortion types of a tree, in order.
    static std::vector<unsigned> Structure(const MUITexture& tree)
    {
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
    bool simpleBefore = false;
    double scaleBefore = 60000.0;
};
} // namespace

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
        EXPECT_EQ(FeatureSizeFactor(c.fractal, c.basis), c.size);
        EXPECT_EQ(ResultScaleFactor(c.fractal, c.basis), c.result);
        EXPECT_EQ(RoughnessMean(c.fractal, c.basis), c.mean);
        EXPECT_EQ(RoughnessSpread(c.fractal, c.basis), c.spread);
    }

    const std::pair<unsigned, int> indices[] = {{Mono, 0},     {0x60002, 0}, {Hetero, 1},  {0x60003, 1},
                                                {Multi, 2},    {0x6000C, 2}, {Mountain, 3}, {0x6000D, 3},
                                                {NewMulti, 4}, {0x6000A, 4}, {0x60009, 5}, {Compound, 6},
                                                {0x18, -1},    {0, -1}};
    for (const auto& [type, index] : indices)
        EXPECT_EQ(FractalTableIndex(type), index) << std::hex << type;
    EXPECT_EQ(RandomizableFractalTypes(), (std::array<unsigned, 5>{Mountain, NewMulti, Mono, Hetero, Multi}));
}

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
        EXPECT_EQ(distinct.size(), 8u);
    }
}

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
            const double l = FeatureSizeFactor(f->ObjectID(), BasisOf(f)) * 60000.0;
            EXPECT_GE(Get(f, LargestFeatureParam), 0.5 * l - 1e-6);
            EXPECT_LE(Get(f, LargestFeatureParam), 1.5 * l * 1.000001);
            const double mean = RoughnessMean(f->ObjectID(), BasisOf(f));
            const double spread = RoughnessSpread(f->ObjectID(), BasisOf(f));
            EXPECT_GE(Get(f, RoughnessParam), mean - spread - 1e-9);
            EXPECT_LE(Get(f, RoughnessParam), mean + spread + 1e-9);
            EXPECT_GE(Get(f, OffsetParam), 0.0);
            EXPECT_LT(Get(f, OffsetParam), 1000.0);
            if (HasGain(f->ObjectID()))
                EXPECT_NEAR(Get(f, GainParam), 0.7, 0.4 + 1e-9);
            ++fractals;
        }
    EXPECT_GT(fractals, Seeds);
}

TEST_F(TextureRandomizerTest, SimpleModeKeepsTreesPlain)
{
    SetSimpleMode(true);
    const std::set<unsigned> simpleBases = {0x60002, 0x6000C, 0x6000D, 0x60003};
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
            EXPECT_NEAR(Get(f, LacunarityParam(f->ObjectID())), raised, 1e-9);
            EXPECT_EQ(leaf->GetDistortion(), nullptr);
        }
    }
}

TEST_F(TextureRandomizerTest, BlendCountFollowsTheHint)
{
    for (int hint = 1; hint <= 4; ++hint)
        EXPECT_EQ(Roll(NumberParam(), hint, hint)->GetNumBlends(), hint - 1);
    std::set<int> counts;
    for (long seed = 1; seed <= Seeds; ++seed)
        counts.insert(Roll(NumberParam(), seed)->GetNumBlends());
    EXPECT_GT(counts.size(), 2u);
}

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
            for (int i = 0; i < tree->GetNumBlends(); ++i)
                slopes += BlendType(*tree, i) == SlopeBlend ? 1 : 0;
        }
        EXPECT_EQ(slopes > 0, c.slopes) << c.what;
    }
}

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
                EXPECT_NEAR(Get(driver->GetFractal(), 1), 60000.0, 30000.0 + 1e-6);
                ++drivers;
            }
    }
    EXPECT_GT(drivers, 0);
}

TEST_F(TextureRandomizerTest, ColourLeavesWithoutFractalUseSlopeCoordinatesAndAnInvertedCurve)
{
    MUITextureLeaf fresh;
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
            EXPECT_FALSE(start == Color(0, 0, 0) && end == Color(1, 1, 1)) << "a random gradient replaces the default";
            if (leaf->GetFractal() == nullptr)
            {
                ++plain;
                EXPECT_EQ(IdOf(leaf->GetCoordinates()), LeafFunctionIds::SlopeCoordinates);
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
    EXPECT_GT(plain, 0);
    EXPECT_GT(fractal, 0);
}

TEST_F(TextureRandomizerTest, CompoundBasesHoldNoCompoundBases)
{
    int compounds = 0;
    for (long seed = 1; seed <= 200; ++seed)
    {
        auto* f = dynamic_cast<Function*>(core->Registry().Create(Mono));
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
        delete f;
    }
    EXPECT_GT(compounds, 0);
}
