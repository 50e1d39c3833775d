#pragma once

#include "UnaryNode.h"

// The frame of the trigonometric nodes: Self::Of(radians) applied to an
// angle in degrees, in every component of vectors and colours and in the
// scalar part w of a quaternion; ints truncate toward zero; text passes
// through. No pole is guarded: the converted angle never lands exactly on one.
template <class Self>
class TrigNode : public UnaryNode<Self>
{
public:
    TrigNode() : UnaryNode<Self>(Self::Identity, 1, Self::Inputs) {}

    static double Component(double degrees) { return Self::Of((degrees * 0.005555555555555556) * 3.141592653589793); }
    static void QuaternionRule(Quaternion& q) { q.w = Component(q.w); }
    using IntSource = double;
    static int IntRule(double v) { return TruncToInt(Component(v)); }
};
