#pragma once

#include "view/ControlVector.h"
#include "view/NavState.h"
#include "view/ResultVector.h"

class Core;

// One way of moving the camera. Each step samples the world, integrates the
// control axes over the step into a result vector, moves the state by it and
// corrects the orientation. Times are milliseconds, dt the step's length.
class NavModel
{
public:
    // The farthest the eye may go from the planet centre.
    static double MaxEyeDistance;
    // Speed limits of the sideways and vertical axes (per second).
    static double SidewaysSpeedLimit;
    static double VerticalSpeedLimit;

    NavModel() = default;
    NavModel(const NavModel&) = delete;
    NavModel& operator=(const NavModel&) = delete;
    virtual ~NavModel();

    virtual bool IsWalkModel() const = 0;
    virtual void SetDragging(bool dragging);
    virtual void SetMode(int mode);
    virtual void TakeOverFrom(NavModel* previous);
    // Sample, Integrate, Constrain, Move and Orient in this order; true when
    // any of them was.
    virtual bool Update(FlightControls& controls, int time, int dt, NavState& state, Core* core);
    virtual bool Sample(int time, int dt, FlightControls& controls, NavState& state, Core* core);
    virtual bool Integrate(FlightControls& controls, int time, int dt, ResultVector& result, Core* core);
    virtual bool Constrain(FlightControls& controls, int time, int dt, ResultVector& result, Core* core);
    virtual bool Move(const ResultVector& result, int time, int dt, NavState& state, Core* core);
    // Keeps the eye within MaxEyeDistance; true when it pulled it back.
    virtual bool Orient(int time, int dt, FlightControls& controls, const ResultVector& result, NavState& state,
                        Core* core);

    // The distance of the ground from the centre under p: the terrain, or
    // the sea when the core has an ocean and the sea lies higher.
    static double GroundRadius(const Core& core, const Vec3d& p);

protected:
    // Translates and turns the state by the relative result entries; the
    // vertical distance applied is added to *vertical when given.
    static bool MoveState(const ResultVector& result, NavState& state, double* vertical);
    // While the right vector is banked and the ship moves, the nose drops
    // towards the ground, at most to straight down.
    static void BankTurn(const FlightControls& controls, int dt, NavState& state);
    // Turns the state's right and up by the rotation taking the direction
    // from; stored to the direction of to, so the attitude keeps its
    // relation to the ground over the sphere.
    static void CarryAttitude(const Vec3d& from, const Vec3d& to, NavState& state);
};
