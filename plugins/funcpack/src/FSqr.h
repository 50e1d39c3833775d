#pragma once

#include "FuncPlug.h"
#include "UnaryNode.h"

// The square of its input: every component of vectors and colours squared,
// a quaternion multiplied by itself as a quaternion, ints truncated first and
// wrapping around; text passes through.
class FSqr : public UnaryNode<FSqr>
{
public:
    static constexpr NodeIdentity Identity{0x10016, "Square", "Square", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Value"}};

    FSqr() : UnaryNode(Identity, 1, Inputs) {}
    ~FSqr() override { AnnounceGoingAway(); }

    static double Component(double v) { return v * v; }
    static void QuaternionRule(Quaternion& q) { q = q * q; }
    // The value is truncated before it is squared.
    using IntSource = double;
    static int IntRule(double v)
    {
        const int t = TruncToInt(v);
        return WrapMul(t, t);
    }
};

class FSqrPlug final : public FuncPlug<FSqr>
{
};
