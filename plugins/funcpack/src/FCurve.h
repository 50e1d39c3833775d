#pragma once

#include <memory>

#include "DoubleNode.h"
#include "FuncPlug.h"
#include "VornCore/CurveHolder.h"

// "Curve position" mapped through the node's editable curve (curve holder 0,
// one curve named "Curve").
class FCurve : public DoubleNode<FCurve>
{
public:
    static constexpr NodeIdentity Identity{0x1000b, "Curve", "Curve", Utilities, 0};
    enum Input
    {
        Position = 0
    };

    FCurve();

    int NumCurves() const override;
    CurveHolder* GetCurve(int i) const override;

    void Natural(double& r, FunContext* c);
    void NaturalBlock(double* r, FunContext* b, int nx, int ny);

private:
    const std::unique_ptr<CurveHolder> curve;
};

class FCurvePlug final : public FuncPlug<FCurve>
{
};
