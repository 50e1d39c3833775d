/*
 * Times the vector, matrix and quaternion operations of ValueTypes.h with Google Benchmark. Inputs
 * come from fixed formulas built before the timed loop, so every run works on the same numbers.
 * Results go through DoNotOptimize, which keeps the compiler from dropping the work.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "VornUtil/ValueTypes.h"

namespace
{
std::vector<Vec3d> Points(std::size_t n)
{
    std::vector<Vec3d> points;
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        points.emplace_back(std::sin(0.1 * i), std::cos(0.37 * i), 0.001 * i);
    return points;
}

Matrix Transform()
{
    Matrix m;
    m.SetAxisAngle(0.7, 1, -2, 0.5);
    // Row 3 carries the translation, since points multiply from the left as row vectors.
    m.m[3][0] = 4;
    m.m[3][1] = -1;
    m.m[3][2] = 2.5;
    return m;
}

// Point transforms over a block, as the renderer and navigation do.
void BM_Vec3dTimesMatrix(benchmark::State& state)
{
    const std::vector<Vec3d> points = Points(static_cast<std::size_t>(state.range(0)));
    std::vector<Vec3d> out(points.size());
    const Matrix m = Transform();
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < points.size(); ++i)
            out[i] = points[i] * m;
        benchmark::DoNotOptimize(out.data());
        // Makes the writes to out count as observed; otherwise the stores could be removed.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Vec3dTimesMatrix)->Arg(1024)->Arg(65536);

void BM_Vec3dCrossAndDot(benchmark::State& state)
{
    const std::vector<Vec3d> points = Points(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
    {
        double sum = 0;
        // Starts at 1 because each step also reads the point before it.
        for (std::size_t i = 1; i < points.size(); ++i)
            sum += (points[i] ^ points[i - 1]) % points[i];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Vec3dCrossAndDot)->Arg(65536);

void BM_MatrixTimesMatrix(benchmark::State& state)
{
    Matrix a = Transform();
    Matrix b;
    b.SetRotateZ(0.01);
    for (auto _ : state)
    {
        // Feeding the product back makes each iteration wait for the last. As b only rotates, the
        // entries don't grow beyond rounding drift.
        a = a * b;
        benchmark::DoNotOptimize(a);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatrixTimesMatrix);

void BM_MatrixInvert(benchmark::State& state)
{
    const Matrix a = Transform();
    for (auto _ : state)
    {
        Matrix inverse = a.Invert();
        benchmark::DoNotOptimize(inverse);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatrixInvert);

void BM_Slerp(benchmark::State& state)
{
    // Half angles: 0.1 gives a turn of 0.2 radians about z, 0.6 below one of 1.2 about x.
    const Quaternion a(0, 0, std::sin(0.1), std::cos(0.1));
    const Quaternion b(std::sin(0.6), 0, 0, std::cos(0.6));
    double t = 0;
    for (auto _ : state)
    {
        Quaternion q = Slerp(a, b, t);
        benchmark::DoNotOptimize(q);
        t += 1e-6;
        // Keeps t within 0 to 1; a full sweep takes about a million iterations.
        if (t > 1)
            t = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Slerp);
} // namespace
