/*
 * Moves the eye through one time step in stages: control axes become a distance or angle per axis,
 * and those change the position, right and up vectors of NavState. Update passes one ResultVector
 * from Integrate through Constrain to Move and Orient, so the order matters. Derived models
 * replace single stages and share the static helpers for ground height, banking and attitude. The
 * view direction is not stored but recomputed as up x right.
 */
#include "view/NavModel.h"

#include <cmath>

#include "VornCore/Core.h"
#include "view/NavMath.h"

using NavMath::Normalised;
using NavMath::Rotation;

double NavModel::MaxEyeDistance = 6000.0 * 299792458.0;
double NavModel::SidewaysSpeedLimit = 299792458.0;
double NavModel::VerticalSpeedLimit = 299792458.0;

namespace
{
constexpr double TurnSpeedLimit = 31.41592653589793; // 10 pi per second
constexpr double ForwardSpeedLimit = 299792458.0;
// Ten degrees per second at full bank.
constexpr double BankTurnRate = 0.1745329277777778;

// Returns the limit per second, or -1 for an axis without one. Integrate clamps only against
// positive limits, so setting a public limit to zero or below switches its clamping off.
double SpeedLimit(int axis)
{
    switch (axis)
    {
    case VF_PITCH:
    case VF_YAW:
    case VF_ROLL: return TurnSpeedLimit;
    case VF_FORWARD: return ForwardSpeedLimit;
    case VF_SIDEWAYS: return NavModel::SidewaysSpeedLimit;
    case VF_VERTICAL: return NavModel::VerticalSpeedLimit;
    default: return -1.0;
    }
}
} // namespace

NavModel::~NavModel() = default;

void NavModel::SetDragging(bool) {}

void NavModel::SetMode(int) {}

void NavModel::TakeOverFrom(NavModel*) {}

bool NavModel::Update(FlightControls& controls, int time, int dt, NavState& state, Core* core)
{
    // The stages run into separate variables because joining the calls with || would skip the rest
    // after the first true.
    ResultVector result;
    const bool sampled = Sample(time, dt, controls, state, core);
    const bool integrated = Integrate(controls, time, dt, result, core);
    const bool constrained = Constrain(controls, time, dt, result, core);
    const bool moved = Move(result, time, dt, state, core);
    const bool oriented = Orient(time, dt, controls, result, state, core);
    return sampled || integrated || constrained || moved || oriented;
}

bool NavModel::Sample(int, int, FlightControls&, NavState&, Core*) { return false; }

bool NavModel::Integrate(FlightControls& controls, int, int dt, ResultVector& result, Core*)
{
    const double t = dt * 0.001;
    bool changed = false;
    for (int i = 0; i < controls.Count(); ++i)
    {
        const ControlAxis& axis = controls.Get(i);
        // Velocity 1000 without acceleration over 20 ms gives 20.
        double d = axis.acceleration * t * t * 0.5 + axis.velocity * t;
        if (d != axis.value)
            changed = true;
        const double limit = SpeedLimit(i);
        // A faster axis is cut to the limit times the step and keeps its sign: a turn axis covers
        // at most about 0.63 in 20 ms. A step of no time is left out, as d / t would divide by
        // zero.
        if (limit > 0.0 && t > 0.0 && std::fabs(d / t) > limit)
            d = std::copysign(limit * t, d);
        result.Set(i, axis.absolute, axis.absolute ? axis.value + d : d);
    }
    return changed;
}

bool NavModel::Constrain(FlightControls&, int, int, ResultVector&, Core*) { return false; }

bool NavModel::Move(const ResultVector& result, int, int, NavState& state, Core*)
{
    return MoveState(result, state, nullptr);
}

bool NavModel::MoveState(const ResultVector& result, NavState& state, double* vertical)
{
    Vec3d p = state.position;
    const Vec3d vertical0 = Normalised(p);
    Vec3d r = Normalised(state.right);
    Vec3d u = Normalised(state.up);
    Vec3d f = u ^ r;
    bool applied = false;
    // Axes apply in number order, and later ones use the vectors already turned by earlier ones,
    // so another order would end a combined turn and move elsewhere.
    for (int i = 0; i < VornFlightAxisCount; ++i)
    {
        bool absolute = false;
        double d = 0.0;
        if (!result.Get(i, absolute, d) || absolute || d == 0.0)
            continue;
        switch (i)
        {
        case VF_PITCH:
        {
            const Matrix m = Rotation(d, r);
            u = u * m;
            f = f * m;
            break;
        }
        case VF_YAW:
        {
            const Matrix m = Rotation(d, u);
            r = r * m;
            f = f * m;
            break;
        }
        case VF_ROLL:
        {
            const Matrix m = Rotation(d, f);
            r = r * m;
            u = u * m;
            break;
        }
        case VF_FORWARD: p += f * d; break;
        case VF_SIDEWAYS: p += r * d; break;
        case VF_VERTICAL:
            p += vertical0 * d;
            if (vertical != nullptr)
                *vertical += d;
            break;
        default: continue;
        }
        applied = true;
    }
    state.position = p;
    state.right = r;
    state.up = u;
    return applied;
}

bool NavModel::Orient(int, int, FlightControls&, const ResultVector&, NavState& state, Core*)
{
    const double distance = state.position.Length();
    // The negated test also leaves a NaN distance alone. Farther out, scaling keeps the direction:
    // at twice the limit the position is halved.
    if (!(distance > MaxEyeDistance))
        return false;
    state.position = state.position * (MaxEyeDistance / distance);
    return true;
}

double NavModel::GroundRadius(const Core& core, const Vec3d& p)
{
    const double terrain = core.PlanetHeight(p, 1.0);
    const double sea = core.PlanetRadius() + core.SeaLevel();
    return core.HasOcean() && sea > terrain ? sea : terrain;
}

void NavModel::BankTurn(const FlightControls& controls, int dt, NavState& state)
{
    Vec3d down, right, up, level;
    if (!NavMath::Unit(state.position, down) || !NavMath::Unit(state.right, right) ||
        !NavMath::Unit(state.up, up))
        return;
    Vec3d f = up ^ right;
    // Looking straight up or down there is no level right vector to bank from.
    if (!NavMath::Unit(down ^ f, level))
        return;
    // Until here down points away from the planet, and level was built from that; flipping it
    // earlier would reverse the rotation axis.
    down = -down;
    // Wings level give 0, a 60 degree bank gives 0.5 and a right vector along the vertical plane
    // gives 1. The absolute value is needed because level points opposite to right in level
    // flight. Up to 0.01, about 8 degrees, nothing turns.
    const double banked = 1.0 - std::fabs(level % right);
    if (!(banked > 0.01))
        return;
    const double vf = controls.Get(VF_FORWARD).velocity;
    // At vf = -10 the factor has no value; the ship then does not turn.
    const double factor = vf + 10.0 != 0.0 ? vf / (vf + 10.0) : 0.0;
    // Full bank at forward velocity 90 over 100 ms gives 0.9 * 0.1745 * 0.1, about 0.0157 radians.
    // The minimum below stops the nose at straight down.
    const double limit = banked * factor * BankTurnRate * dt * 0.001;
    const double angle = NavMath::SafeAcos(f % down);
    const double theta = std::min(limit, angle);
    if (!std::isfinite(theta))
        return;
    const Matrix m = Rotation(theta, level);
    state.up = up * m;
    state.right = right * m;
}

void NavModel::CarryAttitude(const Vec3d& from, const Vec3d& to, NavState& state)
{
    // Both arguments must be unit vectors, since their dot product is used as a cosine. Equal or
    // opposite directions leave a cross product too short to give an axis, and the attitude stays
    // as it is.
    const Vec3d c = from ^ to;
    const double d = from % to;
    if (!(d < 1.0) || !(c.Length2() > 1e-20))
        return;
    // The rotation about c by the angle between the two directions.
    const Matrix m = Rotation(NavMath::SafeAcos(d), c);
    state.right = state.right * m;
    state.up = state.up * m;
}
