#include "FHeterofractal.h"

#include "HeterofractalRule.h"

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
