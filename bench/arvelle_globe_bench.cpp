// The GPS globe's map of the default planet (346 x 173 cells, shaded): the
// time to the first full map, both passes, with the ground heights of whole
// bands of cells on the core's worker threads ("blocks"), against the same
// cells sampled one by one on the calling thread through the core's point
// query, as a map computed point by point in idle time would ("points").
//
// Counters: "samples_per_s" map cells per second; "threads" the threads
// that evaluate blocks.

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "browse/panels/GlobeMap.h"
#include "browse/panels/GlobeMath.h"
#include "browse/panels/GlobeSampler.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int MapHeight = 173;
constexpr int ShadedMode = 2;
// Both passes: the coarse pass's 5 x 5 blocks, then every cell.
constexpr double CellsPerMap = 70.0 * 35.0 + GlobeMap::Width * MapHeight;

Core* DefaultWorld()
{
    static Core* core = [] {
        Core* made = VornInitialize();
        made->Initialize(nullptr);
        return made;
    }();
    return core;
}

void Blocks(benchmark::State& state)
{
    Core* core = DefaultWorld();
    const GlobeSampler sampler(ShadedMode, GlobeMap::Width, MapHeight);
    GlobeMap map(MapHeight);
    for (auto _ : state)
    {
        map.Reset();
        while (!map.Complete())
            map.Step(sampler);
        benchmark::DoNotOptimize(map.Pixels()->GetData());
    }
    state.counters["samples_per_s"] =
        benchmark::Counter(CellsPerMap * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["threads"] = core->Evaluator().Threads();
}

// One cell through the core's point query at the context, as the map was
// once sampled: height and normal, then the material's shaded colour.
void SamplePoint(Core& core, int column, int row, unsigned char* rgb)
{
    FunContext& ctx = *core.BaseFunContext();
    const FunContext saved = ctx;
    Vec3d d = GlobeDirection(column * (2.0 / GlobeMap::Width) - 1.0, row * (2.0 / MapHeight) - 1.0);
    d.Normalize();
    ctx.stateWord = 0;
    ctx.direction = -d;
    ctx.position = d;
    core.PlanetHeight(&ctx, 1);
    if (DotProd(ctx.normal, -d) > 0.0)
        ctx.normal = -ctx.normal;
    Color c(0.0, 0.0, 0.0);
    const POcean* ocean = core.OceanObject();
    if (ocean != nullptr && core.SeaLevel() >= ctx.altitude)
    {
        ctx.normal = d;
        c = Material::Lit(POcean::WaterColour(), &ctx, true);
    }
    else if (Material* m = core.PlanetObject()->GetMaterial())
        c = m->ShadedColour(&ctx);
    ctx = saved;
    rgb[0] = static_cast<unsigned char>(std::min(std::max(c.r, 0.0), 1.0) * 255.0);
    rgb[1] = static_cast<unsigned char>(std::min(std::max(c.g, 0.0), 1.0) * 255.0);
    rgb[2] = static_cast<unsigned char>(std::min(std::max(c.b, 0.0), 1.0) * 255.0);
}

void Points(benchmark::State& state)
{
    Core* core = DefaultWorld();
    std::vector<unsigned char> map(static_cast<std::size_t>(GlobeMap::Width) * MapHeight * 3);
    for (auto _ : state)
    {
        for (int row = 0; row < MapHeight; row += 5)
            for (int column = 0; column < GlobeMap::Width; column += 5)
                SamplePoint(*core, column, row, &map[(static_cast<std::size_t>(row) * GlobeMap::Width + column) * 3]);
        for (int row = 0; row < MapHeight; ++row)
            for (int column = 0; column < GlobeMap::Width; ++column)
                SamplePoint(*core, column, row, &map[(static_cast<std::size_t>(row) * GlobeMap::Width + column) * 3]);
        benchmark::DoNotOptimize(map.data());
    }
    state.counters["samples_per_s"] =
        benchmark::Counter(CellsPerMap * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["threads"] = 1;
}
} // namespace

BENCHMARK(Blocks)->Name("GlobeFirstFullMap/blocks")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Points)->Name("GlobeFirstFullMap/points")->UseRealTime()->Unit(benchmark::kMillisecond);
