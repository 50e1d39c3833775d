#pragma once

#include <array>

#include "VornCore/FunContext.h"
#include "VornCore/Noise.h"
#include "VornUtil/Vec4d.h"

// One component of a block on its way through a node's octave loop. An
// element is counted where its octave count is above 0 and needs octave i
// while i is below its count; the others are left alone.
struct OctaveBlock
{
    const Noise* basis;
    int n;
    FunContext* contexts;
    const Vec4d* start;                   // scaled positions
    const double* counts;                 // octave count per element, 0 where not counted
    std::array<const double*, 3> own;     // the node's per-point values, one array each
    int numOwn;
    double* out;                          // the fractal's value per counted element

    bool Counted(int e) const { return counts[e] > 0.0; }
    bool Needs(int e, int octave) const { return octave < counts[e]; }

    // The node's own values of element e, in layout order.
    std::array<double, 3> Own(int e) const
    {
        std::array<double, 3> values{};
        for (int j = 0; j < numOwn; ++j)
            values[static_cast<std::size_t>(j)] = own[static_cast<std::size_t>(j)][e];
        return values;
    }

    // The m elements from first on.
    OctaveBlock Part(int first, int m) const
    {
        OctaveBlock part = *this;
        part.n = m;
        part.contexts += first;
        part.start += first;
        part.counts += first;
        for (int j = 0; j < numOwn; ++j)
            part.own[static_cast<std::size_t>(j)] += first;
        part.out += first;
        return part;
    }

    // Calls f(first, m) for every longest run of elements that need the octave.
    template <class F>
    void ForEachRunNeeding(int octave, F f) const
    {
        int e = 0;
        while (e < n)
        {
            if (!Needs(e, octave))
            {
                ++e;
                continue;
            }
            const int first = e;
            while (e < n && Needs(e, octave))
                ++e;
            f(first, e - first);
        }
    }
};
