// Time per roll of the randomise strips: a new random material tree, altering
// one, a new random colour texture tree (the randomizer choosing the blends,
// as the texture editor asks) and altering one. Rolls walk the seeds 1 to
// 16, so every benchmark meets the same 16 trees. The peer deep-copies those
// very trees with Clone(1, 1), as a snapshot of the strip's history does
// (a material's copy takes copies of its components and their textures). The
// objects a roll or a copy adds to the world are deleted again outside the
// timing, so the world never grows.

#include <vector>

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/StandardMaterial.h"
#include "random/MaterialRandomizer.h"
#include "random/ParameterTextureInfo.h"
#include "random/TextureRandomizer.h"

namespace
{
constexpr int Seeds = 16;

// A core with the plug-ins beside the executable (the fractal nodes).
Core& TheCore()
{
    static Core* core = [] {
        Core* made = VornInitialize();
        made->Initialize(nullptr);
        return made;
    }();
    return *core;
}

// Deletes, newest first, what joined the world after it held `count` objects.
void TrimWorld(int count)
{
    const TList<Plugged*>& world = TheCore().WorldObjects();
    while (world.Count() > count)
        if (TheCore().Delete(world.GetAt(world.Count() - 1)) == 0)
            break;
}

// The colour parameter every texture is rolled for.
Param* ColourParam()
{
    static auto* owner = dynamic_cast<StandardMaterial*>(TheCore().Create(StandardMaterial::ID));
    return owner->GetParam(StandardMaterial::ColourIndex);
}

TextureRandomizer ColourTextures() { return TextureRandomizer(ParameterTextureInfo(ColourParam())); }

MUIMaterial* RollMaterial(long seed)
{
    TheCore();
    vornsrand48(seed);
    return MaterialRandomizer(MaterialUseInfo()).MakeRandomMaterial();
}

MUITexture* RollTexture(long seed)
{
    TheCore();
    vornsrand48(seed);
    return ColourTextures().MakeRandomTexture(-1);
}

// The 16 trees, made once and kept in the world.
const std::vector<MUIMaterial*>& MaterialTrees()
{
    static const std::vector<MUIMaterial*> trees = [] {
        std::vector<MUIMaterial*> made;
        for (long seed = 1; seed <= Seeds; ++seed)
            made.push_back(RollMaterial(seed));
        return made;
    }();
    return trees;
}

const std::vector<MUITexture*>& TextureTrees()
{
    static const std::vector<MUITexture*> trees = [] {
        std::vector<MUITexture*> made;
        for (long seed = 1; seed <= Seeds; ++seed)
            made.push_back(RollTexture(seed));
        return made;
    }();
    return trees;
}

// Runs one timed step per iteration, each on the next of the 16 seeds, and
// trims the world after it untimed.
template <class Step>
void TimeRolls(benchmark::State& state, Step step)
{
    const int count = TheCore().WorldObjects().Count();
    const int leaves = TheCore().TextureLeaves().Count();
    long seed = 0;
    for (auto _ : state)
    {
        step(seed % Seeds + 1);
        ++seed;
        state.PauseTiming();
        TrimWorld(count);
        state.ResumeTiming();
    }
    if (TheCore().WorldObjects().Count() != count || TheCore().TextureLeaves().Count() != leaves)
        state.SkipWithError("the world kept objects of the rolls");
}

void BM_MakeRandomMaterial(benchmark::State& state)
{
    MaterialTrees();
    TimeRolls(state, [](long seed) { benchmark::DoNotOptimize(RollMaterial(seed)); });
}

void BM_AlterMaterial(benchmark::State& state)
{
    const std::vector<MUIMaterial*>& trees = MaterialTrees();
    MaterialRandomizer randomizer{MaterialUseInfo()};
    TimeRolls(state, [&](long seed) { randomizer.AlterMaterial(trees[seed - 1]); });
}

void BM_CopyMaterialTree(benchmark::State& state)
{
    const std::vector<MUIMaterial*>& trees = MaterialTrees();
    TimeRolls(state, [&](long seed) { benchmark::DoNotOptimize(trees[seed - 1]->Clone(1, 1)); });
}

void BM_MakeRandomTexture(benchmark::State& state)
{
    TextureTrees();
    TimeRolls(state, [](long seed) { benchmark::DoNotOptimize(RollTexture(seed)); });
}

void BM_AlterTexture(benchmark::State& state)
{
    const std::vector<MUITexture*>& trees = TextureTrees();
    TextureRandomizer randomizer = ColourTextures();
    TimeRolls(state, [&](long seed) { randomizer.AlterTexture(trees[seed - 1]); });
}

void BM_CopyTextureTree(benchmark::State& state)
{
    const std::vector<MUITexture*>& trees = TextureTrees();
    TimeRolls(state, [&](long seed) { benchmark::DoNotOptimize(trees[seed - 1]->Clone(1, 1)); });
}
} // namespace

BENCHMARK(BM_MakeRandomMaterial)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlterMaterial)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyMaterialTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeRandomTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlterTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyTextureTree)->Unit(benchmark::kMicrosecond);
