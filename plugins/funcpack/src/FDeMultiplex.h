#pragma once

#include "DoubleNode.h"
#include "FuncPlug.h"

// One component of a four-component vector, chosen by the two lowest bits of
// "Component" (0 x, 1 y, 2 z, 3 w; 4 wraps to x, -1 to w).
class FDeMultiplex : public DoubleNode<FDeMultiplex>
{
public:
    static constexpr NodeIdentity Identity{0x1001b, "Vector element", "Vector element", Utilities, 0};
    enum Input
    {
        VectorIndex = 0,
        ComponentIndex = 1
    };
    static constexpr int ComponentLimit = 715827882;

    FDeMultiplex();

    void Natural(double& r, FunContext* c);
    void NaturalBlock(double* r, FunContext* b, int nx, int ny);
};

class FDeMultiplexPlug final : public FuncPlug<FDeMultiplex>
{
};
