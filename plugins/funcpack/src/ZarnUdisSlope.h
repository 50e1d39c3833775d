#pragma once

#include "FuncPlug.h"
#include "PointNode.h"

// The planet's ground slope under the point, or 0 for a displaced point.
class ZarnUdisSlope : public PointNode<ZarnUdisSlope, double>
{
public:
    static constexpr NodeIdentity Identity{0x61fe5095, "Undisplaced Slope", "Undisplaced Slope", LeafNodes, 3};

    ZarnUdisSlope();

    void Natural(double& r, FunContext* c);
};

class ZarnUdisSlopePlug final : public FuncPlug<ZarnUdisSlope>
{
};
