#pragma once

#include <cmath>

#include "FuncPlug.h"
#include "UnaryNode.h"

// The absolute value of its input in whatever type it is asked for: every
// component of vectors and colours (alpha included), only the scalar part w
// of a quaternion; text passes through. The most negative int stays itself.
class FAbs : public UnaryNode<FAbs>
{
public:
    static constexpr NodeIdentity Identity{0x10002, "Absolute Value", "Absolute Value", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Abs point"}};

    FAbs();

    static double Component(double v) { return std::fabs(v); }
    static void QuaternionRule(Quaternion& q) { q.w = std::fabs(q.w); }
    using IntSource = int;
    static int IntRule(int v) { return v < 0 ? WrapNeg(v) : v; }
};

class FAbsPlug final : public FuncPlug<FAbs>
{
};
