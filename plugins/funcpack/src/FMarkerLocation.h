#pragma once

#include "FuncPlug.h"
#include "PointNode.h"

// The position of the world object in the "Marker Object" slot (its
// placement's translation); (0, 0, 0) without one.
class FMarkerLocation : public PointNode<FMarkerLocation, Vec3d>
{
public:
    static constexpr NodeIdentity Identity{0x1001c, "Marker Location", "Marker Location", LeafNodes, 0};

    FMarkerLocation();

    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    int SubPlugCreate(int slot) const override;

    void Natural(Vec3d& r, FunContext* c);
};

class FMarkerLocationPlug final : public FuncPlug<FMarkerLocation>
{
};
