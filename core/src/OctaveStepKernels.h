#pragma once

// The fractal nodes' step from one octave to the next, written once over a
// lane type like the noise kernels (see NoiseKernels.h): the same operations
// in the same order in every lane, no contraction, internal linkage.

#include <cstring>

#include "NoiseKernels.h"

namespace
{
// cos and sin of one radian, as the nodes have always used them
constexpr double StepCos = 0.540302305;
constexpr double StepSin = 0.841470984;

// Scales the D (two or more) components by the lacunarity, then turns
// (x, y), (y, z) and (z, w) in turn, each line using the values already turned.
template <int D, class T>
VORN_NOISE_INLINE void TurnLanes(T* c, double lacunarity)
{
    static_assert(D >= 2);
    for (int k = 0; k < D; ++k)
        c[k] = c[k] * lacunarity;
    const T x0 = c[0];
    c[0] = StepCos * x0 + StepSin * c[1];
    const T t = StepCos * c[1] - StepSin * x0;
    if constexpr (D == 2)
    {
        c[1] = t;
    }
    else
    {
        c[1] = StepCos * t + StepSin * c[2];
        const T u = StepCos * c[2] - StepSin * t;
        if constexpr (D == 3)
        {
            c[2] = u;
        }
        else
        {
            c[2] = StepCos * u + StepSin * c[3];
            c[3] = StepCos * c[3] - StepSin * u;
        }
    }
}

// Without a turn every component only scales: one run of n * D doubles.
template <int W>
void ScaleAll(double* p, int count, double lacunarity)
{
    int i = 0;
    for (; i + W <= count; i += W)
    {
        Lanes<W> v;
        std::memcpy(&v, p + i, sizeof v);
        v = v * lacunarity;
        std::memcpy(p + i, &v, sizeof v);
    }
    for (; i < count; ++i)
        p[i] = p[i] * lacunarity;
}

// n positions of D doubles each, one after another, W at a time.
template <int D, int W>
void StepOctaves(double* p, int n, double lacunarity, bool rotate)
{
    if constexpr (D == 1)
    {
        ScaleAll<W>(p, n, lacunarity);
    }
    else
    {
        if (!rotate)
        {
            ScaleAll<W>(p, n * D, lacunarity);
            return;
        }
        int i = 0;
        for (; i + W <= n; i += W)
        {
            double* q = p + i * D;
            Lanes<W> c[D];
            if constexpr (D == 3 && WideLanes<W>::Has)
            {
                WideLanes<W>::Load3(q, c[0], c[1], c[2]);
                TurnLanes<D>(c, lacunarity);
                WideLanes<W>::Store3(q, c[0], c[1], c[2]);
                continue;
            }
            for (int k = 0; k < D; ++k)
                c[k] = Build<Lanes<W>>([&](int l) { return q[l * D + k]; });
            TurnLanes<D>(c, lacunarity);
            for (int l = 0; l < W; ++l)
                for (int k = 0; k < D; ++k)
                    q[l * D + k] = GetLane(c[k], l);
        }
        for (; i < n; ++i)
            TurnLanes<D>(p + i * D, lacunarity);
    }
}
} // namespace
