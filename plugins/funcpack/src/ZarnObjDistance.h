#pragma once

#include "FuncPlug.h"
#include "PointNode.h"

// The distance from "Position" to the world object in the "Object" slot
// (its placement's translation); 0 without an object. The node depends on the
// object, unless that would close a dependency cycle.
class ZarnObjDistance : public PointNode<ZarnObjDistance, double>
{
public:
    static constexpr NodeIdentity Identity{0x61fe5097, "Object Distance", "Object Distance", Utilities, 0};
    enum Input
    {
        Position = 0
    };

    ZarnObjDistance();
    ~ZarnObjDistance() override;

    void Update(int index, FunContext* ctx) override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    int SubPlugCreate(int slot) const override;

    void Natural(double& r, FunContext* c);

    // Set when depending on the attached object would have closed a cycle.
    int CycleFound() const { return cycleFound; }

private:
    int cycleFound = 0;
};

class ZarnObjDistancePlug final : public FuncPlug<ZarnObjDistance>
{
};
