// The undo system on the default world's terrain node ("Result Scale"):
// recording 1,000 changes, then undoing and redoing all of them, against the
// same 1,000 sets and updates made directly (the work without the store).
// Also what destroying an object costs while the store is full.
//
// Counter "changes/s": parameter changes made per second.

#include <benchmark/benchmark.h>

#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"

namespace
{
constexpr int Changes = 1000;

struct Target
{
    Core* core;
    Function* node;
    Param* param;
};

Target Terrain()
{
    static Core* core = [] {
        Core* c = VornInitialize();
        c->Initialize(nullptr);
        return c;
    }();
    Function* node = core->PlanetObject()->GetParam(PlanetBody::HeightIndex)->GetFunction();
    Param* param = nullptr;
    for (int i = 0; node && i < node->NumParams() && !param; ++i)
        if (node->GetParam(i) && node->GetParam(i)->GetName() == "Result Scale")
            param = node->GetParam(i);
    return {core, node, param};
}

// The terrain node, or false with the benchmark skipped.
bool Ready(benchmark::State& state, const Target& t)
{
    if (t.param)
        return true;
    state.SkipWithError("no terrain node");
    return false;
}

void CloneAndDelete(benchmark::State& state, const Target& t)
{
    for (auto _ : state)
    {
        Plugged* copy = t.node->Clone(1, 1);
        t.core->Delete(copy);
    }
}

void Count(benchmark::State& state, int perIteration)
{
    state.counters["changes/s"] = benchmark::Counter(
        static_cast<double>(perIteration) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void RecordChanges(CentralExchange& x, const Target& t)
{
    for (int i = 1; i <= Changes; ++i)
        x.ProcessMessage(1.0 + i * 1e-3, 1.0 + (i - 1) * 1e-3, t.node, t.param, true);
}

void Record1000(benchmark::State& state)
{
    const Target t = Terrain();
    if (!Ready(state, t))
        return;
    CentralExchange& x = t.core->Exchange();
    for (auto _ : state)
    {
        state.PauseTiming();
        x.Clear();
        x.ClearLog();
        state.ResumeTiming();
        RecordChanges(x, t);
    }
    Count(state, Changes);
}
BENCHMARK(Record1000)->Unit(benchmark::kMicrosecond);

void UndoRedo1000(benchmark::State& state)
{
    const Target t = Terrain();
    if (!Ready(state, t))
        return;
    CentralExchange& x = t.core->Exchange();
    x.Clear();
    RecordChanges(x, t);
    for (auto _ : state)
    {
        for (int i = 0; i < Changes; ++i)
            x.Undo();
        for (int i = 0; i < Changes; ++i)
            x.Redo();
    }
    Count(state, 2 * Changes);
}
BENCHMARK(UndoRedo1000)->Unit(benchmark::kMicrosecond);

// The peer: the same sets and updates, with no store and no log.
void DirectSetAndUpdate1000(benchmark::State& state)
{
    const Target t = Terrain();
    if (!Ready(state, t))
        return;
    FunContext* ctx = t.core->BaseFunContext();
    const int index = t.node->FindParamFromPtr(t.param);
    for (auto _ : state)
        for (int i = 1; i <= 2 * Changes; ++i)
        {
            t.param->Set(1.0 + (i % Changes) * 1e-3, ctx);
            t.node->Update(index, ctx);
        }
    Count(state, 2 * Changes);
}
BENCHMARK(DirectSetAndUpdate1000)->Unit(benchmark::kMicrosecond);

// A node destroyed while the store holds its full bound of steps of another.
void DestroyWithFullStore(benchmark::State& state)
{
    const Target t = Terrain();
    if (!Ready(state, t))
        return;
    CentralExchange& x = t.core->Exchange();
    x.Clear();
    for (std::size_t i = 0; i < CentralExchange::StoreBound; ++i)
        x.ProcessMessage(1.0, 1.0, t.node, t.param, true);
    CloneAndDelete(state, t);
}
BENCHMARK(DestroyWithFullStore)->Unit(benchmark::kMicrosecond);

// The peer: the same clone and delete with an empty store.
void DestroyWithEmptyStore(benchmark::State& state)
{
    const Target t = Terrain();
    if (!Ready(state, t))
        return;
    t.core->Exchange().Clear();
    CloneAndDelete(state, t);
}
BENCHMARK(DestroyWithEmptyStore)->Unit(benchmark::kMicrosecond);
} // namespace
