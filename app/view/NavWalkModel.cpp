/*
 * Keeps the eye at its height over the ground while it moves. Sample measures that height from the
 * camera, Move adds the vertical part of the step, and Orient puts the position back over the
 * ground at its new place.
 */
#include "view/NavWalkModel.h"

#include <algorithm>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "view/NavMath.h"

NavWalkModel::~NavWalkModel() = default;

bool NavWalkModel::Sample(int, int, FlightControls&, NavState&, Core* core)
{
    Camera* camera = core != nullptr ? core->GetCurrentCamera() : nullptr;
    if (camera == nullptr)
        return false;
    camera->GetPosition(samplePosition, core->BaseFunContext());
    eyeHeight = samplePosition.Length() - GroundRadius(*core, samplePosition);
    // False even after sampling, so that standing still does not count as a change.
    return false;
}

bool NavWalkModel::Move(const ResultVector& result, int, int, NavState& state, Core*)
{
    double vertical = 0.0;
    const bool applied = MoveState(result, state, &vertical);
    eyeHeight = std::max(eyeHeight + vertical, MinimumEyeHeight);
    return applied;
}

bool NavWalkModel::Orient(int time, int dt, FlightControls& controls, const ResultVector& result, NavState& state,
                          Core* core)
{
    if (core != nullptr)
    {
        const Vec3d vertical = NavMath::Normalised(state.position);
        // Just the direction of the moved position is kept: going from ground at 6000000 to ground
        // at 6000010 with eye height 2 ends at 6000012.
        const Vec3d position = vertical * (GroundRadius(*core, state.position) + eyeHeight);
        state.position = position;
        newPosition = NavMath::Normalised(position);
        samplePosition = NavMath::Normalised(samplePosition);
        CarryAttitude(samplePosition, newPosition, state);
    }
    return NavModel::Orient(time, dt, controls, result, state, core);
}
