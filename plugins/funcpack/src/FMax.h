#pragma once

#include "FuncPlug.h"
#include "MinMaxNode.h"

// The larger of its inputs, component by component; texts in byte order.
// A not-a-number operand makes a comparison false, so input 1 is taken.
class FMax : public MinMaxNode<FMax>
{
public:
    static constexpr NodeIdentity Identity{0x1000a, "Max", "Max", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Max Value 1"}, {1, "Max Value 2"}};

    static int IntRule(int a, int b) { return a > b ? a : b; }
    static double Component(double a, double b) { return a > b ? a : b; }
    static void TextRule(std::string& a, const std::string& b)
    {
        if (b > a)
            a = b;
    }
};

class FMaxPlug final : public FuncPlug<FMax>
{
};
