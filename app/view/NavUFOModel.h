#pragma once

#include "view/NavModel.h"

// Hovering flight without gravity (modes 8, 9 and 10): banks like the ship
// of the flight model, and the forward speed follows the height above the
// terrain.
class NavUFOModel : public NavModel
{
public:
    ~NavUFOModel() override;

    bool IsWalkModel() const override { return false; }
    bool Sample(int time, int dt, FlightControls& controls, NavState& state, Core* core) override;
    bool Orient(int time, int dt, FlightControls& controls, const ResultVector& result, NavState& state,
                Core* core) override;

private:
    double sampleAltitude = 0.0;
};
