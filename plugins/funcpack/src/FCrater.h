#pragma once

#include "DoubleNode.h"
#include "FuncPlug.h"

// One impact crater as a height offset over the plane, centred on the
// origin of "Crater position": 0 beyond 1.35 radii, a rim of "Crater Rim
// Height" at the radius, a bowl down to minus "Crater depth" at a fifth of
// the radius and a central peak of "Crater Centre Height" above that floor.
// The pieces meet without jumps; a radius of 0 or less gives 0 everywhere.
class FCrater : public DoubleNode<FCrater>
{
public:
    static constexpr NodeIdentity Identity{0x10007, "Crater", "Crater", Utilities, 0};
    enum Input
    {
        Position = 0,
        Radius = 1,
        Depth = 2,
        RimHeight = 3,
        CentreHeight = 4
    };

    FCrater();

    void Natural(double& r, FunContext* c);
    void NaturalBlock(double* r, FunContext* b, int nx, int ny);

    static double Profile(const Vec2d& p, double radius, double depth, double rim, double centre);
};

class FCraterPlug final : public FuncPlug<FCrater>
{
};
