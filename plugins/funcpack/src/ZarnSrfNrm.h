#pragma once

#include "FuncPlug.h"
#include "PointNode.h"

// The surface normal of the point, made a unit vector; a normal without length gives (0, 0, 0).
class ZarnSrfNrm : public PointNode<ZarnSrfNrm, Vec3d>
{
public:
    static constexpr NodeIdentity Identity{0x61fe5091, "Surface Normal", "Surface Normal", LeafNodes, 3};

    ZarnSrfNrm();

    void Natural(Vec3d& r, FunContext* c);
};

class ZarnSrfNrmPlug final : public FuncPlug<ZarnSrfNrm>
{
};
