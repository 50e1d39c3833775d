#include "FMonofractal.h"

#include <iterator>

namespace
{
enum : int
{
    LacunarityIndex = 7,
    FixedCountIndex = 8,
    RotateIndex = 9,
    InputDomainIndex = 10,
    ParamCount = 11
};

// Made in this order: the domain before the rotation switch.
const ParamSpec OwnParams[] = {
    DoubleParam(4, "Result Scale", 1.0, 1, 1),
    RangedParam(5, "Roughness", 0.375, -0.2, 1.0, 1, 1),
    DoubleParam(6, "Detail", 0.0, 1, 1),
    LacunarityParam(LacunarityIndex),
    SwitchParam(FixedCountIndex, "Fixed Octave Count?", 0, 1),
    InputDomainParam(InputDomainIndex),
    SwitchParam(RotateIndex, "Rotate per octave", 1, 0),
};

// Versions 1 and 2 stored parameters 0 to 7 and the domain; version 3 also
// the fixed count. The rotation switch came with version 4.
const int Version1And2Slots[9] = {0, 1, 2, 3, 4, 5, 6, 7, InputDomainIndex};
const int Version3Slots[10] = {0, 1, 2, 3, 4, 5, 6, 7, FixedCountIndex, InputDomainIndex};

struct MonofractalRule
{
    static constexpr int SpectralShift = 0;

    explicit MonofractalRule(const double*) {}

    double v = 0.0;

    void First(double b) { v = b; }
    // Below one octave the sum shrinks with the count; it does not blend
    // towards the basis's average as the cascading nodes do.
    double Fade(double c, double) const { return c * v; }
    void Whole(double b, double f) { v += f * b; }
    void Last(double b, double f, double frac) { v += frac * f * b; }
    double Value() const { return v; }
};
} // namespace

// Blocks pad "Smallest Feature" with 0, and a count that is not a number
// gives the basis's average where the other nodes give 0.
const FractalLayout FMonofractal::Layout = {
    ID, "MonoFractal", 4, ParamCount, 0.375,
    LacunarityIndex, FixedCountIndex, RotateIndex, InputDomainIndex,
    {0, 0, 0}, 0,
    LoopsOf<MonofractalRule>(),
    FrameDepartures().PadSmallestFeatureInBlocks(0.0).AverageWithoutOctaves(),
};

FMonofractal::FMonofractal() : FractalNode(Layout, OwnParams, static_cast<int>(std::size(OwnParams))) {}

FMonofractal::~FMonofractal() = default;

OldVersionSlots FMonofractal::OldSlots(int version)
{
    switch (version)
    {
    case 1:
    case 2: return {Version1And2Slots, 9};
    case 3: return {Version3Slots, 10};
    default: return {nullptr, 0};
    }
}

int FMonofractal::OldVersionNumParams(int version) const { return OldSlots(version).Count(); }

int FMonofractal::ParamVersionConvert(int version, int index) const { return OldSlots(version).Convert(index); }

int FMonofractal::OldVersionParamLoad(int version, VornInputStream& in)
{
    switch (version)
    {
    case 1:
    case 2:
        SetForOldFiles(FixedCountIndex, 0);
        SetForOldFiles(RotateIndex, 1);
        break;
    case 3:
        SetForOldFiles(RotateIndex, 0);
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
