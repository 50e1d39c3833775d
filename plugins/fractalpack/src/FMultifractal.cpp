/*
 * Describes the multifractal node to its FractalNode base through one static table, which joins
 * its own parameters and the loops built from MultifractalRule to the rules that fit older files
 * to the current parameters.
 */
#include "FMultifractal.h"

#include "MultifractalRule.h"

namespace
{
enum : int
{
    // Old files depend on these positions: versions 1 and 2 stored parameters 0 to 10, version 3
    // stored 0 to 11, each followed by the domain.
    MultiFixedCountIndex = 11,
    MultiRotateIndex = 12,
    MultiInputDomainIndex = 13
};

// Versions 1 and 2 had neither "Fixed Octave Count?" nor "Rotate per
// Octave?"; version 3 lacked the rotation switch.
const OldParamVersion MultiOldVersions[] = {
    OldParamVersion::Stored(1, 11)
        .Then(MultiInputDomainIndex)
        .Sets(MultiFixedCountIndex, 0)
        .Sets(MultiRotateIndex, 1)
        .ConvertsRoughness(),
    OldParamVersion::Stored(2, 11).Then(MultiInputDomainIndex).Sets(MultiFixedCountIndex, 0).Sets(MultiRotateIndex, 1),
    OldParamVersion::Stored(3, 12).Then(MultiInputDomainIndex).Sets(MultiRotateIndex, 1),
};

} // namespace

const FractalLayout FMultifractal::Layout = {
    ID, "MultiFractal", 4, 0.375, 2.0,
    {{{"Zero Offset", -0.2, 1}, {"Gain", 0.5, 1}, {"Fine Detail", 0.0, 0}}}, 3,
    "Rotate per Octave?", false,
    LoopsOf<MultifractalRule<>>(),
    FrameDepartures(),
    VersionsOf(MultiOldVersions),
};

FMultifractal::FMultifractal() : FractalNode(Layout) {}
