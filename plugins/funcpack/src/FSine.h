/*
 * Gives the TrigNode base a node identity, one input and the sine itself, which takes its angle in
 * radians.
 */
#pragma once

#include <cmath>

#include "FuncPlug.h"
#include "TrigNode.h"

// The sine of an angle in degrees.
class FSine : public TrigNode<FSine>
{
public:
    static constexpr NodeIdentity Identity{0x10011, "Sine", "Sine", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Sine point"}};

    static double Of(double radians) { return std::sin(radians); }
};

class FSinePlug final : public FuncPlug<FSine>
{
};
