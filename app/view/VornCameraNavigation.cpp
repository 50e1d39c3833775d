/*
 * Turns held commands and the clock into steps of NavV2 and writes the result to the core's
 * current camera. Step measures the time, Advance applies the commands and runs the model, and
 * PostStep puts the new state on the camera, above the ground. When the camera no longer equals
 * the navigation state, its position and orientation replace that state. The navigation step grows
 * with altitude and feeds back into the speed of held commands. The free functions at the end read
 * altitudes and keep the camera above ground without a navigation object.
 */
#include "view/VornCameraNavigation.h"

#include <algorithm>
#include <cmath>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetGeometry.h"
#include "view/NavMath.h"

namespace
{
constexpr double StepPerAltitude = 5.0;
constexpr double MinimumAltitude = 1.0;
// A step within this factor of its altitude's still fits the view. The
// ground under the eye settles as the view's mesh refines; a tighter rule
// would rewrite the camera's clip planes (saved with the planet) while the
// user only looks.
constexpr double StepSlack = 2.0;

Camera* CameraOf(Core* core) { return core != nullptr ? core->GetCurrentCamera() : nullptr; }

// The navigation step and clip planes for an eye at this altitude over
// ground at this radius.
void SetStepAndClipPlanes(Core& core, Camera& camera, double altitude, double ground)
{
    // At altitude 100 the step is 500, so walking forward is commanded at 500 units per second.
    const double step = altitude * StepPerAltitude;
    core.navigationStep = step;
    camera.SetClipPlanes(step, ground);
}

// Compared without tolerance: a difference in the last bit already makes Advance take the camera's
// values.
bool SameVector(const Vec3d& a, const Vec3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
} // namespace

VornCameraNavigation::VornCameraNavigation(Clock c)
    : nav(std::make_unique<NavV2>()), clock(c ? std::move(c) : Clock([] { return std::chrono::steady_clock::now(); }))
{
    clockStart = clock();
}

VornCameraNavigation::~VornCameraNavigation() = default;

int VornCameraNavigation::ElapsedMs()
{
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(clock() - clockStart).count();
    const int ms = static_cast<int>(now);
    // While restart is set each call moves the base, so the time reads 0 until Step clears the
    // flag. Otherwise, with 5000 ms on the clock, base 1000 and 500 paused, the result is 3500.
    if (restart)
    {
        base = ms;
        pausedTotal = 0;
    }
    return ms - base - pausedTotal;
}

void VornCameraNavigation::SetClockPaused(bool pause)
{
    if (pause == paused)
        return;
    const int now =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(clock() - clockStart).count());
    // Paused time is subtracted on resuming, not while the pause lasts: paused at 2000 and resumed
    // at 5000 adds 3000.
    if (pause)
        pauseStart = now;
    else
        pausedTotal += now - pauseStart;
    paused = pause;
}

void VornCameraNavigation::Step(Core* core)
{
    const int t = ElapsedMs();
    int dt = t - lastTime;
    lastTime = t;
    // The first step after a restart has no length. Later on, the unsigned comparison catches a
    // negative dt as well, since -5 turns into a huge number, and it becomes MaxStepMs like a step
    // that is too long. Time can run backwards when a pause ends.
    if (restart)
    {
        restart = false;
        dt = 0;
    }
    else if (static_cast<unsigned>(dt) > static_cast<unsigned>(MaxStepMs))
        dt = MaxStepMs;
    if (Advance(t, dt, core))
        PostStep(core);
}

bool VornCameraNavigation::Advance(int t, int dt, Core* core)
{
    if (core == nullptr)
        return false;
    ApplyHeldCommands(t, dt, core);
    Camera* camera = CameraOf(core);
    if (camera == nullptr)
        return false;
    // A camera someone else moved (an editor, a camera path) is taken over.
    NavState seen;
    ReadCamera(core, seen);
    const NavState state = nav->GetCurrentState();
    // PostStep may raise the position it writes without storing it in nav, so this also picks up
    // its corrections on the next step.
    if (!SameVector(seen.position, state.position) || !SameVector(seen.right, state.right) ||
        !SameVector(seen.up, state.up))
    {
        nav->SetCurrentState(seen);
        nav->SetWorkingState(seen);
    }
    if (NavModel* model = nav->GetModel())
        model->SetDragging(dragging);
    return nav->Step(t, dt, core);
}

void VornCameraNavigation::ApplyHeldCommands(int t, int dt, Core* core)
{
    const double s = core->navigationStep;
    for (auto& entry : held)
    {
        HeldCommand& c = entry.second;
        // A velocity command sets the speed outright on each step. With a navigation step of 500
        // the factor 0.125 gives 62.5, or 6.25 with precision on; the accelerating branch does not
        // use precision.
        if (c.scaleByStep || c.direct)
        {
            double v = c.scaleByStep ? s * c.velocity : c.velocity;
            if (precision)
                v *= 0.1;
            nav->Apply(c.axis, VT_SET_VELOCITY, v, 1.0);
            continue;
        }
        // A command pressed within this step counts from its press: at t = 1000 and dt = 20, a
        // press at 995 gives 5 ms and one at 900 gives 20.
        const int heldMs = c.pressTime >= t - dt ? t - c.pressTime : dt;
        // A step of no time would scale by nothing, which stops the axis for
        // good (and from rest nothing accelerates): it waits for a step
        // that has time in it.
        if (heldMs == 0)
            continue;
        const double x = heldMs * 0.001 * c.rate;
        if (c.first)
        {
            // Without a first velocity of its own the command passes a tenth of the navigation
            // step, but at least 1: a step of 500 gives 50.
            const double p = c.useFirstVelocity ? c.firstVelocity : std::max(0.1 * s, 1.0);
            nav->Apply(c.axis, VT_SCALEAC_VELOCITY_LEAVEZERO, x, p);
            c.first = false;
        }
        else
            nav->Apply(c.axis, VT_SCALEAC_VELOCITY_CLAMPZERO, x, c.useClamp ? c.clamp : 1.0);
    }
}

void VornCameraNavigation::PostStep(Core* core)
{
    Camera* camera = CameraOf(core);
    if (camera == nullptr)
        return;
    NavState state = nav->GetCurrentState();
    Vec3d up, right;
    const double r = state.position.Length();
    if (!NavMath::Finite(state.position) || !(r > 0.0))
        return;
    const double ground = NavModel::GroundRadius(*core, state.position);
    double altitude = r - ground;
    // An eye at 5999990 over ground at 6000000 goes to 6000001. The state here is a copy, so nav
    // keeps the lower position until Advance reads the camera back.
    if (altitude < MinimumAltitude)
    {
        state.position = state.position / r * (ground + MinimumAltitude);
        altitude = MinimumAltitude;
    }
    FunContext* ctx = core->BaseFunContext();
    camera->SetPosition(state.position, ctx);
    // A state without a usable up or right vector leaves the camera's orientation alone.
    if (NavMath::Unit(state.up, up) && NavMath::Unit(state.right, right))
        camera->SetOrientation(up ^ right, up, ctx);
    SetStepAndClipPlanes(*core, *camera, altitude, ground);
    camera->Invalidate();
}

bool VornCameraNavigation::SetAxis(int axis, int type, double value) { return nav->Apply(axis, type, value, 1.0); }

void VornCameraNavigation::SetMode(int mode)
{
    const int previous = GetMode();
    // 3 and 7 stand for the flight and UFO mode asked for last: after 5 and then 9, asking for 3
    // gives 5.
    if (mode == 3)
        mode = flightMode;
    else if (mode == 7)
        mode = ufoMode;
    if (mode >= 4 && mode <= 6)
        flightMode = mode;
    else if (mode >= 8 && mode <= 10)
        ufoMode = mode;
    nav->SetMode(mode);
    Core* core = globalCore;
    NavState state;
    // A refused or repeated mode leaves the states alone. After a real change the current state is
    // taken from the camera.
    if (nav->GetMode() == previous || !ReadCamera(core, state))
        return;
    nav->SetCurrentState(state);
    if (previous == 1 || previous == 2)
        nav->SetWorkingState(state);
}

int VornCameraNavigation::GetMode() const { return nav->GetMode(); }

void VornCameraNavigation::Hold(HeldCommand command)
{
    const auto found = held.find(command.axis);
    // Key repeat: the same command again keeps its press time and start.
    if (found != held.end() && found->second.rate == command.rate && found->second.velocity == command.velocity)
        return;
    command.pressTime = ElapsedMs();
    command.first = true;
    // There is one command per axis, so pressing backward while forward is held replaces it.
    held[command.axis] = command;
}

void VornCameraNavigation::StartAccelCommand(double rate, int axis)
{
    double aboveSurface = 0.0;
    double aboveSea = 0.0;
    GetAltitudes(globalCore, &aboveSurface, &aboveSea);
    HeldCommand c;
    c.axis = axis;
    c.rate = rate;
    // The clamp is fixed at the press: 1000 above the surface gives 51. Without a camera the
    // height stays 0 and the clamp is 1.
    c.clamp = aboveSurface * 0.05 + 1.0;
    c.useClamp = true;
    Hold(c);
}

void VornCameraNavigation::StartVelocityCommand(double velocity, int axis, bool byStep)
{
    HeldCommand c;
    c.axis = axis;
    c.velocity = velocity;
    c.clamp = 10.0;
    c.scaleByStep = byStep;
    c.direct = !byStep;
    Hold(c);
}

void VornCameraNavigation::StartStepVelocityCommand(double velocity, int axis)
{
    StartVelocityCommand(velocity, axis, true);
}

void VornCameraNavigation::StartVelocityCommand(double velocity, int axis)
{
    StartVelocityCommand(velocity, axis, false);
}

void VornCameraNavigation::StartMove(int axis, double sign)
{
    // Walking moves at a multiple of the step; flying accelerates.
    if (nav->IsWalkModel())
        StartStepVelocityCommand(sign, axis);
    else
        StartAccelCommand(sign * 0.1, axis);
}

void VornCameraNavigation::StartForward() { StartMove(VF_FORWARD, 1.0); }

void VornCameraNavigation::StartBackward() { StartMove(VF_FORWARD, -1.0); }

void VornCameraNavigation::StartLeft() { StartMove(VF_SIDEWAYS, -1.0); }

void VornCameraNavigation::StartRight() { StartMove(VF_SIDEWAYS, 1.0); }

void VornCameraNavigation::StartRollLeft()
{
    if (nav->IsWalkModel())
        StartVelocityCommand(-1.0, VF_ROLL);
}

void VornCameraNavigation::StartRollRight()
{
    if (nav->IsWalkModel())
        StartVelocityCommand(1.0, VF_ROLL);
}

void VornCameraNavigation::StartUp() { StartStepVelocityCommand(0.125, VF_VERTICAL); }

void VornCameraNavigation::StartDown() { StartStepVelocityCommand(-0.125, VF_VERTICAL); }

void VornCameraNavigation::StopForward() { StopAxis(VF_FORWARD); }

void VornCameraNavigation::StopSideways() { StopAxis(VF_SIDEWAYS); }

void VornCameraNavigation::StopRoll() { StopAxis(VF_ROLL); }

void VornCameraNavigation::StopVertical() { StopAxis(VF_VERTICAL); }

void VornCameraNavigation::StopAxis(int axis)
{
    const auto found = held.find(axis);
    if (found == held.end())
        return;
    // Read before the erase, which invalidates the iterator.
    const bool velocityCommand = found->second.scaleByStep || found->second.direct;
    held.erase(found);
    // An accelerating command leaves the speed: the ship coasts on.
    if (velocityCommand)
        nav->Apply(axis, VT_SET_VELOCITY, 0.0, 1.0);
}

void VornCameraNavigation::ReleaseAll()
{
    // StopAxis erases the entry it finds, which ends the loop. The reset then also clears speed
    // left by accelerating commands.
    while (!held.empty())
        StopAxis(held.begin()->first);
    nav->ResetControls();
}

bool VornCameraNavigation::ReadCamera(Core* core, NavState& state) const
{
    Camera* camera = CameraOf(core);
    if (camera == nullptr)
        return false;
    state = nav->GetCurrentState();
    camera->GetPosition(state.position, core->BaseFunContext());
    state.right = camera->GetRight();
    state.up = camera->GetUp();
    return true;
}

// Writes the state as given, without the ground check and clip planes of PostStep. LevelView can
// use it because turning does not change the altitude.
void VornCameraNavigation::WriteCamera(Core* core, const NavState& state) const
{
    Camera* camera = CameraOf(core);
    if (camera == nullptr)
        return;
    FunContext* ctx = core->BaseFunContext();
    camera->SetPosition(state.position, ctx);
    camera->SetOrientation(state.up ^ state.right, state.up, ctx);
    camera->Invalidate();
}

void VornCameraNavigation::SetAltitude(Core* core, double altitude, bool level)
{
    Camera* camera = CameraOf(core);
    if (camera == nullptr)
        return;
    Vec3d p;
    camera->GetPosition(p, core->BaseFunContext());
    const double r = p.Length();
    if (!(r > 0.0) || !std::isfinite(altitude))
        return;
    NavState state = nav->GetCurrentState();
    Vec3d unused;
    // Before the first step the state has no orientation yet: take the camera's.
    if (!NavMath::Unit(state.right, unused) || !NavMath::Unit(state.up, unused))
        ReadCamera(core, state);
    // The altitude counts from the terrain or sea below the camera: 50 over ground at 6000100
    // gives 6000150. PostStep then enforces the minimum altitude.
    state.position = p / r * (NavModel::GroundRadius(*core, p) + altitude);
    if (level)
        LevelState(state);
    nav->SetCurrentState(state);
    nav->SetWorkingState(state);
    PostStep(core);
}

void VornCameraNavigation::LevelView(Core* core)
{
    NavState state;
    if (!ReadCamera(core, state))
        return;
    LevelState(state);
    nav->SetCurrentState(state);
    nav->SetWorkingState(state);
    WriteCamera(core, state);
}

void VornCameraNavigation::LevelState(NavState& state)
{
    Vec3d p, u, r;
    if (!NavMath::Unit(state.position, p) || !NavMath::Unit(state.up, u) || !NavMath::Unit(state.right, r))
        return;
    // 1 means up already lies along the vertical, so the right vector is level and stays. 0 means
    // up is horizontal; forward crossed with p then keeps the heading.
    const double w = std::fabs(u % p);
    Vec3d right = r;
    bool found = w >= 1.0;
    if (!found && w == 0.0)
        found = NavMath::Unit((NavMath::Normalised(u ^ r)) ^ p, right);
    // Looking straight down or up the forward vector gives no right vector:
    // the right vector laid flat serves, or any level direction.
    if (!found)
        found = NavMath::Unit(NavMath::Normalised(p ^ r) ^ p, right);
    // Reached when the right vector lies along the vertical and has no level part. Otherwise (p ^
    // r) ^ p has removed its vertical part: r = (0.6, 0.8, 0) with p = (0, 1, 0) gives (1, 0, 0).
    if (!found)
        right = PlanetGeometry::LocalFrame(p).Right();
    state.right = right;
    state.up = p;
}

double VornCameraNavigation::GetSpeed() const
{
    double value = 0.0, velocity = 0.0, acceleration = 0.0;
    nav->GetAxis(VF_FORWARD, value, velocity, acceleration);
    Camera* camera = CameraOf(globalCore);
    if (camera == nullptr || !nav->IsWalkModel())
        return std::fabs(velocity) * 0.1;
    Vec3d position;
    camera->GetPosition(position, globalCore->BaseFunContext());
    const Vec3d d = NavMath::Normalised(camera->GetDirection());
    const Vec3d down = -NavMath::Normalised(position);
    // Walking speed shrinks as the view nears the vertical: velocity 500 gives 50 facing the
    // horizon, 25 when the dot product is 0.5 and 0 straight down.
    return std::fabs((1.0 - std::fabs(d % down)) * velocity) * 0.1;
}

void GetAltitudesAt(Core* core, const Vec3d& position, double* aboveSurface, double* aboveSea)
{
    // Without a camera the outputs stay untouched, so callers must set them first.
    if (CameraOf(core) == nullptr)
        return;
    const double r = position.Length();
    const double terrain = core->PlanetHeight(position, 1.0);
    const double radius = core->PlanetRadius();
    double surface = r - terrain;
    double sea = r - radius;
    if (core->HasOcean())
    {
        // Radius 6000000, sea level 100, terrain at 5999950 and an eye at 6000300 give 200 for
        // both; without an ocean they are 350 and 300.
        const double water = radius + core->SeaLevel();
        surface = r - std::max(water, terrain);
        sea = r - water;
    }
    if (aboveSurface != nullptr)
        *aboveSurface = surface;
    if (aboveSea != nullptr)
        *aboveSea = sea;
}

void GetAltitudes(Core* core, double* aboveSurface, double* aboveSea)
{
    Camera* camera = CameraOf(core);
    if (camera == nullptr)
        return;
    Vec3d position;
    camera->GetPosition(position, core->BaseFunContext());
    GetAltitudesAt(core, position, aboveSurface, aboveSea);
}

void KeepCameraAboveGround()
{
    Core* core = globalCore;
    Camera* camera = CameraOf(core);
    if (camera == nullptr)
        return;
    FunContext* ctx = core->BaseFunContext();
    Vec3d p;
    camera->GetPosition(p, ctx);
    const double r = p.Length();
    const double ground = NavModel::GroundRadius(*core, p);
    double altitude = r - ground;
    if (!(r > 0.0) || !std::isfinite(altitude))
        return;
    if (altitude < MinimumAltitude)
    {
        camera->SetPosition(p / r * (ground + MinimumAltitude), ctx);
        altitude = MinimumAltitude;
    }
    // The ground under a still camera moves when the world changes (a new
    // radius or height function, an undo): clip planes made for the old
    // height would cut the new ground away until the camera moved.
    else
    {
        // At altitude 100 a step from 250 to 1000 still fits, and the camera is left as it is.
        const double fitting = altitude * StepPerAltitude;
        if (core->navigationStep >= fitting / StepSlack && core->navigationStep <= fitting * StepSlack)
            return;
    }
    SetStepAndClipPlanes(*core, *camera, altitude, ground);
    camera->Invalidate();
}
