#include "FHeterofractal.h"

namespace
{
enum : int
{
    FixedCountIndex = 9,
    RotateIndex = 10,
    InputDomainIndex = 11
};

const OldParamVersion OldVersions[] = {
    OldParamVersion::Stored(1, 9)
        .Then(InputDomainIndex)
        .Sets(FixedCountIndex, 0)
        .Sets(RotateIndex, 1)
        .ConvertsRoughness(),
    OldParamVersion::Stored(2, 9).Then(InputDomainIndex).Sets(FixedCountIndex, 0).Sets(RotateIndex, 1),
    OldParamVersion::Stored(3, 10).Then(InputDomainIndex).Sets(RotateIndex, 1),
};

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
} // namespace

// A block's "Smallest Feature" counts over its used components only, so a
// small one-component size does not cap the octaves.
const FractalLayout FHeterofractal::Layout = {
    ID, "HeteroFractal", 4, 0.375, 1.0,
    {{{"Zero Offset", 0.0, 0}}}, 1,
    "Rotate per Octave?", false,
    LoopsOf<HeterofractalRule<>>(),
    FrameDepartures().PadSmallestFeatureInBlocks(0.0),
    VersionsOf(OldVersions),
};

FHeterofractal::FHeterofractal() : FractalNode(Layout) {}
