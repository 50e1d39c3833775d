#pragma once

#include "view/NavModel.h"

// Flight (modes 4, 5 and 6): the ship banks into turns and carries its
// attitude over the sphere; in the gentle mode 4, while the mouse is up, it
// slowly levels itself and its turning dies away.
class NavFlightModel : public NavModel
{
public:
    ~NavFlightModel() override;

    bool IsWalkModel() const override { return false; }
    void SetDragging(bool d) override { dragging = d; }
    void SetMode(int m) override { mode = m; }
    bool Sample(int time, int dt, FlightControls& controls, NavState& state, Core* core) override;
    bool Orient(int time, int dt, FlightControls& controls, const ResultVector& result, NavState& state,
                Core* core) override;

    bool IsDragging() const { return dragging; }
    int GetMode() const { return mode; }

private:
    void AutoLevel(int dt, FlightControls& controls, NavState& state, const Core& core) const;

    Vec3d samplePosition{0.0, 0.0, 0.0};
    bool dragging = false;
    int mode = 0;
};
