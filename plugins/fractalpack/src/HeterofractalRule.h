#pragma once

// The heterofractal's octave rule: each octave adds in proportion to the sum so far.
template <class T = double>
struct HeterofractalRule
{
    static constexpr int SpectralShift = 0;
    template <class U>
    using With = HeterofractalRule<U>;

    explicit HeterofractalRule(const T* own) : zeroOffset(own[0]) {}

    T zeroOffset;
    T v{};

    void First(T b) { v = b - zeroOffset; }
    T Fade(T c, double average) const { return c * v + (1.0 - c) * average; }
    void Whole(T b, T f) { v = v + v * (f * (b - zeroOffset)); }
    void Last(T b, T f, T frac) { v = v + v * (f * ((b - zeroOffset) * frac)); }
    T Value() const { return v; }
};
