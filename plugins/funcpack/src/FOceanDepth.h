#pragma once

#include "DoubleNode.h"
#include "FuncPlug.h"

// How deep the sea is at "Position": sea level minus the ground's height
// above the planet's radius there (negative on land).
class FOceanDepth : public DoubleNode<FOceanDepth>
{
public:
    static constexpr NodeIdentity Identity{0x10019, "Ocean Depth", "Ocean Depth", Utilities, 0};
    enum Input
    {
        Position = 0
    };

    FOceanDepth();

    void Natural(double& r, FunContext* c);
    // Points not to be evaluated give 0 without asking the planet.
    void NaturalBlock(double* r, FunContext* b, int nx, int ny);
};

class FOceanDepthPlug final : public FuncPlug<FOceanDepth>
{
};
