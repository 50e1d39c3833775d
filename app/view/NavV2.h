#pragma once

#include <map>
#include <memory>

#include "view/ControlVector.h"
#include "view/NavModel.h"
#include "view/NavState.h"

class Core;

// The navigation state machine: the control axes, the current and working
// states and one model per navigation mode (1 and 2 walk, 4 to 6 flight,
// 8 to 10 UFO). A step lets the current model move the working state and
// copies it to the current state.
class NavV2
{
public:
    NavV2();
    NavV2(const NavV2&) = delete;
    NavV2& operator=(const NavV2&) = delete;
    virtual ~NavV2();

    // Mode 0 and modes without a model are ignored. Clears every axis's
    // absolute flag, value and velocity.
    void SetMode(int mode);
    int GetMode() const { return mode; }
    bool IsWalkModel() const;
    NavModel* GetModel() const { return current; }

    NavState GetCurrentState() const { return currentState; }
    NavState GetWorkingState() const { return workingState; }
    void SetCurrentState(const NavState& state) { currentState = state; }
    void SetWorkingState(const NavState& state) { workingState = state; }

    // All three zero for an unknown axis.
    void GetAxis(int axis, double& value, double& velocity, double& acceleration) const;
    bool Apply(int axis, int type, double x, double s);
    void ResetControls() { controls.Reset(); }

    bool Step(int time, int dt, Core* core);

private:
    int mode = 1;
    std::map<int, std::unique_ptr<NavModel>> models;
    NavModel* current = nullptr;
    FlightControls controls;
    NavState currentState;
    NavState workingState;
};
