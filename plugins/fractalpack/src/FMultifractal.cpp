#include "FMultifractal.h"

#include "MultifractalRule.h"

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
