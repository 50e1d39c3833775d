#pragma once

#include "FuncPlug.h"
#include "PointNode.h"

// The latitude of the point in degrees: the angle of its position above the
// plane z = 0, +90 on the +z axis, -90 on the -z axis; 0 at the centre.
class FLatitude : public PointNode<FLatitude, double>
{
public:
    static constexpr NodeIdentity Identity{0x1000001, "Latitude", "Latitude", LeafNodes, 0x23};

    FLatitude();

    int Reserved() const override;

    void Natural(double& r, FunContext* c);
};

class FLatitudePlug final : public FuncPlug<FLatitude>
{
};
