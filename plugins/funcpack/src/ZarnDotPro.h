#pragma once

#include "DoubleNode.h"
#include "FuncPlug.h"

// The dot product of two vectors, a.x b.x + a.y b.y + a.z b.z.
class ZarnDotPro : public DoubleNode<ZarnDotPro>
{
public:
    static constexpr NodeIdentity Identity{0x61fe5093, "Dot Product", "Dot Product", MathNodes, 0};
    enum Input
    {
        Vector1 = 0,
        Vector2 = 1
    };

    ZarnDotPro();

    void Natural(double& r, FunContext* c);
    // Points not to be evaluated give 0.
    void NaturalBlock(double* r, FunContext* b, int nx, int ny);
};

class ZarnDotProPlug final : public FuncPlug<ZarnDotPro>
{
};
