#include "FMultifractal.h"

#include <iterator>

namespace
{
enum : int
{
    ZeroOffsetIndex = 7,
    GainIndex = 8,
    FineDetailIndex = 9,
    LacunarityIndex = 10,
    FixedCountIndex = 11,
    RotateIndex = 12,
    InputDomainIndex = 13,
    ParamCount = 14
};

const ParamSpec OwnParams[] = {
    DoubleParam(4, "Result Scale", 1.0, 1, 1),
    RangedParam(5, "Roughness", 0.375, -0.2, 2.0, 1, 1),
    DoubleParam(6, "Detail", 0.0, 1, 1),
    DoubleParam(ZeroOffsetIndex, "Zero Offset", -0.2, 1, 1),
    DoubleParam(GainIndex, "Gain", 0.5, 1, 1),
    DoubleParam(FineDetailIndex, "Fine Detail", 0.0, 0, 1),
    LacunarityParam(LacunarityIndex),
    SwitchParam(FixedCountIndex, "Fixed Octave Count?", 0, 1),
    SwitchParam(RotateIndex, "Rotate per Octave?", 1, 0),
    InputDomainParam(InputDomainIndex),
};

// Versions 1 and 2 had neither "Fixed Octave Count?" nor "Rotate per
// Octave?"; version 3 lacked the rotation switch.
const int Version1And2Slots[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, InputDomainIndex};
const int Version3Slots[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, InputDomainIndex};

double ClampWeight(double t) { return t > 1.0 ? 1.0 : (t < -1.0 ? -1.0 : t); }

// The weight of an octave is the previous contribution (weight and spectral
// factor included) times the gain plus the fine detail.
struct MultifractalRule
{
    static constexpr int SpectralShift = 0;

    explicit MultifractalRule(const double* own) : zeroOffset(own[0]), gain(own[1]), fineDetail(own[2]) {}

    double zeroOffset;
    double gain;
    double fineDetail;
    double s0 = 0.0;
    double v = 0.0;
    double w = 0.0;

    void First(double b)
    {
        s0 = b - zeroOffset;
        v = s0;
        w = ClampWeight(s0 * gain + fineDetail);
    }
    double Fade(double c, double average) const { return c * s0 + (1.0 - c) * average; }
    void Whole(double b, double f)
    {
        const double t = w * f * (b - zeroOffset);
        v += t;
        w = ClampWeight(t * gain + fineDetail);
    }
    void Last(double b, double f, double frac) { v += frac * w * f * (b - zeroOffset); }
    double Value() const { return v; }
};
} // namespace

const FractalLayout FMultifractal::Layout = {
    ID, "MultiFractal", 4, ParamCount, 0.375,
    LacunarityIndex, FixedCountIndex, RotateIndex, InputDomainIndex,
    {ZeroOffsetIndex, GainIndex, FineDetailIndex}, 3,
    LoopsOf<MultifractalRule>(),
    FrameDepartures(),
};

FMultifractal::FMultifractal() : FractalNode(Layout, OwnParams, static_cast<int>(std::size(OwnParams))) {}

FMultifractal::~FMultifractal() = default;

OldVersionSlots FMultifractal::OldSlots(int version)
{
    switch (version)
    {
    case 1:
    case 2: return {Version1And2Slots, 12};
    case 3: return {Version3Slots, 13};
    default: return {nullptr, 0};
    }
}

int FMultifractal::OldVersionNumParams(int version) const { return OldSlots(version).Count(); }

int FMultifractal::ParamVersionConvert(int version, int index) const { return OldSlots(version).Convert(index); }

int FMultifractal::OldVersionParamLoad(int version, VornInputStream& in)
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
