/*
 * Defines the mountain node as one static table handed to its FractalNode base, joining the
 * parameter names and defaults, the loops built from MountainRule and the conversion of version 1
 * files.
 */
#include "FMountainFrac.h"

#include "MountainRule.h"

namespace
{
enum : int
{
    MountainRotateIndex = 11,
    MountainInputDomainIndex = 12
};

// Version 1 had no "Rotate per Octave?".
const OldParamVersion MountainOldVersions[] = {
    OldParamVersion::Stored(1, 11).Then(MountainInputDomainIndex).Sets(MountainRotateIndex, 1),
};

} // namespace

const FractalLayout FMountainFrac::Layout = {
    ID, "Mountain Fractal", 2, 0.375, 2.0,
    {{{"Zero Offset", -0.4, 0}, {"Gain", 1.0, 0}}}, 2,
    "Rotate per Octave?", false,
    LoopsOf<MountainRule>(),
    FrameDepartures(),
    VersionsOf(MountainOldVersions),
};

FMountainFrac::FMountainFrac() : FractalNode(Layout) {}
