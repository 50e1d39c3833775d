// Points per second of a chain of function nodes, one point at a time (Eval)
// against 64x64 blocks (SIMDEval): a monofractal over the core's gradient
// noise (8 octaves) scaled by a colour in a Multiply node, then converted by
// Hsl to Rgb, evaluated as colours. The same chain with a cheap position
// source in place of the fractal shows the cost of the nodes themselves.
//
// Counter "Mpts/s": million points per second.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FHsl2Rgb.h"
#include "FMonofractal.h"
#include "FMultiply.h"
#include "NodeBenchBlock.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/Param.h"

namespace
{
// Source (the fractal, or the position alone) -> Multiply by a colour -> Hsl to Rgb.
struct Chain
{
    explicit Chain(bool withFractal)
    {
        FunContext* base = TheCore().BaseFunContext();
        TheCore().SetFixedFootprint(1.0);
        fractal.SetSubPlug(0, new GradientNoise);
        fractal.GetParam(FractalNode::PositionIndex)->SetFunction(&position);
        fractal.GetParam(FractalNode::LargestFeatureIndex)->Set(Vec4d(1.0), base);
        fractal.GetParam(FractalNode::DetailIndex)->Set(8.0, base);
        for (int i = 0; i < fractal.NumParams(); ++i)
            if (fractal.GetParam(i)->GetName() == "Fixed Octave Count?")
            {
                fractal.GetParam(i)->Set(1, base);
                fractal.Update(i, base);
            }

        SParam<Color> target(nullptr, Color(0.0));
        convert.SetOverriddenParam(&target);
        multiply.SetOverriddenParam(convert.GetParam(0));
        multiply.GetParam(0)->SetFunction(withFractal ? static_cast<Function*>(&fractal) : &position);
        multiply.GetParam(1)->Set(Color(1.0, 0.6, 0.8), base);
        convert.GetParam(0)->SetFunction(&multiply);
        convert.SetOverriddenParam(nullptr);
    }

    // Declared in driving order: each node outlives the nodes it drives.
    BlockPosition position;
    FMonofractal fractal;
    FMultiply multiply;
    FHsl2Rgb convert;
};

void ChainEval(benchmark::State& state)
{
    Chain chain(state.range(0) != 0);
    std::vector<FunContext> block = Block();
    for (auto _ : state)
    {
        double sum = 0.0;
        for (FunContext& c : block)
        {
            Color v;
            chain.convert.Eval(v, &c);
            sum += v.r + v.g + v.b;
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(state);
}

void ChainSIMDEval(benchmark::State& state)
{
    Chain chain(state.range(0) != 0);
    std::vector<FunContext> block = Block();
    std::vector<Color> out(Points);
    for (auto _ : state)
    {
        chain.convert.SIMDEval(out.data(), block.data(), Side, Side);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    if (!TheCore().GetMemStack().Balanced())
        state.SkipWithError("scratch stack left unbalanced");
    Report(state);
}
} // namespace

// Argument 1: the fractal heads the chain; 0: the position alone.
BENCHMARK(ChainEval)->Arg(1)->Arg(0);
BENCHMARK(ChainSIMDEval)->Arg(1)->Arg(0);
