#pragma once

// What the function-node benchmarks share: one core without plug-ins, a
// square block of contexts one footprint apart (64x64 unless asked), a source handing each element
// its own position, and the points-per-second counter.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"

inline constexpr int Side = 64;
inline constexpr int Points = Side * Side;

// Hands each element of the block its own position.
class BlockPosition : public Function
{
public:
    unsigned ObjectID() const override { return 0; }
    std::string TypeName() const override { return "Block Position"; }
    void Eval(Vec4d& r, FunContext* ctx) override { r = Vec4d(ctx->position.x, ctx->position.y, ctx->position.z, 0.0); }
    void Eval(Color& r, FunContext* ctx) override { r = Color(ctx->position.x, ctx->position.y, ctx->position.z); }
    void Eval(Vec2d& r, FunContext* ctx) override { r = Vec2d(ctx->position.x, ctx->position.y); }
};

inline Core& TheCore()
{
    static Core* core = VornInitialize(std::string());
    return *core;
}

inline std::vector<FunContext> Block(int side = Side)
{
    std::vector<FunContext> block(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            FunContext& c = block[static_cast<std::size_t>(y) * side + x];
            c.position = Vec3d(0.37 + x * 0.013, 0.21 + y * 0.013, 0.5);
            c.dP = 0.013;
        }
    return block;
}

// Counter "Mpts/s": million points per second.
inline void Report(benchmark::State& state, int points = Points)
{
    state.counters["Mpts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * points / 1e6, benchmark::Counter::kIsRate);
}
