#include "FNewMultiFrac.h"

#include "SimplerMultifractalRule.h"

namespace
{
enum : int
{
    NewMultiFixedCountIndex = 10,
    NewMultiRotateIndex = 11,
    NewMultiInputDomainIndex = 12
};

// Version 1 had neither "Fixed Octave Count?" nor "Input domain"; version 2
// lacked the fixed count. Version 1 files keep the node's own fixed count.
const OldParamVersion NewMultiOldVersions[] = {
    OldParamVersion::Stored(1, 10)
        .Then(NewMultiRotateIndex)
        .Sets(NewMultiRotateIndex, 1)
        .SetsToFixedCountFlag(NewMultiFixedCountIndex),
    OldParamVersion::Stored(2, 10)
        .Then(NewMultiRotateIndex)
        .Then(NewMultiInputDomainIndex)
        .Sets(NewMultiFixedCountIndex, 0),
};

} // namespace

// Blocks count two octaves fewer than single points, move every further
// component along the first axis and fill all four components of a Vec4d;
// single points move component k along axis k - 1.
const FractalLayout FNewMultiFrac::Layout = {
    ID, "Simpler MultiFractal", 3, 0.5, 2.0,
    {{{"Zero Offset", 0.01, 0}, {"Gain", 1.0, 0}}}, 2,
    "Rotate per Octave?", false,
    LoopsOf<SimplerMultifractalRule<>>(),
    FrameDepartures()
        .OffsetBlockOctaves(-2.0)
        .MoveComponents(ComponentMoves::AlongNextAxis)
        .FillAllVec4dComponentsInBlocks(),
    VersionsOf(NewMultiOldVersions),
};

FNewMultiFrac::FNewMultiFrac() : FractalNode(Layout) {}
