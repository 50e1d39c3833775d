#pragma once

#include "FuncPlug.h"
#include "PointNode.h"

// The ray direction of the point, made a unit vector; a ray without length gives (0, 0, 0).
class ZarnRayDir : public PointNode<ZarnRayDir, Vec3d>
{
public:
    static constexpr NodeIdentity Identity{0x61fe5090, "Ray Direction", "Ray Direction", LeafNodes, 3};

    ZarnRayDir();

    void Natural(Vec3d& r, FunContext* c);
};

class ZarnRayDirPlug final : public FuncPlug<ZarnRayDir>
{
};
