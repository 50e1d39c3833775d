/*
 * Checks how material trees are made and altered at random, by seeding the shared random generator
 * and comparing the result with a second run, with the same draws made by hand, or with limits
 * that hold for each roll. The generator and GlobalUserPreferences.randomizeMode are global state:
 * a test seeds before it rolls and sets the mode it needs, and the fixture restores the mode
 * afterwards. Since results hang on the order of draws, one draw more or less in the code under
 * test changes everything drawn after it. Whole trees are compared through their bytes, and the
 * world's object count shows whether objects were added.
 */
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MaterialWorld.h"
#include "TreeBytes.h"
#include "WorldMark.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/TextureBlends.h"
#include "random/MaterialRandomizer.h"
#include "random/MaterialUseInfo.h"
#include "random/ParameterTextureInfo.h"
#include "random/RandomSpread.h"
#include "random/TextureRandomizer.h"
#include "services/VornUserPreferences.h"

namespace
{
// Allows for rounding where the expected value is computed again here; values that must stay
// untouched are compared exactly instead.
constexpr double Tolerance = 1e-12;

// Provides a started core and a known randomize mode for each test.
class MaterialRandomizerTest : public MaterialWorld
{
protected:
    void SetUp() override
    {
        // The plug-ins beside the binary bring the fractal nodes the leaves get.
        core = VornInitialize();
        core->Initialize(nullptr);
        // The preference is global and outlives the fixture, so it is saved here and put back in
        // TearDown. Tests start with false, the mode the messages call complex; true is the simple
        // one.
        savedMode = GlobalUserPreferences.randomizeMode;
        GlobalUserPreferences.randomizeMode = false;
    }
    void TearDown() override
    {
        GlobalUserPreferences.randomizeMode = savedMode;
        MaterialWorld::TearDown();
    }

    // Seeds directly before making the tree, so equal seeds under the same mode and use start from
    // the same draw. The tree belongs to the world, and callers do not delete it.
    MUIMaterial* Roll(long seed, const MaterialUseInfo& use = MaterialUseInfo())
    {
        vornsrand48(seed);
        return MaterialRandomizer(use).MakeRandomMaterial();
    }

    int WorldCount() const { return core->WorldObjects().Count(); }

    // Gives null when the colour has no function or one that is not a MUITexture, as dynamic_cast
    // passes null through. The component itself must not be null and must have a parameter at
    // ColourIndex.
    static MUITexture* TextureOf(ParamObj* component)
    {
        return dynamic_cast<MUITexture*>(component->GetParam(StandardMaterial::ColourIndex)->GetFunction());
    }

    bool savedMode = false;
};

// Lists the blend functions' object IDs in blend order, repeats included, so that callers can
// count one kind. The texture must not be null.
std::vector<unsigned> TextureBlendTypes(const MUITexture* texture)
{
    std::vector<unsigned> types;
    for (int i = 0; i < texture->GetNumBlends(); ++i)
        types.push_back(texture->GetBlend(i)->GetBlendFunction()->ObjectID());
    return types;
}
} // namespace

TEST_F(MaterialRandomizerTest, SameSeedGivesTheSameTreeInBothModes)
{
    for (const bool simple : {false, true})
    {
        GlobalUserPreferences.randomizeMode = simple;
        std::set<std::string> distinct;
        for (const long seed : {1L, 7L, 42L, 2026L})
        {
            const std::string first = TreeBytes(Roll(seed));
            // The second roll makes a separate tree in a world that already holds the first, so
            // equal bytes also show that the outcome does not depend on what was made before.
            const std::string second = TreeBytes(Roll(seed));
            ASSERT_FALSE(first.empty()) << "seed " << seed;
            EXPECT_EQ(first, second) << "seed " << seed << (simple ? " simple" : " complex");
            distinct.insert(first);
        }
        EXPECT_EQ(distinct.size(), 4u) << "different seeds should give different trees";
    }
}

TEST_F(MaterialRandomizerTest, NewTreesHaveTheDrawnBlendsAndRandomComponents)
{
    // std::includes below needs both ranges sorted, which std::set provides.
    const std::set<unsigned> allowed = {MaterialBlendType::Average, MaterialBlendType::Slope,
                                        MaterialBlendType::Procedural};
    for (const bool simple : {false, true})
    {
        GlobalUserPreferences.randomizeMode = simple;
        // Seeded once per mode, so the sixty rolls follow one sequence and differ from each other
        // while the test stays repeatable.
        vornsrand48(5);
        std::set<int> counts;
        std::set<unsigned> types;
        int blackHighlights = 0;
        for (int roll = 0; roll < 60; ++roll)
        {
            MUIMaterial* tree = MaterialRandomizer(MaterialUseInfo()).MakeRandomMaterial();
            ASSERT_NE(tree, nullptr);
            ASSERT_TRUE(core->IsWorldObject(tree));
            counts.insert(tree->GetNumBlends());
            // Each blend joins one more material to the tree, so n blends always go with n + 1
            // materials.
            ASSERT_EQ(tree->GetNumMats(), tree->GetNumBlends() + 1);
            for (int i = 0; i < tree->GetNumBlends(); ++i)
            {
                const SimpleMatBlend* blend = tree->GetBlend(i);
                types.insert(blend->BlendType());
                // Only the procedural blend has a tree of its own to check; for the other types
                // the cast gives null.
                if (auto* procedural = dynamic_cast<const ProceduralMatBlend*>(blend))
                {
                    EXPECT_NE(procedural->GetTree(), nullptr);
                }
            }
            for (int k = 0; k < tree->GetNumMats(); ++k)
            {
                Material* component = tree->GetMaterial(k);
                ASSERT_NE(component, nullptr);
                MUITexture* texture = TextureOf(component);
                ASSERT_NE(texture, nullptr) << "every component gets a colour texture";
                EXPECT_TRUE(texture->IsColor());
                // In complex mode a component's texture has no blends, in simple mode at most one.
                // The tree's own blends are counted separately above.
                EXPECT_LE(texture->GetNumBlends(), simple ? 1 : 0);
                const Color highlight =
                    component->GetParam(StandardMaterial::SpecularColourIndex)->GetColor(core->BaseFunContext());
                // Equal channels show that one grey was drawn for all three and not a colour per
                // channel.
                EXPECT_EQ(highlight.r, highlight.g);
                EXPECT_EQ(highlight.g, highlight.b);
                EXPECT_GE(highlight.r, 0.0);
                EXPECT_LE(highlight.r, 1.0);
                blackHighlights += highlight.r == 0.0;
                EXPECT_GE(component->GetParam(StandardMaterial::SpecularPowerIndex)
                              ->GetDouble(core->BaseFunContext()),
                          0.0);
            }
        }
        // The sets must match exactly, so the sixty rolls have to reach every count. Three blends
        // come up in about one roll of twenty, so a change in the number of draws can make this
        // fail by chance and call for another seed.
        EXPECT_EQ(counts, simple ? std::set<int>({0, 1}) : std::set<int>({0, 1, 2, 3}));
        EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), types.begin(), types.end()));
        // Together with the inclusion above, three distinct types mean that each allowed type
        // occurred.
        EXPECT_EQ(types.size(), 3u);
        EXPECT_GT(blackHighlights, 0) << "about half the highlights clamp to black";
    }
}

TEST_F(MaterialRandomizerTest, OnlyThePlanetBodyCarrierCountsAsOnThePlanet)
{
    PlanetBody* planet = core->PlanetObject();
    ASSERT_NE(planet, nullptr);
    EXPECT_FALSE(MaterialUseInfo().IsOnPlanetBody());
    EXPECT_TRUE(MaterialUseInfo(planet).IsOnPlanetBody());
    EXPECT_FALSE(MaterialUseInfo(Standard()).IsOnPlanetBody());
    // Passing an index makes the planet a holder, and even index 0 does so; only the form without
    // an index makes it the carrier.
    EXPECT_FALSE(MaterialUseInfo(planet, 0).IsOnPlanetBody()) << "a holder is no carrier";
    const MaterialUseInfo held(planet, 3);
    EXPECT_EQ(held.GetHolder(), planet);
    EXPECT_EQ(held.GetHolderIndex(), 3);
    // Without a holder the index is -1, which cannot be confused with the valid index 0.
    EXPECT_EQ(MaterialUseInfo().GetHolderIndex(), -1);
}

TEST_F(MaterialRandomizerTest, OnlyPlanetBodyComponentTexturesGetSlopeBlends)
{
    // Only simple mode gives a component texture a blend at all.
    GlobalUserPreferences.randomizeMode = true;
    const MaterialUseInfo onPlanet(core->PlanetObject());
    const MaterialUseInfo elsewhere(Standard());
    for (const MaterialUseInfo* use : {&onPlanet, &elsewhere})
    {
        // Both uses start from the same seed, so the use is the only difference in what they are
        // given.
        vornsrand48(11);
        int slopes = 0;
        int blends = 0;
        for (int roll = 0; roll < 40; ++roll)
        {
            // A new component for each roll, so no texture from an earlier roll is counted again.
            StandardMaterial* component = Standard();
            MaterialRandomizer(*use).RandomizeComponent(component);
            const std::vector<unsigned> types = TextureBlendTypes(TextureOf(component));
            blends += static_cast<int>(types.size());
            slopes += static_cast<int>(std::count(types.begin(), types.end(), 10u));
        }
        // Without this check, finding no slopes away from the planet would prove nothing, since
        // there might have been no blends at all.
        EXPECT_GT(blends, 0);
        // Covers both directions: on the planet at least one slope must occur, elsewhere not a
        // single one.
        EXPECT_EQ(slopes > 0, use == &onPlanet) << slopes << " slope blends";
    }
}

TEST_F(MaterialRandomizerTest, ComponentsDrawTextureFirstThenHighlightThenPower)
{
    // The same draws made by hand on a twin component give the same bytes.
    GlobalUserPreferences.randomizeMode = true;
    FunContext* base = core->BaseFunContext();
    const MaterialRandomizer randomizer(MaterialUseInfo(core->PlanetObject()));
    for (const long seed : {4L, 17L, 23L})
    {
        StandardMaterial* rolled = Standard();
        StandardMaterial* twin = Standard();
        ParameterTextureInfo info(twin->GetParam(StandardMaterial::ColourIndex));
        // Set by hand because this info is built from the parameter alone, while the randomizer
        // learns the same from its use. Without it the twin's texture could be drawn under other
        // rules.
        info.SetOnPlanetBody(true);
        TextureRandomizer textures(info);

        vornsrand48(seed);
        // Each call works on a fresh copy, so nothing one call might leave behind in a randomizer
        // can reach the next.
        MaterialRandomizer(randomizer).RandomizeComponent(rolled);
        vornsrand48(seed);
        // The texture has to be made before the grey and the power are drawn, as the draws come
        // from one sequence. Made later, it would consume other numbers and the bytes would
        // differ.
        MUITexture* texture = textures.MakeRandomTexture(1);
        ASSERT_EQ(twin->GetParam(StandardMaterial::ColourIndex)->SetFunction(texture), 1);
        // A draw of -0.3 gives 0 and one of 1.2 gives 1. The power below has only the lower limit.
        const double grey = std::clamp(RandomSpread(5, 0.0, 1.0), 0.0, 1.0);
        twin->GetParam(StandardMaterial::SpecularColourIndex)->Set(Color(grey, grey, grey), base);
        twin->GetParam(StandardMaterial::SpecularPowerIndex)->Set(std::max(RandomSpread(5, 50.0, 100.0), 0.0), base);
        EXPECT_EQ(TreeBytes(rolled), TreeBytes(twin)) << "new, seed " << seed;

        // Alters the pair made above, so the second comparison builds on the first. The new seed
        // keeps the alteration from repeating the draws of the creation.
        vornsrand48(seed + 1);
        MaterialRandomizer(randomizer).AlterComponent(rolled);
        vornsrand48(seed + 1);
        // The twin's colour already uses this texture, so altering it in place changes the twin
        // without setting the function again.
        textures.AlterTexture(texture);
        Param* highlight = twin->GetParam(StandardMaterial::SpecularColourIndex);
        const double offset = RandomSpread(5, 0.0, 1.0);
        // Reading red alone is enough, because the highlight set above is a grey with equal
        // channels.
        const double shade = std::clamp(highlight->GetColor(base).r + offset, 0.0, 1.0);
        highlight->Set(Color(shade, shade, shade), base);
        Param* power = twin->GetParam(StandardMaterial::SpecularPowerIndex);
        power->Set(std::max(power->GetDouble(base) + RandomSpread(5, 0.0, 500.0), 0.0), base);
        EXPECT_EQ(TreeBytes(rolled), TreeBytes(twin)) << "altered, seed " << seed;
    }
}

TEST_F(MaterialRandomizerTest, AlterAddsOneOffsetToEveryHighlightChannelAndKeepsPowerNonNegative)
{
    // Without a texture the component's draws are the offset, then the power step.
    struct Case
    {
        long seed;
        Color highlight;
        double power;
    };
    // The highlights include channels at or near 0 and 1, and the powers include 0 and small
    // values, so that offsets of either sign reach the limits.
    const Case cases[] = {{1, Color(0.3, 0.5, 0.7), 10.0},  {2, Color(0.05, 0.5, 0.95), 10.0},
                          {3, Color(0.0, 0.0, 0.0), 0.0},   {4, Color(1.0, 1.0, 1.0), 400.0},
                          {5, Color(0.2, 0.9, 0.6), 1.0},   {6, Color(0.02, 0.98, 0.5), 50.0},
                          {7, Color(0.5, 0.5, 0.5), 2000.0}, {8, Color(0.1, 0.2, 0.3), 5.0}};
    int clampedChannels = 0;
    int zeroPowers = 0;
    for (const Case& c : cases)
    {
        StandardMaterial* component = Standard();
        FunContext* base = core->BaseFunContext();
        const Color colour = component->GetParam(StandardMaterial::ColourIndex)->GetColor(base);
        component->GetParam(StandardMaterial::SpecularColourIndex)->Set(c.highlight, base);
        component->GetParam(StandardMaterial::SpecularPowerIndex)->Set(c.power, base);

        vornsrand48(c.seed);
        MaterialRandomizer(MaterialUseInfo()).AlterComponent(component);
        // Takes the next draw after the alteration. The replay below makes two spreads and then
        // draws once more; equal values mean that AlterComponent used exactly those two.
        const float after = vorndrand48();
        vornsrand48(c.seed);
        const double offset = RandomSpread(5, 0.0, 1.0);
        const double step = RandomSpread(5, 0.0, 500.0);
        EXPECT_EQ(after, vorndrand48()) << "seed " << c.seed << ": two spreads and no more";

        const Color got = component->GetParam(StandardMaterial::SpecularColourIndex)->GetColor(base);
        for (int i = 0; i < 3; ++i)
        {
            // The offset is one number for all channels: 0.1 would turn (0.05, 0.5, 0.95) into
            // (0.15, 0.6, 1.05), and the last is held at 1. Each channel is clamped by itself, so
            // the differences between channels survive only away from the limits.
            const double unclamped = c.highlight[i] + offset;
            EXPECT_NEAR(got[i], std::clamp(unclamped, 0.0, 1.0), Tolerance) << "seed " << c.seed << " channel " << i;
            clampedChannels += unclamped < 0.0 || unclamped > 1.0;
        }
        const double power = component->GetParam(StandardMaterial::SpecularPowerIndex)->GetDouble(base);
        // A power of 10 with a step of -40 must end at 0 and not at -30.
        EXPECT_NEAR(power, std::max(c.power + step, 0.0), Tolerance) << "seed " << c.seed;
        zeroPowers += power == 0.0;
        // The plain colour must stay exactly as it was, and the alteration must not give it a
        // texture it did not have.
        const Color colourAfter = component->GetParam(StandardMaterial::ColourIndex)->GetColor(base);
        EXPECT_EQ(colourAfter.r, colour.r);
        EXPECT_EQ(colourAfter.g, colour.g);
        EXPECT_EQ(colourAfter.b, colour.b);
        EXPECT_FALSE(component->GetParam(StandardMaterial::ColourIndex)->HasFunction());
    }
    EXPECT_GT(clampedChannels, 0) << "the cases should reach the clamp";
    EXPECT_GT(zeroPowers, 0) << "the cases should reach a negative power";
}

TEST_F(MaterialRandomizerTest, AlterKeepsTheStructureAndLeavesOtherComponentsAlone)
{
    auto* tree = Make<MUIMaterial>(MUIMaterial::ID);
    // Two blends make room for three materials. Index 0 keeps its standard component, while 1 and
    // 2 are replaced by kinds that the alteration has to leave alone.
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Average));
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Procedural));
    MaskedMaterialLayer* layer = Layer(Leaf());
    tree->SetMaterial(1, layer);
    auto* nested = Make<MUIMaterial>(MUIMaterial::ID);
    tree->SetMaterial(2, nested);
    MaterialRandomizer randomizer(MaterialUseInfo(core->PlanetObject()));
    vornsrand48(3);
    // Gives the standard component a texture first, so the test can see it altered in place and
    // not replaced.
    randomizer.RandomizeComponent(tree->GetMaterial(0));
    MUITexture* texture = TextureOf(tree->GetMaterial(0));
    ASSERT_NE(texture, nullptr);

    const std::string layerBytes = TreeBytes(layer);
    const std::string nestedBytes = TreeBytes(nested);
    ASSERT_FALSE(layerBytes.empty());
    ASSERT_FALSE(nestedBytes.empty());
    const std::string componentBytes = TreeBytes(tree->GetMaterial(0));
    // Counted after the whole setup, so any difference later comes from the alterations.
    const int objects = WorldCount();
    const int textureLeaves = texture->GetNumLeafs();
    const int textureBlends = texture->GetNumBlends();
    std::vector<unsigned> blendTypes;
    for (int i = 0; i < tree->GetNumBlends(); ++i)
        blendTypes.push_back(tree->GetBlend(i)->BlendType());

    for (int round = 0; round < 3; ++round)
        randomizer.AlterMaterial(tree);

    ASSERT_EQ(tree->GetNumBlends(), static_cast<int>(blendTypes.size()));
    for (int i = 0; i < tree->GetNumBlends(); ++i)
        EXPECT_EQ(tree->GetBlend(i)->BlendType(), blendTypes[i]);
    EXPECT_EQ(tree->GetNumMats(), 3);
    // Compares the pointers, as a replacement with equal content would pass the byte comparison
    // below.
    EXPECT_EQ(tree->GetMaterial(1), layer);
    EXPECT_EQ(tree->GetMaterial(2), nested);
    EXPECT_EQ(TreeBytes(layer), layerBytes);
    EXPECT_EQ(TreeBytes(nested), nestedBytes);
    // Altering changes existing objects only; three rounds must leave the world with the same
    // number of objects.
    EXPECT_EQ(WorldCount(), objects);
    EXPECT_EQ(TextureOf(tree->GetMaterial(0)), texture);
    EXPECT_EQ(texture->GetNumLeafs(), textureLeaves);
    EXPECT_EQ(texture->GetNumBlends(), textureBlends);
    // Without this, an AlterMaterial that did nothing would pass all the checks above.
    EXPECT_NE(TreeBytes(tree->GetMaterial(0)), componentBytes) << "the standard component was altered";
}

TEST_F(MaterialRandomizerTest, OtherComponentsAndMissingOnesDrawNothingAndChangeNothing)
{
    MaskedMaterialLayer* layer = Layer(Leaf());
    auto* nested = Make<MUIMaterial>(MUIMaterial::ID);
    MaterialRandomizer randomizer(MaterialUseInfo(core->PlanetObject()));
    // The casts give the list one common element type, as the layer, the tree and the null pointer
    // have different ones.
    for (ParamObj* component : {static_cast<ParamObj*>(layer), static_cast<ParamObj*>(nested),
                                static_cast<ParamObj*>(nullptr)})
    {
        const std::string before = TreeBytes(component);
        const int objects = WorldCount();
        // After this seed the two calls must use up no draw, so the number drawn after them has to
        // equal the first number of a freshly seeded run.
        vornsrand48(9);
        randomizer.RandomizeComponent(component);
        randomizer.AlterComponent(component);
        const float after = vorndrand48();
        vornsrand48(9);
        EXPECT_EQ(after, vorndrand48());
        EXPECT_EQ(TreeBytes(component), before);
        EXPECT_EQ(WorldCount(), objects);
    }
    // Null trees are refused quietly.
    MaterialRandomizer(MaterialUseInfo()).AlterMaterial(nullptr);
    MaterialRandomizer(MaterialUseInfo()).AddRandomBlend(nullptr);
}

// The blend count and each blend's type replayed from the draws a seed
// gives: a moved bound or two swapped blend types give another tree.
TEST_F(MaterialRandomizerTest, BlendCountAndTypesFollowTheirBoundsDrawByDraw)
{
    constexpr int Draws = 300;
    // Looks at the first two draws of a seed and then seeds again, so the code called next meets
    // those same numbers from the start.
    const auto firstDraws = [](long seed) {
        vornsrand48(seed);
        const double first = vorndrand48();
        const double second = vorndrand48();
        vornsrand48(seed);
        return std::make_pair(first, second);
    };
    // What a seed made goes again, so the world does not grow.
    const WorldMark start(*core);
    std::set<unsigned> typesMet;
    for (long seed = 1; seed <= Draws; ++seed)
    {
        // Trims at the start of a round, which removes what the previous seed made; the call after
        // the loop does the same for the last one.
        start.Trim();
        auto [r, next] = firstDraws(seed);
        // The bounds add up the shares: 0.4 for none, 0.4 for one, 0.15 for two and 0.05 for
        // three. A first draw of 0.85 therefore gives two blends.
        const int blends = r < 0.4 ? 0 : r < 0.8 ? 1 : r < 0.95 ? 2 : 3;
        EXPECT_EQ(MaterialRandomizer(MaterialUseInfo()).MakeRandomMaterial()->GetNumBlends(), blends)
            << "seed " << seed;

        GlobalUserPreferences.randomizeMode = true;
        // Simple mode settles the count by the second draw and not the first, hence the pair
        // returned by firstDraws.
        std::tie(r, next) = firstDraws(seed);
        EXPECT_EQ(MaterialRandomizer(MaterialUseInfo()).MakeRandomMaterial()->GetNumBlends(), next < 0.5 ? 0 : 1)
            << "simple mode, seed " << seed;
        // The mode has to go back before the next part and the next seed, whose expectations hold
        // for complex mode.
        GlobalUserPreferences.randomizeMode = false;

        std::tie(r, next) = firstDraws(seed);
        auto* tree = dynamic_cast<MUIMaterial*>(core->Create(MUIMaterial::ID));
        ASSERT_NE(tree, nullptr);
        MaterialRandomizer(MaterialUseInfo()).AddRandomBlend(tree);
        ASSERT_EQ(tree->GetNumBlends(), 1);
        // The first draw picks the type: 0.2 gives Average, 0.45 Slope and 0.7 Procedural. A draw
        // of exactly 0.3 already counts as Slope.
        const unsigned type = r < 0.3 ? MaterialBlendType::Average
                              : r < 0.6 ? MaterialBlendType::Slope
                                        : MaterialBlendType::Procedural;
        EXPECT_EQ(tree->GetBlend(0)->BlendType(), type) << "seed " << seed;
        typesMet.insert(type);
    }
    start.Trim();
    // Shows that the 300 seeds reached every branch of the choice above, so no type went untested.
    EXPECT_EQ(typesMet.size(), 3u);
}
