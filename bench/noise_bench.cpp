// The core's gradient-noise basis, per point (through the Noise interface, as
// fractal nodes call it) and per block of 64 x 64 points on every kernel path
// (the label names it), beside libnoise's Perlin module at one octave on the
// same 3-D points; the cellular basis per point beside libnoise's Voronoi
// module on the same points. items_per_second is points per second. At the end each
// block's paths are compared with their narrower neighbours: a wider path
// that is slower is flagged, and the run answers 1.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchPaths.h"
#include "NeighbouringPathsReporter.h"
#include "VornCore/GradientNoise.h"
#include "textures/BasisFunctions.h"

#if __has_include(<libnoise/noise.h>)
#include <libnoise/noise.h>
#define VORN_HAVE_LIBNOISE 1
#endif

namespace
{
constexpr int Side = 64;
constexpr int Points = Side * Side;

std::vector<Vec3d> Grid3()
{
    std::vector<Vec3d> p;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            p.emplace_back(0.1 + x * 0.037, 0.2 + y * 0.041, 0.5 + 0.013 * x);
    return p;
}

std::vector<Vec4d> Grid4()
{
    std::vector<Vec4d> p;
    for (const Vec3d& q : Grid3())
        p.emplace_back(q.x, q.y, q.z, 0.25 + 0.011 * q.y);
    return p;
}

// Each point of the grid through value, summed so none is left out.
template <class P, class Value>
void PerPointOn(benchmark::State& state, const std::vector<P>& grid, const Value& value)
{
    for (auto _ : state)
    {
        double sum = 0.0;
        for (const P& p : grid)
            sum += value(p);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Points);
}

void Gradient3DPerPoint(benchmark::State& state)
{
    const std::unique_ptr<Noise> noise = std::make_unique<GradientNoise>();
    PerPointOn(state, Grid3(), [&noise](const Vec3d& p) { return noise->Value3D(p, nullptr); });
}
BENCHMARK(Gradient3DPerPoint);

std::vector<double> Grid1()
{
    std::vector<double> p;
    for (const Vec3d& q : Grid3())
        p.push_back(q.x + 0.7 * q.y);
    return p;
}

std::vector<Vec2d> Grid2()
{
    std::vector<Vec2d> p;
    for (const Vec3d& q : Grid3())
        p.emplace_back(q.x, q.y);
    return p;
}

// One block form of the basis on the path in argument 0.
template <class P, void (Noise::*Block)(const P*, double*, int, FunContext*) const>
void BlockOn(benchmark::State& state, const std::vector<P>& grid)
{
    if (!UsePathOf(state, 0))
        return;
    const std::unique_ptr<Noise> noise = std::make_unique<GradientNoise>();
    std::vector<double> out(Points);
    for (auto _ : state)
    {
        ((*noise).*Block)(grid.data(), out.data(), Points, nullptr);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Points);
}

void Gradient1DBlock64x64(benchmark::State& state) { BlockOn<double, &Noise::Block1D>(state, Grid1()); }
void Gradient2DBlock64x64(benchmark::State& state) { BlockOn<Vec2d, &Noise::Block2D>(state, Grid2()); }
void Gradient3DBlock64x64(benchmark::State& state) { BlockOn<Vec3d, &Noise::Block3D>(state, Grid3()); }
void Gradient4DBlock64x64(benchmark::State& state) { BlockOn<Vec4d, &Noise::Block4D>(state, Grid4()); }
BENCHMARK(Gradient1DBlock64x64)->ArgsProduct({EveryPath});
BENCHMARK(Gradient2DBlock64x64)->ArgsProduct({EveryPath});
BENCHMARK(Gradient3DBlock64x64)->ArgsProduct({EveryPath});
BENCHMARK(Gradient4DBlock64x64)->ArgsProduct({EveryPath});

void Gradient4DPerPoint(benchmark::State& state)
{
    const std::unique_ptr<Noise> noise = std::make_unique<GradientNoise>();
    PerPointOn(state, Grid4(), [&noise](const Vec4d& p) { return noise->Value4D(p, nullptr); });
}
BENCHMARK(Gradient4DPerPoint);

// Nearest and second-nearest cell points: the randomisers' cellular looks
// evaluated over a terrain.
void Cellular3DPerPoint(benchmark::State& state)
{
    const std::unique_ptr<Noise> noise = std::make_unique<CellEdgeNoiseBasis>();
    PerPointOn(state, Grid3(), [&noise](const Vec3d& p) { return noise->Value3D(p, nullptr); });
}
BENCHMARK(Cellular3DPerPoint);

#ifdef VORN_HAVE_LIBNOISE
// libnoise has no 4-D noise and no block form; quality 1 (cubic) is its
// default, 2 (quintic) matches the fade the core's basis uses.
void LibnoisePerlin3DPerPoint(benchmark::State& state)
{
    noise::module::Perlin perlin;
    perlin.SetOctaveCount(1);
    perlin.SetNoiseQuality(static_cast<noise::NoiseQuality>(state.range(0)));
    PerPointOn(state, Grid3(), [&perlin](const Vec3d& p) { return perlin.GetValue(p.x, p.y, p.z); });
}
BENCHMARK(LibnoisePerlin3DPerPoint)->Arg(noise::QUALITY_STD)->Arg(noise::QUALITY_BEST);

void LibnoiseVoronoi3DPerPoint(benchmark::State& state)
{
    noise::module::Voronoi voronoi;
    voronoi.EnableDistance(true);
    PerPointOn(state, Grid3(), [&voronoi](const Vec3d& p) { return voronoi.GetValue(p.x, p.y, p.z); });
}
BENCHMARK(LibnoiseVoronoi3DPerPoint);
#endif
} // namespace

int main(int argc, char** argv) { return RunComparingPaths(argc, argv); }
