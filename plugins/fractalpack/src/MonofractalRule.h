#pragma once

// The monofractal's octave rule: the octaves' spectrally weighted sum.
template <class T = double>
struct MonofractalRule
{
    static constexpr int SpectralShift = 0;
    template <class U>
    using With = MonofractalRule<U>;

    explicit MonofractalRule(const T*) {}

    T v{};

    void First(T b) { v = b; }
    // Below one octave the sum shrinks with the count; it does not blend
    // towards the basis's average as the cascading nodes do.
    T Fade(T c, double) const { return c * v; }
    void Whole(T b, T f) { v += f * b; }
    void Last(T b, T f, T frac) { v += frac * f * b; }
    T Value() const { return v; }
};
