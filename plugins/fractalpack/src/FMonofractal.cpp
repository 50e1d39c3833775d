#include "FMonofractal.h"

#include "MonofractalRule.h"

namespace
{
enum : int
{
    MonoFixedCountIndex = 8,
    MonoRotateIndex = 9,
    MonoInputDomainIndex = 10
};

// Versions 1 and 2 stored parameters 0 to 7 and the domain; version 3 also
// the fixed count. The rotation switch came with version 4, and version 3
// files turn it off.
const OldParamVersion MonoOldVersions[] = {
    OldParamVersion::Stored(1, 8)
        .Then(MonoInputDomainIndex)
        .Sets(MonoFixedCountIndex, 0)
        .Sets(MonoRotateIndex, 1)
        .ConvertsRoughness(),
    OldParamVersion::Stored(2, 8).Then(MonoInputDomainIndex).Sets(MonoFixedCountIndex, 0).Sets(MonoRotateIndex, 1),
    OldParamVersion::Stored(3, 9).Then(MonoInputDomainIndex).Sets(MonoRotateIndex, 0),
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
    VersionsOf(MonoOldVersions),
};

FMonofractal::FMonofractal() : FractalNode(Layout) {}
