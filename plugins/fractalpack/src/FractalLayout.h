#pragma once

#include <array>

#include "FrameDepartures.h"
#include "OldVersionSlots.h"
#include "ParamSpec.h"
#include "VornUtil/Vec4d.h"

class FractalNode;
class FunContext;
struct OctaveBlock;

// A node's octave loops for one input domain (the first D components of the
// scaled position are used): at one point, from its octave count and the
// node's own per-point values, and over one component of a block.
struct DomainLoops
{
    double (FractalNode::*point)(const Vec4d& q, double count, const double* own, FunContext* ctx) const;
    void (FractalNode::*block)(const OctaveBlock& block) const;
};

// Everything that tells one fractal node from another, besides its octave rule.
struct FractalLayout
{
    unsigned id;
    const char* typeName;
    int paramVersion;
    int numParams;
    double roughness;   // default; it also sets the initial spectral weights
    // Indices of the parameters the frame watches in Update.
    int lacunarityIndex;
    int fixedCountIndex;
    int rotateIndex;
    int inputDomainIndex;
    // Doubles read per point besides "Result Scale" and "Detail", handed to
    // the node's octave rule in this order.
    std::array<int, 3> pointParams;
    int numPointParams;
    // Octave loops for the input domains 1 to 4.
    std::array<DomainLoops, 4> loops;
    FrameDepartures departures;
};
