// Blending scene states over a world of 1,000 parameters: 100 nodes of ten
// double parameters each, every node with a base state and two named
// states, "Summer" and "Winter". Core::SetSceneStateValues (weights to the
// blend, every node moved and updated) against its peer, the same 1,000
// values set directly and the 100 nodes updated (the work without states).
//
// Counter "params/s": parameters brought to the blend per second.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/Plugin.h"

namespace
{
constexpr int Nodes = 100;
constexpr int ParamsPerNode = 10;

class TenDoubles : public Function
{
public:
    static constexpr unsigned ID = 0x7E57B001;
    TenDoubles()
    {
        SetNumParams(ParamsPerNode);
        for (int i = 0; i < ParamsPerNode; ++i)
            SetParam(i, new SParam<double>(this, 0.0));
    }
    unsigned ObjectID() const override { return ID; }
    std::string TypeName() const override { return "Ten Doubles"; }
};

class TenDoublesPlug : public Plugin
{
public:
    unsigned ObjectID() override { return TenDoubles::ID; }
    OTYPE ObjectType() override { return OT_FUNCTION; }
    unsigned ObjectTypeFamily() override { return 0; }
    Plugged* Create() override { return new TenDoubles(); }
    std::string Name() override { return "bench"; }
};

struct World
{
    Core* core;
    std::vector<Function*> nodes;
};

World& StatesWorld()
{
    static World world = [] {
        World w{VornInitialize(std::string()), {}};
        w.core->Initialize(nullptr);
        w.core->Registry().Register(std::make_unique<TenDoublesPlug>());
        FunContext* ctx = w.core->BaseFunContext();
        for (int n = 0; n < Nodes; ++n)
        {
            auto* node = dynamic_cast<Function*>(w.core->Create(TenDoubles::ID));
            for (int i = 0; i < ParamsPerNode; ++i)
                node->GetParam(i)->Set(n + 0.1 * i, ctx);
            node->DefineBaseState();
            for (int i = 0; i < ParamsPerNode; ++i)
                node->GetParam(i)->Set(2.0 * n + i, ctx);
            node->DefineNamedState("Summer");
            for (int i = 0; i < ParamsPerNode; ++i)
                node->GetParam(i)->Set(-n - 0.5 * i, ctx);
            node->DefineNamedState("Winter");
            node->RevertToBaseState();
            w.nodes.push_back(node);
        }
        w.core->AppendSceneState({"Summer", 0, 0.0});
        w.core->AppendSceneState({"Winter", 0, 0.0});
        return w;
    }();
    return world;
}

void Count(benchmark::State& state)
{
    state.counters["params/s"] = benchmark::Counter(static_cast<double>(Nodes * ParamsPerNode) *
                                                        static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

// Two blends taken in turn, so every call moves every parameter.
void SetSceneStateValues1000(benchmark::State& state)
{
    World& w = StatesWorld();
    const std::vector<SceneState> blends[2] = {{{"Summer", 0, 0.5}, {"Winter", 0, 0.25}},
                                               {{"Summer", 0, 0.25}, {"Winter", 0, 0.5}}};
    int turn = 0;
    for (auto _ : state)
    {
        w.core->SetSceneStateValues(blends[turn]);
        turn ^= 1;
    }
    Count(state);
}
BENCHMARK(SetSceneStateValues1000);

// Peer: the same values set by hand (Param::Set) and each node updated.
void DirectSet1000(benchmark::State& state)
{
    World& w = StatesWorld();
    FunContext* ctx = w.core->BaseFunContext();
    const double weights[2][2] = {{0.5, 0.25}, {0.25, 0.5}};
    int turn = 0;
    for (auto _ : state)
    {
        const double summer = weights[turn][0];
        const double winter = weights[turn][1];
        for (int n = 0; n < Nodes; ++n)
        {
            Function* node = w.nodes[static_cast<std::size_t>(n)];
            for (int i = 0; i < ParamsPerNode; ++i)
            {
                const double base = n + 0.1 * i;
                node->GetParam(i)->Set(base + summer * (2.0 * n + i - base) + winter * (-n - 0.5 * i - base), ctx);
            }
            node->Update(-1, ctx);
        }
        turn ^= 1;
    }
    Count(state);
}
BENCHMARK(DirectSet1000);
} // namespace
