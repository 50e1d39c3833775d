// Points per second of the five fractal nodes, one point at a time (Eval) and
// in 64x64 blocks (SIMDEval, on every kernel path: the label names it), at 8
// and 16 octaves over the core's gradient noise, beside libnoise's
// RidgedMulti and Billow at the same octave counts and the bare basis summed
// over the same octaves; and a 512x512 block of the mountain fractal on one
// thread and on every processor through the core's block evaluator (wall
// time).
//
// Counter "Mpts/s": million points per second.

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <benchmark/benchmark.h>
#include <libnoise/noise.h>

#include "BenchPaths.h"
#include "FHeterofractal.h"
#include "FMonofractal.h"
#include "FMountainFrac.h"
#include "FMultifractal.h"
#include "FNewMultiFrac.h"
#include "NodeBenchBlock.h"
#include "VornCore/BlockEvaluator.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/Param.h"

namespace
{
// A node with the core's gradient noise, its count fixed at the given number
// of octaves (Largest Feature 1, fixed footprint 1, "Detail" the count).
template <class Node>
struct Setup
{
    Setup(int octaves, bool block)
    {
        FunContext* base = TheCore().BaseFunContext();
        TheCore().SetFixedFootprint(1.0);
        node.SetSubPlug(0, new GradientNoise);
        node.GetParam(FractalNode::PositionIndex)->SetFunction(&position);
        node.GetParam(FractalNode::LargestFeatureIndex)->Set(Vec4d(1.0), base);
        // The simpler multifractal counts two octaves fewer in blocks.
        const double shift = block && std::is_same_v<Node, FNewMultiFrac> ? 2.0 : 0.0;
        node.GetParam(FractalNode::DetailIndex)->Set(octaves + shift, base);
        for (int i = 0; i < node.NumParams(); ++i)
            if (node.GetParam(i)->GetName() == "Fixed Octave Count?")
            {
                node.GetParam(i)->Set(1, base);
                node.Update(i, base);
            }
    }
    BlockPosition position;   // outlives the node it drives
    Node node;
};

template <class Node>
void NodeEval(benchmark::State& state)
{
    Setup<Node> s(static_cast<int>(state.range(0)), false);
    std::vector<FunContext> block = Block();
    for (auto _ : state)
    {
        double sum = 0.0;
        for (FunContext& c : block)
        {
            double v = 0.0;
            s.node.Eval(v, &c);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(state);
}

template <class Node>
void NodeSIMDEval(benchmark::State& state)
{
    if (!UsePathOf(state, 1))
        return;
    Setup<Node> s(static_cast<int>(state.range(0)), true);
    std::vector<FunContext> block = Block();
    std::vector<double> out(Points);
    for (auto _ : state)
    {
        s.node.SIMDEval(out.data(), block.data(), Side, Side);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    Report(state);
}

// The basis alone: the same octaves of gradient noise summed without any
// node around them, to tell the noise's cost from the node's.
void BasisAlone(benchmark::State& state)
{
    const int octaves = static_cast<int>(state.range(0));
    const double lacunarity = std::exp(1.0) - 0.5;
    GradientNoise noise;
    const std::vector<FunContext> block = Block();
    for (auto _ : state)
    {
        double sum = 0.0;
        for (const FunContext& c : block)
        {
            Vec3d x = c.position;
            double amplitude = 1.0;
            for (int i = 0; i < octaves; ++i)
            {
                sum += amplitude * noise.Value3D(x, nullptr);
                x *= lacunarity;
                amplitude /= lacunarity;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(state);
}

// The mountain fractal over a 512x512 block at 8 octaves, on the path in
// argument 1, with the core's block evaluator on 1 thread or (argument 0
// = 0) on one per processor.
void Mountain512(benchmark::State& state)
{
    constexpr int side = 512;
    if (!UsePathOf(state, 1))
        return;
    Setup<FMountainFrac> s(8, true);
    BlockEvaluator evaluator(static_cast<int>(state.range(0)));
    std::vector<FunContext> block = Block(side);
    std::vector<double> out(block.size());
    // The first block grows the scratch stacks; time the steady state.
    evaluator.Evaluate(s.node, out.data(), block.data(), side, side);
    for (auto _ : state)
    {
        evaluator.Evaluate(s.node, out.data(), block.data(), side, side);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = evaluator.Threads();
    Report(state, side * side);
}

template <class Module>
void Libnoise(benchmark::State& state)
{
    Module module;
    module.SetOctaveCount(static_cast<int>(state.range(0)));
    const std::vector<FunContext> block = Block();
    for (auto _ : state)
    {
        double sum = 0.0;
        for (const FunContext& c : block)
            sum += module.GetValue(c.position.x, c.position.y, c.position.z);
        benchmark::DoNotOptimize(sum);
    }
    Report(state);
}
} // namespace

#define FRACTAL_BENCH(Node)                              \
    BENCHMARK_TEMPLATE(NodeEval, Node)->Arg(8)->Arg(16); \
    BENCHMARK_TEMPLATE(NodeSIMDEval, Node)->ArgsProduct({{8, 16}, EveryPath});

FRACTAL_BENCH(FMonofractal)
FRACTAL_BENCH(FHeterofractal)
FRACTAL_BENCH(FMultifractal)
FRACTAL_BENCH(FMountainFrac)
FRACTAL_BENCH(FNewMultiFrac)
BENCHMARK(BasisAlone)->Arg(8)->Arg(16);
BENCHMARK(Mountain512)->ArgsProduct({{1, 0}, EveryPath})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Libnoise, noise::module::RidgedMulti)->Arg(8)->Arg(16);
BENCHMARK_TEMPLATE(Libnoise, noise::module::Billow)->Arg(8)->Arg(16);
