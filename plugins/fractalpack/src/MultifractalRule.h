#pragma once

#include "WeightClamp.h"

// The weight of an octave is the previous contribution (weight and spectral
// factor included) times the gain plus the fine detail.
template <class T = double>
struct MultifractalRule
{
    static constexpr int SpectralShift = 0;
    template <class U>
    using With = MultifractalRule<U>;

    explicit MultifractalRule(const T* own) : zeroOffset(own[0]), gain(own[1]), fineDetail(own[2]) {}

    T zeroOffset;
    T gain;
    T fineDetail;
    T s0{};
    T v{};
    T w{};

    void First(T b)
    {
        s0 = b - zeroOffset;
        v = s0;
        w = ClampSigned(s0 * gain + fineDetail);
    }
    T Fade(T c, double average) const { return c * s0 + (1.0 - c) * average; }
    void Whole(T b, T f)
    {
        const T t = w * f * (b - zeroOffset);
        v += t;
        w = ClampSigned(t * gain + fineDetail);
    }
    void Last(T b, T f, T frac) { v += frac * w * f * (b - zeroOffset); }
    T Value() const { return v; }
};
