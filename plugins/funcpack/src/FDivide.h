#pragma once

#include <cmath>

#include "ArithmeticNode.h"
#include "FuncPlug.h"

// Input 0 divided by input 1. A zero (or not-a-number) divisor gives 0 in
// that component, per point and per block alike; ints truncate toward zero
// and the most negative int divided by -1 wraps to itself. A quaternion is
// multiplied by the divisor scaled to unit length; a zero-length divisor
// gives zero. Text is input 0's.
class FDivide : public ArithmeticNode<FDivide>
{
public:
    static constexpr NodeIdentity Identity{0x10006, "Divide", "Divide", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Divide 1", true, 1.0}, {1, "Divide 2", true, 1.0}};
    static constexpr bool TextReadsBoth = false;

    using BinaryNode<FDivide>::Point;
    // The divisor is read first; a zero divisor leaves input 0 unread.
    void Point(int& r, FunContext* c);
    void Point(double& r, FunContext* c);

    static int IntRule(int a, int b)
    {
        if (b == 0)
            return 0;
        return b == -1 ? WrapNeg(a) : a / b;
    }
    static double Component(double a, double b) { return b == 0.0 || std::isnan(b) ? 0.0 : a / b; }
    static void QuaternionRule(Quaternion& a, const Quaternion& b)
    {
        const MeasuredLength length = MeasureLength(b);
        if (length.root == 0.0)
        {
            a = Quaternion(0.0);
            return;
        }
        Quaternion unit = b;
        ForEachComponent(unit, [&length](double& c) { c = length.Scaled(c, 1.0); });
        a = a * unit;
    }
    static void TextRule(std::string& a, const std::string& b) { FirstText(a, b); }
};

class FDividePlug final : public FuncPlug<FDivide>
{
};
