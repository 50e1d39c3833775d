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

struct HeterofractalRule
{
    static constexpr int SpectralShift = 0;

    explicit HeterofractalRule(const double* own) : zeroOffset(own[0]) {}

    double zeroOffset;
    double v = 0.0;

    void First(double b) { v = b - zeroOffset; }
    double Fade(double c, double average) const { return c * v + (1.0 - c) * average; }
    void Whole(double b, double f) { v = v + v * (f * (b - zeroOffset)); }
    void Last(double b, double f, double frac) { v = v + v * (f * ((b - zeroOffset) * frac)); }
    double Value() const { return v; }
};
} // namespace

// A block's "Smallest Feature" counts over its used components only, so a
// small one-component size does not cap the octaves.
const FractalLayout FHeterofractal::Layout = {
    ID, "HeteroFractal", 4, 0.375, 1.0,
    {{{"Zero Offset", 0.0, 0}}}, 1,
    "Rotate per Octave?", false,
    LoopsOf<HeterofractalRule>(),
    FrameDepartures().PadSmallestFeatureInBlocks(0.0),
    VersionsOf(OldVersions),
};

FHeterofractal::FHeterofractal() : FractalNode(Layout) {}
