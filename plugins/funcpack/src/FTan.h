/*
 * Gives the TrigNode base a node identity, one input and the tangent itself, which takes its angle
 * in radians.
 */
#pragma once

#include <cmath>

#include "FuncPlug.h"
#include "TrigNode.h"

// The tangent of an angle in degrees.
class FTan : public TrigNode<FTan>
{
public:
    static constexpr NodeIdentity Identity{0x1000f, "Tangent", "Tangent", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Tangent point"}};

    static double Of(double radians) { return std::tan(radians); }
};

class FTanPlug final : public FuncPlug<FTan>
{
};
