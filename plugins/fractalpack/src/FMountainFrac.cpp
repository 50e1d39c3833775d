#include "FMountainFrac.h"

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
    RangedParam(5, "Roughness", 0.375, -0.2, 2.0, 1, 1),
    DoubleParam(6, "Detail", 0.0, 1, 1),
    DoubleParam(ZeroOffsetIndex, "Zero Offset", -0.4, 0, 1),
    DoubleParam(GainIndex, "Gain", 1.0, 0, 1),
    LacunarityParam(LacunarityIndex),
    SwitchParam(FixedCountIndex, "Fixed Octave Count?", 0, 1),
    SwitchParam(RotateIndex, "Rotate per Octave?", 1, 0),
    InputDomainParam(InputDomainIndex),
};

// Version 1 had no "Rotate per Octave?".
const int Version1Slots[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, InputDomainIndex};

double ClampUnit(double t) { return t > 1.0 ? 1.0 : (t < 0.0 ? 0.0 : t); }

// The weight of the next octave comes from this octave's signal; each input
// domain has always formed it its own way, and the nodes keep those forms.
template <int D>
struct MountainRule
{
    static constexpr int SpectralShift = 0;

    explicit MountainRule(const double* own) : zeroOffset(own[0]), gain(own[1]) {}

    double zeroOffset;
    double gain;
    double s = 0.0;
    double v = 0.0;
    double w = 0.0;

    void First(double b)
    {
        s = b - zeroOffset;
        v = s;
        w = ClampUnit((0.5 + 0.5 * s) * gain);
    }
    double Fade(double c, double average) const { return c * s + (1.0 - c) * average; }
    void Whole(double b, double f)
    {
        s = b - zeroOffset;
        v += f * w * s;
        if constexpr (D == 1)
            w = ClampUnit((0.5 + 0.5 * f * w * s) * gain);
        else if constexpr (D == 3)
            w = ClampUnit((0.5 + 0.5 * s) * gain * w);
        else
            w = ClampUnit((0.5 + 0.5 * w * s) * gain);
    }
    void Last(double b, double f, double frac) { v += frac * w * f * (b - zeroOffset); }
    double Value() const { return v; }
};
} // namespace

const FractalLayout FMountainFrac::Layout = {
    ID, "Mountain Fractal", 2, ParamCount, 0.375,
    LacunarityIndex, FixedCountIndex, RotateIndex, InputDomainIndex,
    {ZeroOffsetIndex, GainIndex, 0}, 2,
    LoopsOf<MountainRule>(),
    FrameDepartures(),
};

FMountainFrac::FMountainFrac() : FractalNode(Layout, OwnParams, static_cast<int>(std::size(OwnParams))) {}

FMountainFrac::~FMountainFrac() = default;

OldVersionSlots FMountainFrac::OldSlots(int version)
{
    return version == 1 ? OldVersionSlots{Version1Slots, 12} : OldVersionSlots{nullptr, 0};
}

int FMountainFrac::OldVersionNumParams(int version) const { return OldSlots(version).Count(); }

int FMountainFrac::ParamVersionConvert(int version, int index) const { return OldSlots(version).Convert(index); }

int FMountainFrac::OldVersionParamLoad(int version, VornInputStream& in)
{
    if (version != 1)
        return 0;
    SetForOldFiles(RotateIndex, 1);
    return ReadOldRecords(version, in) ? 1 : 0;
}
