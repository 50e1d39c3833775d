#pragma once

#include "WeightClamp.h"

// The weight of the next octave comes from this octave's signal; each input
// domain has always formed it its own way, and the nodes keep those forms.
template <int D, class T = double>
struct MountainRuleOf
{
    static constexpr int SpectralShift = 0;
    template <class U>
    using With = MountainRuleOf<D, U>;

    explicit MountainRuleOf(const T* own) : zeroOffset(own[0]), gain(own[1]) {}

    T zeroOffset;
    T gain;
    T s{};
    T v{};
    T w{};

    void First(T b)
    {
        s = b - zeroOffset;
        v = s;
        w = ClampUnit((0.5 + 0.5 * s) * gain);
    }
    T Fade(T c, double average) const { return c * s + (1.0 - c) * average; }
    void Whole(T b, T f)
    {
        s = b - zeroOffset;
        v += f * w * s;
        if constexpr (D == 1)
            w = ClampUnit((0.5 + 0.5 * f * w * s) * gain);
        else if constexpr (D == 3)
            w = ClampUnit((0.5 + 0.5 * s) * gain * w);
        else
            w = ClampUnit((0.5 + 0.5 * w * s) * gain);
    }
    void Last(T b, T f, T frac) { v += frac * w * f * (b - zeroOffset); }
    T Value() const { return v; }
};

template <int D>
using MountainRule = MountainRuleOf<D>;
