#include "FNewMultiFrac.h"

#include <iterator>

namespace
{
enum : int
{
    ZeroOffsetIndex = 7,
    GainIndex = 8,
    LacunarityIndex = 9,
    FixedCountIndex = 10,
    RotateIndex = 11,
    InputDomainIndex = 12,
    ParamCount = 13
};

const ParamSpec OwnParams[] = {
    DoubleParam(4, "Result Scale", 1.0, 1, 1),
    RangedParam(5, "Roughness", 0.5, -0.2, 2.0, 1, 1),
    DoubleParam(6, "Detail", 0.0, 1, 1),
    DoubleParam(ZeroOffsetIndex, "Zero Offset", 0.01, 0, 1),
    DoubleParam(GainIndex, "Gain", 1.0, 0, 1),
    LacunarityParam(LacunarityIndex),
    SwitchParam(FixedCountIndex, "Fixed Octave Count?", 0, 1),
    SwitchParam(RotateIndex, "Rotate per Octave?", 1, 0),
    InputDomainParam(InputDomainIndex),
};

// Version 1 had neither "Fixed Octave Count?" nor "Input domain"; version 2
// lacked the fixed count.
const int Version1Slots[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, RotateIndex};
const int Version2Slots[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, RotateIndex, InputDomainIndex};

double ClampUnit(double t) { return t > 1.0 ? 1.0 : (t < 0.0 ? 0.0 : t); }

// Octave i weighs its signal by the weighted signal of octave i - 1 and takes
// the spectral factor of i - 1, so octaves 0 and 1 both count in full.
struct SimplerMultifractalRule
{
    static constexpr int SpectralShift = 1;

    explicit SimplerMultifractalRule(const double* own) : zeroOffset(own[0]), gain(own[1]) {}

    double zeroOffset;
    double gain;
    double s = 0.0;
    double v = 0.0;

    void First(double b)
    {
        s = b + zeroOffset;
        v = s;
    }
    double Fade(double c, double average) const { return c * s + (1.0 - c) * average; }
    void Whole(double b, double f)
    {
        s = (b + zeroOffset) * ClampUnit(s * gain);
        v += f * s;
    }
    void Last(double b, double f, double frac) { v += frac * f * ((b + zeroOffset) * ClampUnit(s * gain)); }
    double Value() const { return v; }
};
} // namespace

// Blocks count two octaves fewer than single points, move every further
// component along the first axis and fill all four components of a Vec4d;
// single points move component k along axis k - 1.
const FractalLayout FNewMultiFrac::Layout = {
    ID, "Simpler MultiFractal", 3, ParamCount, 0.5,
    LacunarityIndex, FixedCountIndex, RotateIndex, InputDomainIndex,
    {ZeroOffsetIndex, GainIndex, 0}, 2,
    LoopsOf<SimplerMultifractalRule>(),
    FrameDepartures()
        .OffsetBlockOctaves(-2.0)
        .MoveComponents(ComponentMoves::AlongNextAxis)
        .FillAllVec4dComponentsInBlocks(),
};

FNewMultiFrac::FNewMultiFrac() : FractalNode(Layout, OwnParams, static_cast<int>(std::size(OwnParams))) {}

FNewMultiFrac::~FNewMultiFrac() = default;

OldVersionSlots FNewMultiFrac::OldSlots(int version)
{
    switch (version)
    {
    case 1: return {Version1Slots, 11};
    case 2: return {Version2Slots, 12};
    default: return {nullptr, 0};
    }
}

int FNewMultiFrac::OldVersionNumParams(int version) const { return OldSlots(version).Count(); }

int FNewMultiFrac::ParamVersionConvert(int version, int index) const { return OldSlots(version).Convert(index); }

int FNewMultiFrac::OldVersionParamLoad(int version, VornInputStream& in)
{
    switch (version)
    {
    case 1:
        SetForOldFiles(RotateIndex, 1);
        SetForOldFiles(FixedCountIndex, FixedOctaveCount());
        break;
    case 2:
        SetForOldFiles(FixedCountIndex, 0);
        break;
    default:
        return 0;
    }
    return ReadOldRecords(version, in) ? 1 : 0;
}
