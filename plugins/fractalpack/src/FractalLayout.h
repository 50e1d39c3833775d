#pragma once

#include <array>

#include "FrameDepartures.h"
#include "OldVersionSlots.h"
#include "ParamSpec.h"
#include "VornUtil/Vec4d.h"

class FractalNode;
class FunContext;

// One octave loop of a node for one input domain: the value of the fractal at
// the scaled position x (first D components used).
using OctaveLoop = double (*)(FractalNode& node, Vec4d x, FunContext* ctx);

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
    // the node in this order before its octave loop runs.
    std::array<int, 3> pointParams;
    int numPointParams;
    // Octave loops for the input domains 1 to 4.
    std::array<OctaveLoop, 4> loops;
    FrameDepartures departures;
};
