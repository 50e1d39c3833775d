#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "view/NavState.h"
#include "view/NavV2.h"

class Core;
class Vec3d;

// One held navigation key: the axis it drives and how.
struct HeldCommand
{
    int axis = 0;
    // Accelerating commands: share of the axis's speed added per second held.
    double rate = 0.0;
    // Velocity commands: the velocity, or its multiple of the step size.
    double velocity = 0.0;
    // Speed below which a slowing command stops the axis.
    double clamp = 0.0;
    int pressTime = 0;
    double firstVelocity = 0.0;
    bool first = false;
    bool useClamp = false;
    bool useFirstVelocity = false;
    bool scaleByStep = false;
    bool direct = false;
};

// Moves the core's current camera from the user's keys and mouse. Once per
// redraw Step advances a clock that stops while the program is busy, turns
// the held keys into control-axis changes, lets the current navigation model
// move the state and writes it back to the camera with the navigation step
// and the clip planes. Times are milliseconds of that clock.
class VornCameraNavigation
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The longest step; a longer gap (a stall, a dialog) counts as this.
    static constexpr int MaxStepMs = 1000;

    // A null clock means std::chrono::steady_clock.
    explicit VornCameraNavigation(Clock clock = nullptr);
    VornCameraNavigation(const VornCameraNavigation&) = delete;
    VornCameraNavigation& operator=(const VornCameraNavigation&) = delete;
    virtual ~VornCameraNavigation();

    void Step(Core* core);
    bool SetAxis(int axis, int type, double value);
    // 3 and 7 stand for the last flight and the last UFO mode.
    void SetMode(int mode);
    int GetMode() const;
    bool IsWalkModel() const { return nav->IsWalkModel(); }
    void SetClockPaused(bool pause);
    bool IsClockPaused() const { return paused; }
    // Precision: velocity commands at a tenth while Shift is held.
    void SetShiftDown(bool down) { precision = down; }
    bool IsShiftDown() const { return precision; }
    void SetDragging(bool d) { dragging = d; }
    bool IsDragging() const { return dragging; }

    void StartForward();
    void StartBackward();
    void StartLeft();
    void StartRight();
    void StartRollLeft();
    void StartRollRight();
    void StartUp();
    void StartDown();
    void StopForward();
    void StopSideways();
    void StopRoll();
    void StopVertical();
    // Stops every held command and every axis.
    virtual void ReleaseAll();
    bool IsHeld(int axis) const { return held.count(axis) != 0; }
    bool AnyHeld() const { return !held.empty(); }

    void SetAltitude(Core* core, double altitude, bool level);
    void LevelView(Core* core);
    // The speed the navigation panels show.
    double GetSpeed() const;

    NavV2& GetNav() { return *nav; }
    int ElapsedMs();

private:
    bool Advance(int t, int dt, Core* core);
    void ApplyHeldCommands(int t, int dt, Core* core);
    void PostStep(Core* core);
    void StartAccelCommand(double rate, int axis);
    void StartStepVelocityCommand(double velocity, int axis);
    void StartVelocityCommand(double velocity, int axis);
    // By step: the velocity is a multiple of the navigation step.
    void StartVelocityCommand(double velocity, int axis, bool byStep);
    void StartMove(int axis, double sign);
    void Hold(HeldCommand command);
    void StopAxis(int axis);
    // The current state with the camera's position, right and up.
    bool ReadCamera(Core* core, NavState& state) const;
    void WriteCamera(Core* core, const NavState& state) const;
    static void LevelState(NavState& state);

    bool precision = false;
    std::unique_ptr<NavV2> nav;
    Clock clock;
    std::chrono::steady_clock::time_point clockStart;
    bool restart = true;
    int pausedTotal = 0;
    int base = 0;
    bool paused = false;
    int pauseStart = 0;
    int lastTime = 0;
    std::map<int, HeldCommand> held;
    int flightMode = 4;
    int ufoMode = 8;
    bool dragging = false;
};

// Lifts the current camera of the global core to 1 unit above the ground
// when it is lower, and gives it the step size and clip planes of its
// height whenever they were made for another one.
void KeepCameraAboveGround();
// Height of the current camera above the ground (terrain or sea) and above
// the sea (or the bare radius without an ocean); nothing without a camera.
void GetAltitudes(Core* core, double* aboveSurface, double* aboveSea);
void GetAltitudesAt(Core* core, const Vec3d& position, double* aboveSurface, double* aboveSea);
