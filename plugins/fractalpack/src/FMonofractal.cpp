#include "FMonofractal.h"

namespace
{
enum : int
{
    FixedCountIndex = 8,
    RotateIndex = 9,
    InputDomainIndex = 10
};

// Versions 1 and 2 stored parameters 0 to 7 and the domain; version 3 also
// the fixed count. The rotation switch came with version 4, and version 3
// files turn it off.
const OldParamVersion OldVersions[] = {
    OldParamVersion::Stored(1, 8)
        .Then(InputDomainIndex)
        .Sets(FixedCountIndex, 0)
        .Sets(RotateIndex, 1)
        .ConvertsRoughness(),
    OldParamVersion::Stored(2, 8).Then(InputDomainIndex).Sets(FixedCountIndex, 0).Sets(RotateIndex, 1),
    OldParamVersion::Stored(3, 9).Then(InputDomainIndex).Sets(RotateIndex, 0),
};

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
} // namespace

// No own parameters; the rotation switch has its own spelling and is made
// after the domain. Blocks pad "Smallest Feature" with 0, and a count that
// is not a number gives the basis's average where the other nodes give 0.
const FractalLayout FMonofractal::Layout = {
    ID, "MonoFractal", 4, 0.375, 1.0,
    {}, 0,
    "Rotate per octave", true,
    LoopsOf<MonofractalRule<>>(),
    FrameDepartures().PadSmallestFeatureInBlocks(0.0).AverageWithoutOctaves(),
    VersionsOf(OldVersions),
};

FMonofractal::FMonofractal() : FractalNode(Layout) {}
