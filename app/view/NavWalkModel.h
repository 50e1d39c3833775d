#pragma once

#include "view/NavModel.h"

// Walking (modes 1 and 2): the eye follows the terrain at its eye height,
// which vertical moves change and which never falls below one unit.
class NavWalkModel : public NavModel
{
public:
    static constexpr double MinimumEyeHeight = 1.0;

    ~NavWalkModel() override;

    bool IsWalkModel() const override { return true; }
    bool Sample(int time, int dt, FlightControls& controls, NavState& state, Core* core) override;
    bool Move(const ResultVector& result, int time, int dt, NavState& state, Core* core) override;
    bool Orient(int time, int dt, FlightControls& controls, const ResultVector& result, NavState& state,
                Core* core) override;

    double GetEyeHeight() const { return eyeHeight; }

private:
    double eyeHeight = MinimumEyeHeight;
    Vec3d samplePosition{0.0, 0.0, 0.0};
    Vec3d newPosition{0.0, 0.0, 0.0};
};
