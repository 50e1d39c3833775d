// Planet bodies: saving, loading (read into objects of their own, then
// swapped in) and emptying a world of the default scene plus n extra
// function nodes, each driving the previous one's first parameter. Loading
// and emptying should grow about linearly with the object count.
//
// Counter "objects/s": world objects handled per second.

#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
// The core's surface-position leaf: a function with no parameters of its own.
constexpr unsigned LeafID = 0x5000e;
// The fractal plug-in's mountain fractal.
constexpr unsigned FractalID = 0x18001f;

Core& WorldOf(int extra)
{
    static Core* core = VornInitialize();
    core->CleanUp();
    core->Initialize(nullptr);
    Function* previous = nullptr;
    for (int i = 0; i < extra; ++i)
    {
        auto* f = dynamic_cast<Function*>(core->Create(i % 4 == 0 ? LeafID : FractalID));
        if (previous && f && previous->NumParams() > 0)
            previous->GetParam(0)->SetFunction(f);
        previous = f;
    }
    return *core;
}

void Count(benchmark::State& state, const Core& core)
{
    state.counters["objects/s"] = benchmark::Counter(
        static_cast<double>(core.WorldObjects().Count()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

void Save(benchmark::State& state)
{
    Core& core = WorldOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(core.SaveSnapshot());
    Count(state, core);
}

void Load(benchmark::State& state)
{
    Core& core = WorldOf(static_cast<int>(state.range(0)));
    const std::string bytes = core.SaveSnapshot();
    for (auto _ : state)
        if (!core.LoadSnapshot(bytes))
            state.SkipWithError(core.FileError().c_str());
    Count(state, core);
}

void CleanUpAndRebuild(benchmark::State& state)
{
    Core& core = WorldOf(static_cast<int>(state.range(0)));
    const std::string bytes = core.SaveSnapshot();
    const int objects = core.WorldObjects().Count();
    for (auto _ : state)
    {
        state.PauseTiming();
        core.LoadSnapshot(bytes);
        state.ResumeTiming();
        core.CleanUp();
    }
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(objects) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(Save)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(CleanUpAndRebuild)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
