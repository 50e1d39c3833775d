/*
 * Owns one model for each supported navigation mode and hands the shared controls and working
 * state to the current one. The current model is a plain pointer into the map, valid because
 * entries are not replaced after the constructor. After a step the working state is copied to the
 * current state, even when the model reported no change.
 */
#include "view/NavV2.h"

#include "view/NavFlightModel.h"
#include "view/NavUFOModel.h"
#include "view/NavWalkModel.h"

NavV2::NavV2()
{
    for (int m : {1, 2})
        models[m] = std::make_unique<NavWalkModel>();
    for (int m : {4, 5, 6})
        models[m] = std::make_unique<NavFlightModel>();
    for (int m : {8, 9, 10})
        models[m] = std::make_unique<NavUFOModel>();
    current = models[mode].get();
}

NavV2::~NavV2() = default;

void NavV2::SetMode(int newMode)
{
    const auto found = models.find(newMode);
    if (newMode == 0 || found == models.end())
        return;
    const int previous = mode;
    NavModel* previousModel = current;
    mode = newMode;
    current = found->second.get();
    current->SetMode(mode);
    // Speeds from the old mode would otherwise carry on in the new one. Setting the same mode
    // again clears them too.
    ResetControls();
    if (mode != previous && previous != 0 && previousModel != nullptr && current->IsWalkModel() &&
        previousModel->IsWalkModel())
        current->TakeOverFrom(previousModel);
}

bool NavV2::IsWalkModel() const { return current != nullptr && current->IsWalkModel(); }

void NavV2::GetAxis(int axis, double& value, double& velocity, double& acceleration) const
{
    if (!controls.HasAxis(axis))
    {
        value = velocity = acceleration = 0.0;
        return;
    }
    const ControlAxis& a = controls.Get(axis);
    value = a.value;
    velocity = a.velocity;
    acceleration = a.acceleration;
}

bool NavV2::Apply(int axis, int type, double x, double s) { return controls.Apply(axis, type, x, s); }

bool NavV2::Step(int time, int dt, Core* core)
{
    if (current == nullptr)
        return false;
    const bool changed = current->Update(controls, time, dt, workingState, core);
    currentState = workingState;
    return changed;
}
