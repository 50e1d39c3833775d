#pragma once

#include <cmath>

#include "BinaryNode.h"
#include "FuncPlug.h"

// The remainder of "Modulo Value" by "Modulo Base" with the quotient
// truncated toward zero (the sign of the value), component by component. A
// zero (or not-a-number) base gives 0 in that component, per point and per
// block alike; the most negative int modulo -1 is 0. Text is the value's.
class FMod : public BinaryNode<FMod>
{
public:
    static constexpr NodeIdentity Identity{0x10008, "Modulo", "Modulo", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Modulo Value"}, {1, "Modulo Base"}};
    static constexpr bool TextReadsBoth = false;

    FMod() : BinaryNode(Identity, 2, Inputs) {}

    static int IntRule(int a, int b) { return b == 0 || b == -1 ? 0 : a % b; }
    static double Component(double a, double b) { return b == 0.0 || std::isnan(b) ? 0.0 : std::fmod(a, b); }
    static void QuaternionRule(Quaternion& a, const Quaternion& b) { ComponentWise(a, b); }
    static void TextRule(std::string& a, const std::string& b) { FirstText(a, b); }
};

class FModPlug final : public FuncPlug<FMod>
{
};
