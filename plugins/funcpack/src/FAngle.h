#pragma once

#include "DoubleNode.h"
#include "FuncPlug.h"

// The direction, in degrees, of the difference of two positions in the x-y
// plane: measured from +y toward +x, in [-180, 180]; z plays no part.
class FAngle : public DoubleNode<FAngle>
{
public:
    static constexpr NodeIdentity Identity{0x10001, "Angle", "Angle", MathNodes, 0};
    enum Input
    {
        Vector1 = 0,
        Vector2 = 1
    };

    FAngle();
    ~FAngle() override;

    void Natural(double& r, FunContext* c);
    void NaturalBlock(double* r, FunContext* b, int nx, int ny);

    // The angle of a - b.
    static double Angle(const Vec3d& a, const Vec3d& b);
};

class FAnglePlug final : public FuncPlug<FAngle>
{
};
