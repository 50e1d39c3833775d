#pragma once

#include "ArithmeticNode.h"
#include "FuncPlug.h"

// The sum of its two inputs in whatever type it is asked for: ints wrap
// around, every other type adds component by component, texts are joined.
class FAdd : public ArithmeticNode<FAdd>
{
public:
    static constexpr NodeIdentity Identity{0x10003, "Add", "Add", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Add 1", true, 0.0}, {1, "Add 2", true, 0.0}};
    static constexpr bool TextReadsBoth = true;

    static int IntRule(int a, int b) { return WrapAdd(a, b); }
    static double Component(double a, double b) { return a + b; }
    static void QuaternionRule(Quaternion& a, const Quaternion& b) { ComponentWise(a, b); }
    static void TextRule(std::string& a, const std::string& b) { a += b; }
};

class FAddPlug final : public FuncPlug<FAdd>
{
};
