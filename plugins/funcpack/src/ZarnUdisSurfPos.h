#pragma once

#include "FuncPlug.h"
#include "PointNode.h"

// The point on a sphere of the planet's radius in the point's undisplaced
// direction; (0, 0, 0) for a direction without length.
class ZarnUdisSurfPos : public PointNode<ZarnUdisSurfPos, Vec3d>
{
public:
    static constexpr NodeIdentity Identity{0x61fe5096, "Undisplaced Surface Pos", "Undisplaced Surface Pos",
                                           LeafNodes, 3};

    ZarnUdisSurfPos();

    void Natural(Vec3d& r, FunContext* c);
};

class ZarnUdisSurfPosPlug final : public FuncPlug<ZarnUdisSurfPos>
{
};
