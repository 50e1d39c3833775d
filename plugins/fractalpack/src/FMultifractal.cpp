#include "FMultifractal.h"

#include "WeightClamp.h"

namespace
{
enum : int
{
    FixedCountIndex = 11,
    RotateIndex = 12,
    InputDomainIndex = 13
};

// Versions 1 and 2 had neither "Fixed Octave Count?" nor "Rotate per
// Octave?"; version 3 lacked the rotation switch.
const OldParamVersion OldVersions[] = {
    OldParamVersion::Stored(1, 11)
        .Then(InputDomainIndex)
        .Sets(FixedCountIndex, 0)
        .Sets(RotateIndex, 1)
        .ConvertsRoughness(),
    OldParamVersion::Stored(2, 11).Then(InputDomainIndex).Sets(FixedCountIndex, 0).Sets(RotateIndex, 1),
    OldParamVersion::Stored(3, 12).Then(InputDomainIndex).Sets(RotateIndex, 1),
};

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
} // namespace

const FractalLayout FMultifractal::Layout = {
    ID, "MultiFractal", 4, 0.375, 2.0,
    {{{"Zero Offset", -0.2, 1}, {"Gain", 0.5, 1}, {"Fine Detail", 0.0, 0}}}, 3,
    "Rotate per Octave?", false,
    LoopsOf<MultifractalRule<>>(),
    FrameDepartures(),
    VersionsOf(OldVersions),
};

FMultifractal::FMultifractal() : FractalNode(Layout) {}
