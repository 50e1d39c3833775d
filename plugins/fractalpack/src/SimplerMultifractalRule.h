#pragma once

#include "WeightClamp.h"

// Octave i weighs its signal by the weighted signal of octave i - 1 and takes
// the spectral factor of i - 1, so octaves 0 and 1 both count in full.
template <class T = double>
struct SimplerMultifractalRule
{
    static constexpr int SpectralShift = 1;
    template <class U>
    using With = SimplerMultifractalRule<U>;

    explicit SimplerMultifractalRule(const T* own) : zeroOffset(own[0]), gain(own[1]) {}

    T zeroOffset;
    T gain;
    T s{};
    T v{};

    void First(T b)
    {
        s = b + zeroOffset;
        v = s;
    }
    T Fade(T c, double average) const { return c * s + (1.0 - c) * average; }
    void Whole(T b, T f)
    {
        s = (b + zeroOffset) * ClampUnit(s * gain);
        v += f * s;
    }
    void Last(T b, T f, T frac) { v += frac * f * ((b + zeroOffset) * ClampUnit(s * gain)); }
    T Value() const { return v; }
};
