#pragma once

#include "ArithmeticNode.h"
#include "FuncPlug.h"

// The product of its inputs: component by component, except quaternions,
// which multiply as quaternions (a × b); ints wrap around; text is input 0's.
class FMultiply : public ArithmeticNode<FMultiply>
{
public:
    static constexpr NodeIdentity Identity{0x10005, "Multiply", "Multiply", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Mult 1", true, 1.0}, {1, "Mult 2", true, 1.0}};
    static constexpr bool TextReadsBoth = false;

    static int IntRule(int a, int b) { return WrapMul(a, b); }
    static double Component(double a, double b) { return a * b; }
    static void QuaternionRule(Quaternion& a, const Quaternion& b) { a = a * b; }
    static void TextRule(std::string& a, const std::string& b) { FirstText(a, b); }
};

class FMultiplyPlug final : public FuncPlug<FMultiply>
{
};
