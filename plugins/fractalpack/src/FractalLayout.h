#pragma once

#include <array>

#include "FrameDepartures.h"
#include "OldParamVersion.h"
#include "VornUtil/Vec4d.h"

class FractalNode;
class FunContext;
struct OctaveBlock;

// A node's octave loops for one input domain (the first D components of the
// scaled position are used): at one point, from its octave count and the
// node's own per-point values, and over one component of a block.
struct DomainLoops
{
    double (FractalNode::*point)(const Noise& basis, const Vec4d& q, double count, const double* own,
                                 FunContext* ctx) const;
    void (FractalNode::*block)(const OctaveBlock& block) const;
};

// One of a node's own doubles, made after "Detail" and read per point.
struct OwnParam
{
    const char* name;
    double value;
    int simple;   // shown in the simple editor; every one is offered by the Scatterfall editors
};

// Everything that tells one fractal node from another, besides its octave rule.
// Every node has "Position", "Largest Feature", "Smallest Feature", "Offset",
// "Result Scale", "Roughness" and "Detail" at 0 to 6, then its own doubles,
// then "Lacunarity", "Fixed Octave Count?", the rotation switch and "Input domain".
struct FractalLayout
{
    static constexpr int FirstOwnIndex = 7;

    unsigned id;
    const char* typeName;
    int paramVersion;
    double roughness;          // default; it also sets the initial spectral weights
    double roughnessMaximum;
    // Handed to the node's octave rule in this order.
    std::array<OwnParam, 3> own;
    int numOwn;
    const char* rotateName;
    bool rotateMadeLast;       // made after "Input domain", though its index is before
    // Octave loops for the input domains 1 to 4.
    std::array<DomainLoops, 4> loops;
    FrameDepartures departures;
    OldParamVersions oldVersions;

    int OwnIndex(int j) const { return FirstOwnIndex + j; }
    int LacunarityIndex() const { return FirstOwnIndex + numOwn; }
    int FixedCountIndex() const { return LacunarityIndex() + 1; }
    int RotateIndex() const { return LacunarityIndex() + 2; }
    int InputDomainIndex() const { return LacunarityIndex() + 3; }
    int NumParams() const { return LacunarityIndex() + 4; }
};
