/*
 * Gives the ArithmeticNode base the identity, inputs and per-type rules of a subtraction, in which
 * the order of the operands matters.
 */
#pragma once

#include "ArithmeticNode.h"
#include "FuncPlug.h"

// Input 0 minus input 1, component by component; ints wrap around; text is
// input 0's.
class FSubtract : public ArithmeticNode<FSubtract>
{
public:
    static constexpr NodeIdentity Identity{0x10004, "Subtract", "Subtract", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Subtract 1", true, 0.0}, {1, "Subtract 2", true, 0.0}};
    static constexpr bool TextReadsBoth = false;

    // WrapSub stands in for a plain minus because signed overflow is undefined in C++.
    static int IntRule(int a, int b) { return WrapSub(a, b); }
    static double Component(double a, double b) { return a - b; }
    static void QuaternionRule(Quaternion& a, const Quaternion& b) { ComponentWise(a, b); }
    static void TextRule(std::string& a, const std::string& b) { FirstText(a, b); }
};

class FSubtractPlug final : public FuncPlug<FSubtract>
{
};
