/*
 * Steers the camera in flight. Sample stores the camera position and must run before Orient, which
 * banks the turn, carries the attitude from that position to the one in state, levels if allowed,
 * and then hands over to NavModel::Orient.
 */
#include "view/NavFlightModel.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "view/NavMath.h"

namespace
{
constexpr int GentleFlightMode = 4;
// Share of the remaining angle to the horizon levelled per millisecond.
constexpr double LevelRate = 0.0001;
constexpr double TurnDamping = 0.95;
} // namespace

NavFlightModel::~NavFlightModel() = default;

bool NavFlightModel::Sample(int, int, FlightControls&, NavState&, Core* core)
{
    Camera* camera = core != nullptr ? core->GetCurrentCamera() : nullptr;
    if (camera == nullptr)
        return false;
    camera->GetPosition(samplePosition, core->BaseFunContext());
    return true;
}

bool NavFlightModel::Orient(int time, int dt, FlightControls& controls, const ResultVector& result, NavState& state,
                            Core* core)
{
    BankTurn(controls, dt, state);
    samplePosition = NavMath::Normalised(samplePosition);
    CarryAttitude(samplePosition, NavMath::Normalised(state.position), state);
    if (!dragging && mode == GentleFlightMode && core != nullptr)
        AutoLevel(dt, controls, state, *core);
    return NavModel::Orient(time, dt, controls, result, state, core);
}

void NavFlightModel::AutoLevel(int dt, FlightControls& controls, NavState& state, const Core& core) const
{
    const Vec3d level = NavMath::Normalised(core.PlanetSpace(state.position).Up());
    const Vec3d up = NavMath::Normalised(state.up);
    const Vec3d c = up ^ level;
    const double d = up % level;
    // Without a usable cross product, up is already level or exactly upside down, and there is no
    // axis to turn about.
    if (d < 1.0 && c.Length2() > 1e-20)
    {
        // At 90 degrees off and dt = 20, this turns by 1.571 * 20 * 0.0001, about 0.003 radians.
        // Right and up share the rotation, so they keep their angle to each other.
        const Matrix m = NavMath::Rotation(NavMath::SafeAcos(d) * dt * LevelRate, c);
        state.right = state.right * m;
        state.up = state.up * m;
    }
    // The damping applies per call, whatever dt is: 14 calls roughly halve a velocity.
    for (int axis : {VF_PITCH, VF_ROLL, VF_YAW})
        controls.Get(axis).velocity *= TurnDamping;
}
