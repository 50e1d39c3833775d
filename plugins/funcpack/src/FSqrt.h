#pragma once

#include <cmath>

#include "FuncPlug.h"
#include "UnaryNode.h"

// The square root of every component of its input, quaternions included;
// a negative value (or not-a-number) passes through unchanged, so the node
// never makes a not-a-number of its own. Ints truncate; text passes through.
class FSqrt : public UnaryNode<FSqrt>
{
public:
    static constexpr NodeIdentity Identity{0x10017, "Square Root", "Square Root", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Value"}};

    FSqrt() : UnaryNode(Identity, 1, Inputs) {}
    ~FSqrt() override { AnnounceGoingAway(); }

    static double Component(double v) { return v >= 0.0 ? std::sqrt(v) : v; }
    static void QuaternionRule(Quaternion& q) { ComponentWise(q); }
    // The value is truncated before its root is taken.
    using IntSource = double;
    static int IntRule(double v)
    {
        const int t = TruncToInt(v);
        return t < 0 ? t : static_cast<int>(std::sqrt(static_cast<double>(t)));
    }
};

class FSqrtPlug final : public FuncPlug<FSqrt>
{
};
