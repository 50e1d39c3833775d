#pragma once

#include "FuncPlug.h"
#include "MinMaxNode.h"

// The smaller of its inputs, component by component; texts in byte order.
// A not-a-number operand makes a comparison false, so input 0 is taken.
class FMin : public MinMaxNode<FMin>
{
public:
    static constexpr NodeIdentity Identity{0x10009, "Min", "Min", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Min Value 1"}, {1, "Min Value 2"}};

    static int IntRule(int a, int b) { return b <= a ? b : a; }
    static double Component(double a, double b) { return b <= a ? b : a; }
    static void TextRule(std::string& a, const std::string& b)
    {
        if (!(a < b))
            a = b;
    }
};

class FMinPlug final : public FuncPlug<FMin>
{
};
