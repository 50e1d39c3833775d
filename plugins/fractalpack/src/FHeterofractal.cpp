#include "FHeterofractal.h"

#include <iterator>

namespace
{
enum : int
{
    ZeroOffsetIndex = 7,
    LacunarityIndex = 8,
    FixedCountIndex = 9,
    RotateIndex = 10,
    InputDomainIndex = 11,
    ParamCount = 12
};

const ParamSpec OwnParams[] = {
    DoubleParam(4, "Result Scale", 1.0, 1, 1),
    RangedParam(5, "Roughness", 0.375, -0.2, 1.0, 1, 1),
    DoubleParam(6, "Detail", 0.0, 1, 1),
    DoubleParam(ZeroOffsetIndex, "Zero Offset", 0.0, 0, 1),
    LacunarityParam(LacunarityIndex),
    SwitchParam(FixedCountIndex, "Fixed Octave Count?", 0, 1),
    SwitchParam(RotateIndex, "Rotate per Octave?", 1, 0),
    InputDomainParam(InputDomainIndex),
};

const int Version1And2Slots[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, InputDomainIndex};
const int Version3Slots[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, InputDomainIndex};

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
    ID, "HeteroFractal", 4, ParamCount, 0.375,
    LacunarityIndex, FixedCountIndex, RotateIndex, InputDomainIndex,
    {ZeroOffsetIndex, 0, 0}, 1,
    LoopsOf<HeterofractalRule>(),
    FrameDepartures().PadSmallestFeatureInBlocks(0.0),
};

FHeterofractal::FHeterofractal() : FractalNode(Layout, OwnParams, static_cast<int>(std::size(OwnParams))) {}

FHeterofractal::~FHeterofractal() = default;

OldVersionSlots FHeterofractal::OldSlots(int version)
{
    switch (version)
    {
    case 1:
    case 2: return {Version1And2Slots, 10};
    case 3: return {Version3Slots, 11};
    default: return {nullptr, 0};
    }
}

int FHeterofractal::OldVersionNumParams(int version) const { return OldSlots(version).Count(); }

int FHeterofractal::ParamVersionConvert(int version, int index) const { return OldSlots(version).Convert(index); }

int FHeterofractal::OldVersionParamLoad(int version, VornInputStream& in)
{
    switch (version)
    {
    case 1:
    case 2:
        SetForOldFiles(FixedCountIndex, 0);
        SetForOldFiles(RotateIndex, 1);
        break;
    case 3:
        SetForOldFiles(RotateIndex, 1);
        break;
    default:
        return 0;
    }
    if (!ReadOldRecords(version, in))
        return 0;
    if (version == 1)
        ConvertVersion1Roughness();
    return 1;
}
