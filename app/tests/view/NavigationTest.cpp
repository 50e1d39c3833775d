// Camera navigation on a settable sphere with its own clock: the control
// axes, the three navigation models and the held keys, step by step.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetGeometry.h"
#include "view/NavFlightModel.h"
#include "view/NavUFOModel.h"
#include "view/NavV2.h"
#include "view/NavWalkModel.h"
#include "view/VornCameraNavigation.h"

namespace
{
constexpr double Radius = 1000000.0;
constexpr double Pi = 3.14159265358979323846;

// False as soon as one component is infinite or not a number, as happens when a zero vector is
// normalised.
bool Finite(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A core with a sphere of radius 1e6, its own camera and a clock the test
// moves by hand.
class Navigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core = VornInitialize(std::string());
        // The core takes ownership of the geometry, so the plain pointer is kept before the move;
        // through it the tests change the ground and the sea later.
        auto g = std::make_unique<SettablePlanetGeometry>(Radius);
        geometry = g.get();
        core->SetPlanetGeometry(std::move(g));
        core->SetCurrentCamera(&camera);
        // The eye is placed before the clip planes are worked out, since these depend on its
        // height.
        PlaceCamera(1000.0);
        core->UpdateClipPlanes();
        // Navigation reads the time through this lambda, so a step is as long as the test has
        // moved now since the step before.
        nav = std::make_unique<VornCameraNavigation>([this] { return now; });
    }
    void TearDown() override
    {
        // The navigation goes first, while the core and the camera still exist; then the core
        // gives up the camera and is shut down.
        nav.reset();
        core->SetCurrentCamera(nullptr);
        VornUninitialize(core);
    }

    // Over (0, 0, Radius), looking along +y, level.
    void PlaceCamera(double altitude)
    {
        camera.SetPosition(Vec3d(0.0, 0.0, Radius + altitude), Ctx());
        // Forward +y and up +z make +x the right vector, so walking forward shows in Eye().y and
        // walking right in Eye().x.
        camera.SetOrientation(Vec3d(0.0, 1.0, 0.0), Vec3d(0.0, 0.0, 1.0), Ctx());
    }
    FunContext* Ctx() { return core->BaseFunContext(); }
    Vec3d Eye()
    {
        Vec3d p;
        camera.GetPosition(p, Ctx());
        return p;
    }
    // The height above the bare sphere. Ground height and sea level are not subtracted: 250 units
    // above ground of height 100 count as 350 here.
    double Altitude() { return Eye().Length() - Radius; }
    void Wait(int ms) { now += std::chrono::milliseconds(ms); }
    // One step after ms of navigation time.
    void StepAfter(int ms)
    {
        // The first step of a navigation has no length, so tests that measure movement call Step
        // once before they use this.
        Wait(ms);
        nav->Step(core);
    }
    double Velocity(int axis)
    {
        // GetAxis fills three values; the other two are dropped here.
        double value, velocity, acceleration;
        nav->GetNav().GetAxis(axis, value, velocity, acceleration);
        return velocity;
    }

    Core* core = nullptr;
    // Owned by the core and valid until VornUninitialize.
    SettablePlanetGeometry* geometry = nullptr;
    Camera camera;
    std::chrono::steady_clock::time_point now{};
    std::unique_ptr<VornCameraNavigation> nav;
};

// One operation and the state it must leave behind in an axis that started from the same values as
// in the other cases.
struct AxisCase
{
    int type;
    bool absolute;
    double value, velocity, acceleration;
};
} // namespace

TEST(ControlAxes, EveryOperationChangesTheFieldsItNames)
{
    // From value 2, velocity 3, acceleration 5 (relative), with x = 0.5.
    const AxisCase cases[] = {
        {VT_SET_VALUE, true, 0.5, 0.0, 0.0},
        {VT_SET_VELOCITY, false, 2.0, 0.5, 0.0},
        {VT_SET_ACCELERATION, false, 2.0, 0.0, 0.5},
        {VT_VALUE, true, 0.5, 3.0, 5.0},
        {VT_VELOCITY, false, 2.0, 0.5, 5.0},
        {VT_ACCELERATION, false, 2.0, 3.0, 0.5},
        {VT_ADD_VALUE, true, 2.5, 0.0, 0.0},
        {VT_ADD_VELOCITY, false, 2.0, 3.5, 0.0},
        {VT_ADD_ACCELERATION, false, 2.0, 0.0, 5.5},
        {VT_OFFSET_VALUE, true, 2.5, 3.0, 5.0},
        {VT_OFFSET_VELOCITY, false, 2.0, 3.5, 5.0},
        {VT_OFFSET_ACCELERATION, false, 2.0, 3.0, 5.5},
        {VT_SCALE_VALUE, true, 1.0, 0.0, 0.0},
        {VT_SCALE_VELOCITY, false, 2.0, 1.5, 0.0},
        {VT_SCALE_ACCELERATION, false, 2.0, 0.0, 2.5},
        {VT_RESCALE_VALUE, true, 1.0, 3.0, 5.0},
        {VT_VALUE_FROM_VELOCITY, true, 1.5, 3.0, 5.0},
        {VT_VALUE_FROM_ACCELERATION, true, 2.5, 3.0, 5.0},
        {VT_SCALEAC_VELOCITY_LEAVEZERO, false, 2.0, 4.5, 0.0},
        {VT_SCALEAC_VELOCITY_CLAMPZERO, false, 2.0, 4.5, 0.0},
    };
    for (const AxisCase& c : cases)
    {
        // New controls for each case, so no operation sees the result of the one before. The last
        // argument, 4.0, is the start or stop speed, which matters only to the two SCALEAC
        // operations: they give 3 * (1 + 0.5) = 4.5.
        FlightControls controls;
        ControlAxis& a = controls.Get(VF_FORWARD);
        a.value = 2.0;
        a.velocity = 3.0;
        a.acceleration = 5.0;
        ASSERT_TRUE(controls.Apply(VF_FORWARD, c.type, 0.5, 4.0)) << c.type;
        // Operations on the value make the axis absolute, those on velocity or acceleration make
        // it relative. SET, ADD and SCALE clear the other rates, while the plain, OFFSET and
        // RESCALE forms keep them.
        EXPECT_EQ(a.absolute, c.absolute) << c.type;
        EXPECT_DOUBLE_EQ(a.value, c.value) << c.type;
        EXPECT_DOUBLE_EQ(a.velocity, c.velocity) << c.type;
        EXPECT_DOUBLE_EQ(a.acceleration, c.acceleration) << c.type;
    }
}

TEST(ControlAxes, StartingAndStoppingRules)
{
    FlightControls c;
    // From rest the start speed s, in the sign of x; x = 0 stays at rest.
    EXPECT_TRUE(c.Apply(VF_FORWARD, VT_SCALEAC_VELOCITY_LEAVEZERO, 0.0, 7.0));
    EXPECT_EQ(c.Get(VF_FORWARD).velocity, 0.0);
    // Scaling a speed of 0 would leave it at 0 for good, so an axis at rest takes the start speed
    // itself, and the size of x does not matter.
    c.Apply(VF_FORWARD, VT_SCALEAC_VELOCITY_LEAVEZERO, 0.1, 7.0);
    EXPECT_EQ(c.Get(VF_FORWARD).velocity, 7.0);
    c.Apply(VF_SIDEWAYS, VT_SCALEAC_VELOCITY_LEAVEZERO, -0.1, 7.0);
    EXPECT_EQ(c.Get(VF_SIDEWAYS).velocity, -7.0);
    // x = 0 always stops; slowing below s stops; slowing above s does not.
    c.Apply(VF_FORWARD, VT_SCALEAC_VELOCITY_CLAMPZERO, 0.0, 1.0);
    EXPECT_EQ(c.Get(VF_FORWARD).velocity, 0.0);
    // With s = 50, scaling 100 by 1 - 0.1 gives 90, which is kept. Scaling 90 by 1 - 0.5 gives 45,
    // which is below 50 and becomes 0.
    c.Get(VF_FORWARD).velocity = 100.0;
    c.Apply(VF_FORWARD, VT_SCALEAC_VELOCITY_CLAMPZERO, -0.1, 50.0);
    EXPECT_DOUBLE_EQ(c.Get(VF_FORWARD).velocity, 90.0);
    c.Apply(VF_FORWARD, VT_SCALEAC_VELOCITY_CLAMPZERO, -0.5, 50.0);
    EXPECT_EQ(c.Get(VF_FORWARD).velocity, 0.0);
    // Unknown operations and axes change nothing.
    c.Get(VF_YAW).velocity = 3.0;
    // Apply reports a refused operation or axis number by returning false, and the yaw velocity
    // set above must survive the four attempts.
    EXPECT_FALSE(c.Apply(VF_YAW, 21, 1.0, 1.0));
    EXPECT_FALSE(c.Apply(VF_YAW, 0, 1.0, 1.0));
    EXPECT_FALSE(c.Apply(11, VT_SET_VELOCITY, 1.0, 1.0));
    EXPECT_FALSE(c.Apply(-1, VT_SET_VELOCITY, 1.0, 1.0));
    EXPECT_EQ(c.Get(VF_YAW).velocity, 3.0);
    // A reset keeps accelerations.
    c.Get(VF_PITCH).acceleration = 2.0;
    // Roll is made absolute first, so that the reset has a flag and a value to clear.
    c.Apply(VF_ROLL, VT_SET_VALUE, 4.0, 1.0);
    c.Reset();
    EXPECT_FALSE(c.Get(VF_ROLL).absolute);
    EXPECT_EQ(c.Get(VF_ROLL).value, 0.0);
    EXPECT_EQ(c.Get(VF_YAW).velocity, 0.0);
    EXPECT_EQ(c.Get(VF_PITCH).acceleration, 2.0);
}

TEST(ControlAxes, IntegrationClampsSpeeds)
{
    NavFlightModel model;
    FlightControls c;
    // Each speed lies outside its limit or on an axis with its own rule, so one call of half a
    // second covers the clamps, the acceleration term and the unlimited axes.
    c.Get(VF_PITCH).velocity = 100.0;
    c.Get(VF_FORWARD).velocity = -1e12;
    c.Get(VF_SIDEWAYS).velocity = 3.0;
    c.Get(VF_SIDEWAYS).acceleration = 2.0;
    c.Get(5).velocity = 1e12; // no limit on the unused axes
    ResultVector r;
    EXPECT_TRUE(model.Integrate(c, 0, 500, r, nullptr));
    EXPECT_EQ(r.Count(), VornFlightAxisCount);
    bool absolute;
    double d;
    r.Get(VF_PITCH, absolute, d);
    // Turning is limited to 10 * Pi radians per second, and a forward speed to 299792458 units per
    // second with its sign kept.
    EXPECT_DOUBLE_EQ(d, 10.0 * Pi * 0.5);
    r.Get(VF_FORWARD, absolute, d);
    EXPECT_DOUBLE_EQ(d, -299792458.0 * 0.5);
    r.Get(VF_SIDEWAYS, absolute, d);
    // The usual a * t * t / 2 + v * t: 0.25 + 1.5 = 1.75 units. The acceleration must not be left
    // out or counted twice.
    EXPECT_DOUBLE_EQ(d, 2.0 * 0.25 * 0.5 + 3.0 * 0.5);
    r.Get(5, absolute, d);
    EXPECT_DOUBLE_EQ(d, 0.5e12);
    // An absolute axis carries its value, and the step of no length moves nothing.
    c.Apply(VF_YAW, VT_VALUE, 0.25, 1.0);
    ResultVector still;
    model.Integrate(c, 0, 0, still, nullptr);
    still.Get(VF_YAW, absolute, d);
    EXPECT_TRUE(absolute);
    // An absolute value is not multiplied by time, so it comes through a step of zero length
    // unchanged, while the relative pitch gives 0.
    EXPECT_EQ(d, 0.25);
    still.Get(VF_PITCH, absolute, d);
    EXPECT_EQ(d, 0.0);
    EXPECT_FALSE(still.Get(11, absolute, d));
}

TEST(ControlAxes, EachAxisMovesOrTurnsTheStateItsWay)
{
    // Right +x, up +z, so forward is +y.
    const NavState start(Vec3d(0.0, 0.0, Radius), Vec3d(1.0, 0.0, 0.0), Vec3d(0.0, 0.0, 1.0));
    // Applies one entry to a copy of the start state. Both times are 0 because the vector already
    // holds finished distances and angles, which Move must not scale again.
    auto moved = [&start](int axis, double d, bool absolute = false) {
        NavFlightModel model;
        ResultVector r;
        r.Set(axis, absolute, d);
        NavState s = start;
        model.Move(r, 0, 0, s, nullptr);
        return s;
    };
    const double a = 0.1;
    NavState s = moved(VF_PITCH, a); // forward towards up
    // Up crossed with right is forward. Pitching by a lifts forward by sin(a), and up tips back by
    // the same amount.
    EXPECT_NEAR(s.up.y, -std::sin(a), 1e-12);
    EXPECT_NEAR((s.up ^ s.right).z, std::sin(a), 1e-12);
    s = moved(VF_YAW, a); // forward towards -right
    EXPECT_NEAR((s.up ^ s.right).x, -std::sin(a), 1e-12);
    s = moved(VF_ROLL, a); // right towards -up
    EXPECT_NEAR(s.right.z, -std::sin(a), 1e-12);
    EXPECT_EQ(moved(VF_FORWARD, 5.0).position, Vec3d(0.0, 5.0, Radius));
    EXPECT_EQ(moved(VF_SIDEWAYS, 5.0).position, Vec3d(5.0, 0.0, Radius));
    EXPECT_EQ(moved(VF_VERTICAL, 5.0).position, Vec3d(0.0, 0.0, Radius + 5.0));
    // Absolute entries and the unused axes never move the state.
    EXPECT_EQ(moved(VF_FORWARD, 5.0, true).position, start.position);
    EXPECT_EQ(moved(6, 5.0).position, start.position);
}

TEST(ControlAxes, TheEyeIsKeptWithinTheFarthestDistance)
{
    NavFlightModel model;
    FlightControls c;
    ResultVector r;
    NavState s(Vec3d(NavModel::MaxEyeDistance * 2.0, 0.0, 0.0), Vec3d(0.0, 1.0, 0.0), Vec3d(0.0, 0.0, 1.0));
    // The qualified name calls the base class version directly, so the check covers the distance
    // limit without the flight model's own orientation rules, and it needs no core.
    EXPECT_TRUE(model.NavModel::Orient(0, 10, c, r, s, nullptr));
    EXPECT_DOUBLE_EQ(s.position.x, 1798754748000.0);
}

TEST_F(Navigation, BankTurnDropsTheNoseOnlyWhileBankedAndMoving)
{
    NavFlightModel model;
    // Mode 5 turns in a bank but does not level itself;
    // GentleFlightLevelsItselfAndDampsTurnsUnlessDragged shows the difference from mode 4.
    model.SetMode(5);
    FlightControls c;
    ResultVector r;
    // Rolled by 30 degrees, level nose along +y.
    const double roll = Pi / 6.0;
    const NavState banked(Eye(), Vec3d(std::cos(roll), 0.0, -std::sin(roll)),
                          Vec3d(std::sin(roll), 0.0, std::cos(roll)));
    // The part of the forward vector that points down: 0 for a level nose, and the sine of the
    // angle once it drops.
    auto noseDown = [&](const NavState& s) { return -((s.up ^ s.right) % Vec3d(0.0, 0.0, 1.0)); };
    NavState s = banked;
    model.Sample(0, 0, c, s, core); // the sampled position is the eye's
    model.Orient(0, 100, c, r, s, core);
    EXPECT_NEAR(noseDown(s), 0.0, 1e-12) << "no speed, no turn";
    c.Get(VF_FORWARD).velocity = 90.0;
    // Orient changes the state it is given, so each measurement starts from the banked state
    // again.
    s = banked;
    model.Orient(0, 100, c, r, s, core);
    // A = 1 - cos 30, factor 0.9, 10 degrees per second, for 0.1 s.
    const double expected = (1.0 - std::cos(roll)) * 0.9 * 0.1745329277777778 * 0.1;
    // The factor 0.9 is 90 / (90 + 10), and the nose drops by about 0.0021 radians. The same
    // quotient has a divisor of 0 at a speed of -10, which is tried below and must give no turn
    // instead of NaN.
    EXPECT_NEAR(std::asin(noseDown(s)), expected, 1e-9);
    // Level wings do not turn; neither does the undefined factor at vf = -10.
    NavState level(Eye(), Vec3d(1.0, 0.0, 0.0), Vec3d(0.0, 0.0, 1.0));
    model.Orient(0, 100, c, r, level, core);
    EXPECT_NEAR(noseDown(level), 0.0, 1e-12);
    c.Get(VF_FORWARD).velocity = -10.0;
    s = banked;
    model.Orient(0, 100, c, r, s, core);
    EXPECT_TRUE(Finite(s.up) && Finite(s.right));
    EXPECT_NEAR(noseDown(s), 0.0, 1e-12);
}

TEST_F(Navigation, GentleFlightLevelsItselfAndDampsTurnsUnlessDragged)
{
    const double tilt = 0.2;
    // Right and up are both turned by 0.2 radians about the forward axis, so the nose itself stays
    // level.
    const NavState tilted(Eye(), Vec3d(std::cos(tilt), 0.0, -std::sin(tilt)),
                          Vec3d(std::sin(tilt), 0.0, std::cos(tilt)));
    for (int mode : {4, 5})
        for (bool dragging : {false, true})
        {
            NavFlightModel model;
            model.SetMode(mode);
            model.SetDragging(dragging);
            FlightControls c;
            // The three turn rates start at 1, so the value after the step is the damping factor
            // itself.
            c.Get(VF_PITCH).velocity = c.Get(VF_ROLL).velocity = c.Get(VF_YAW).velocity = 1.0;
            ResultVector r;
            NavState s = tilted;
            model.Sample(0, 0, c, s, core);
            model.Orient(0, 100, c, r, s, core);
            // Rounding can push the cosine just past 1, where acos gives NaN, so it is clamped
            // first.
            const double angle = std::acos(std::clamp(s.up.z / s.up.Length(), -1.0, 1.0));
            const bool levels = mode == 4 && !dragging;
            // In mode 4 a step of 100 ms removes 100 * 0.0001 = 1 % of the tilt, from 0.2 to
            // 0.198, and 5 % of the turn rates. Mode 5 and a running drag leave both alone.
            EXPECT_NEAR(angle, levels ? tilt * (1.0 - 100 * 0.0001) : tilt, 1e-9) << mode << dragging;
            for (int axis : {VF_PITCH, VF_ROLL, VF_YAW})
                EXPECT_DOUBLE_EQ(c.Get(axis).velocity, levels ? 0.95 : 1.0) << mode << dragging;
        }
}

TEST_F(Navigation, UFOForwardSpeedFollowsTheHeightAboveTerrain)
{
    NavUFOModel model;
    FlightControls c;
    c.Get(VF_FORWARD).velocity = 100.0;
    ResultVector r;
    NavState s(Vec3d(0.0, 0.0, Radius + 1000.0), Vec3d(1.0, 0.0, 0.0), Vec3d(0.0, 0.0, 1.0));
    // Sample notes the height before the movement. Changing the position by hand then stands for
    // the movement, and Orient scales the speed by new height over old: 100 * 500 / 1000 = 50.
    model.Sample(0, 0, c, s, core);
    s.position = Vec3d(0.0, 0.0, Radius + 500.0);
    model.Orient(0, 100, c, r, s, core);
    EXPECT_DOUBLE_EQ(c.Get(VF_FORWARD).velocity, 50.0);
}

TEST_F(Navigation, WalkFollowsTheTerrainAndKeepsTheEyeOneUnitUp)
{
    PlaceCamera(10.0);
    NavWalkModel model;
    FlightControls c;
    NavState s(Eye(), Vec3d(1.0, 0.0, 0.0), Vec3d(0.0, 0.0, 1.0));
    // The first sample sets the eye height that walking keeps from then on, here 10.
    model.Sample(0, 0, c, s, core);
    EXPECT_DOUBLE_EQ(model.GetEyeHeight(), 10.0);
    // Forward over ground that rises by 40 units: the eye stays 10 above it.
    geometry->SetGroundHeight(40.0);
    ResultVector r;
    r.Set(VF_FORWARD, false, 100.0);
    model.Move(r, 0, 100, s, core);
    // Moving 100 units along a straight line lifts the eye about 0.005 above the sphere, more than
    // the tolerance below. Orient has to put it back to ground 40 plus eye height 10.
    model.Orient(0, 100, c, r, s, core);
    EXPECT_NEAR(s.position.Length(), Radius + 50.0, 1e-6);
    // Down by far more than the eye height: one unit remains.
    ResultVector down;
    down.Set(VF_VERTICAL, false, -500.0);
    // A vertical move changes the eye height and not just the position. It stops at 1, so the eye
    // ends at 40 + 1.
    model.Move(down, 0, 100, s, core);
    EXPECT_EQ(model.GetEyeHeight(), 1.0);
    model.Orient(0, 100, c, down, s, core);
    EXPECT_NEAR(s.position.Length(), Radius + 41.0, 1e-6);
}

TEST_F(Navigation, ModesSwitchModelsAndRememberTheLastFlightAndUFOMode)
{
    EXPECT_EQ(nav->GetMode(), 1);
    EXPECT_TRUE(nav->IsWalkModel());
    // A speed is set so that the change of mode has something to stop.
    nav->SetAxis(VF_FORWARD, VT_SET_VELOCITY, 5.0);
    nav->SetMode(6);
    EXPECT_EQ(nav->GetMode(), 6);
    EXPECT_FALSE(nav->IsWalkModel());
    EXPECT_EQ(Velocity(VF_FORWARD), 0.0) << "a mode change stops the axes";
    // Mode 9 becomes the remembered UFO mode while 6 stays the remembered flight mode. Going
    // through mode 1 touches neither, so 3 brings back 6 and 7 brings back 9.
    nav->SetMode(9);
    nav->SetMode(1);
    nav->SetMode(3);
    EXPECT_EQ(nav->GetMode(), 6);
    nav->SetMode(7);
    EXPECT_EQ(nav->GetMode(), 9);
    // 0 and 11 are not modes, and the current one stays.
    nav->SetMode(0);
    nav->SetMode(11);
    EXPECT_EQ(nav->GetMode(), 9);
    EXPECT_FALSE(nav->SetAxis(VF_FORWARD, 99, 1.0));
}

TEST_F(Navigation, WalkingMovesOneStepPerSecondAndATenthWithShift)
{
    nav->Step(core); // the first step has no length; it sets the step size
    const double step = core->navigationStep;
    // The step size is five times the height above the ground, so speeds grow with the distance
    // from it.
    EXPECT_DOUBLE_EQ(step, 5.0 * 1000.0);
    nav->StartForward();
    StepAfter(100);
    EXPECT_NEAR(Eye().y, 0.1 * step, 1e-6 * step);
    // The eye follows the curve of the sphere, so the height stays the same although the movement
    // itself is straight.
    EXPECT_NEAR(Altitude(), 1000.0, 1e-6);
    nav->StopForward();
    EXPECT_EQ(Velocity(VF_FORWARD), 0.0) << "walking stops with the key";
    const double y = Eye().y;
    // The key is up and the axis at rest, so a further step must leave the eye exactly where it
    // was.
    StepAfter(100);
    EXPECT_DOUBLE_EQ(Eye().y, y);
    nav->SetShiftDown(true);
    nav->StartForward();
    StepAfter(100);
    EXPECT_NEAR(Eye().y - y, 0.01 * step, 1e-6 * step);
}

TEST_F(Navigation, AStepAfterALongStallCountsAsOneSecond)
{
    nav->Step(core);
    const double step = core->navigationStep;
    nav->StartRight();
    StepAfter(5000);
    // The eye then follows the sphere down to its altitude again.
    EXPECT_NEAR(Eye().x, step, 1e-4 * step);
}

TEST_F(Navigation, TimeSpentPausedDoesNotCount)
{
    nav->Step(core);
    const double step = core->navigationStep;
    nav->StartForward();
    nav->SetClockPaused(true);
    EXPECT_TRUE(nav->IsClockPaused());
    // Without the pause these 3 s would count, and the next step would reach its limit of one
    // second; only the 200 ms after the pause may move the eye.
    Wait(3000);
    nav->SetClockPaused(false);
    StepAfter(200);
    EXPECT_NEAR(Eye().y, 0.2 * step, 1e-6 * step);
}

TEST_F(Navigation, FlightStartsAtATenthOfTheStepThenAcceleratesAndCoasts)
{
    nav->SetMode(4);
    nav->Step(core);
    const double step = core->navigationStep;
    nav->StartForward();
    StepAfter(100);
    // A tenth of the step size, but at least 1 unit per second. At a height of 1000 this is 500.
    const double start = std::max(0.1 * step, 1.0);
    EXPECT_DOUBLE_EQ(Velocity(VF_FORWARD), start);
    // Holding adds 10 % of the speed per second.
    StepAfter(500);
    // Half a second at 10 % per second gives the factor 1.05, so 500 becomes 525.
    EXPECT_DOUBLE_EQ(Velocity(VF_FORWARD), start * 1.05);
    nav->StopForward();
    const double coasting = Velocity(VF_FORWARD);
    const double y = Eye().y;
    StepAfter(100);
    EXPECT_DOUBLE_EQ(Velocity(VF_FORWARD), coasting);
    EXPECT_GT(Eye().y, y) << "the ship coasts on after the key";
}

TEST_F(Navigation, FlightStartsFromAnyStepSizeAtOneUnitPerSecondAtLeast)
{
    // At a height of 1 the step size is 5 and a tenth of it 0.5, so the lower limit of 1 unit per
    // second decides.
    PlaceCamera(1.0);
    nav->SetMode(5);
    nav->Step(core);
    EXPECT_LT(0.1 * core->navigationStep, 1.0);
    nav->StartForward();
    // The press and the step at the same moment do not start the ship, nor
    // keep it from starting on the next step.
    nav->Step(core);
    EXPECT_EQ(Velocity(VF_FORWARD), 0.0);
    StepAfter(10);
    EXPECT_EQ(Velocity(VF_FORWARD), 1.0);
}

TEST_F(Navigation, TwoStepsInOneMillisecondLeaveAHeldAcceleratingKeyAlone)
{
    // Flying and hovering, forward and braking: a step of no time neither
    // stops the ship nor keeps it from gaining speed afterwards.
    for (const int mode : {4, 8})
        for (const bool braking : {false, true})
        {
            // The eye, the mode and the first step are set up again for each case, so that one
            // flight does not affect the next.
            PlaceCamera(1000.0);
            nav->SetMode(mode);
            nav->Step(core);
            if (braking)
            {
                // Braking needs a speed to take away. 1000 is far above the speed at which braking
                // stops the ship, so it is still moving after two steps.
                nav->SetAxis(VF_FORWARD, VT_SET_VELOCITY, 1000.0);
                nav->StartBackward();
            }
            else
                nav->StartForward();
            StepAfter(100);
            StepAfter(100);
            const double speed = Velocity(VF_FORWARD);
            ASSERT_GT(speed, 0.0) << mode;
            // The clock has not moved. A scale factor worked out from this empty step must neither
            // change the speed nor be kept for the next step, which has to change it again.
            StepAfter(0);
            EXPECT_EQ(Velocity(VF_FORWARD), speed) << mode << " " << braking;
            StepAfter(100);
            if (braking)
                EXPECT_LT(Velocity(VF_FORWARD), speed) << mode;
            else
                EXPECT_GT(Velocity(VF_FORWARD), speed) << mode;
            // Flight coasts after a key is let go, so the next case needs both the keys and the
            // speeds cleared.
            nav->ReleaseAll();
        }
}

TEST_F(Navigation, BrakingSlowsTheShipAndStopsItBelowTheClamp)
{
    nav->SetMode(5);
    nav->Step(core);
    nav->SetAxis(VF_FORWARD, VT_SET_VELOCITY, 1000.0);
    nav->StartBackward();
    StepAfter(100); // the first braking step scales from the current speed
    // Braking takes 10 % per second, so 100 ms take 1 %: 1000 becomes 990.
    EXPECT_DOUBLE_EQ(Velocity(VF_FORWARD), 1000.0 * (1.0 - 0.01));
    // The clamp is 0.05 x the altitude + 1, about 51.
    for (int i = 0; i < 400 && Velocity(VF_FORWARD) > 0.0; ++i)
        StepAfter(1000);
    EXPECT_EQ(Velocity(VF_FORWARD), 0.0);
    nav->StopForward();
}

TEST_F(Navigation, AnEyeDrivenIntoTheGroundEndsOneUnitAbove)
{
    PlaceCamera(50.0);
    nav->SetMode(9);
    nav->Step(core);
    // One second at this speed would take the eye from 50 to 950 below the ground.
    nav->SetAxis(VF_VERTICAL, VT_SET_VELOCITY, -1000.0);
    StepAfter(1000);
    EXPECT_NEAR(Altitude(), 1.0, 1e-6);
    // The step size and the clip planes must follow the corrected height of 1, not the one below
    // ground: the step is 5 times the height, the near plane half of it.
    EXPECT_DOUBLE_EQ(core->navigationStep, 5.0);
    EXPECT_DOUBLE_EQ(camera.nearClip, 0.5);
    EXPECT_DOUBLE_EQ(camera.farClip, std::pow(5.0, 0.42713) * 13987.388);
    // Over the sea the water is the ground.
    PlaceCamera(50.0);
    // Sea level counts only while the core has an ocean, so it is created before the level is set.
    ASSERT_NE(core->Create(POcean::ID), nullptr);
    geometry->SetSeaLevel(200.0);
    // The camera was placed by hand, so this step takes over the new position. The vertical speed
    // is still set and drives the eye down again; it ends 1 above the water at 200.
    nav->Step(core);
    StepAfter(1000);
    EXPECT_NEAR(Altitude(), 201.0, 1e-6);
}

TEST_F(Navigation, ACameraMovedBySomeoneElseIsTakenOver)
{
    nav->SetMode(5);
    nav->Step(core);
    // Moves the camera behind the navigation's back. The next step must start from here; one that
    // went on from its own last position would put the eye back at 1000.
    PlaceCamera(3000.0);
    StepAfter(100);
    EXPECT_NEAR(Altitude(), 3000.0, 1e-6);
    EXPECT_DOUBLE_EQ(core->navigationStep, 15000.0);
}

TEST_F(Navigation, LevellingPutsUpAlongTheVerticalWithoutLosingTheRightVector)
{
    // Pitched down 40 degrees and rolled.
    camera.SetOrientation(Vec3d(0.3, 0.6, -0.7), Vec3d(0.2, 0.5, 0.8), Ctx());
    nav->LevelView(core);
    // The eye is over the pole of the sphere, so the local vertical is +z, and a level right
    // vector has no z part.
    EXPECT_NEAR(camera.GetUp().z, 1.0, 1e-12);
    EXPECT_NEAR(camera.GetRight().z, 0.0, 1e-12);
    // Looking straight down with up horizontal: no right vector falls out of
    // the forward vector; the right vector laid flat serves.
    camera.SetOrientation(Vec3d(0.0, 0.0, -1.0), Vec3d(0.0, 1.0, 0.0), Ctx());
    const Vec3d right = camera.GetRight();
    nav->LevelView(core);
    EXPECT_TRUE(Finite(camera.GetRight()));
    EXPECT_NEAR(camera.GetUp().z, 1.0, 1e-12);
    // Forward is parallel to the vertical, so their cross product is zero and gives no direction.
    // The old right vector is already level here and must come back unchanged.
    EXPECT_NEAR(camera.GetRight() % right, 1.0, 1e-12);
}

TEST_F(Navigation, SetAltitudeMovesOverTheGroundAndLevels)
{
    geometry->SetGroundHeight(100.0);
    camera.SetOrientation(Vec3d(0.0, 0.7, -0.7), Vec3d(0.0, 0.7, 0.7), Ctx());
    // The height is measured from the ground at 100, so the eye ends at 350 over the sphere. The
    // step size follows the 250 above ground: 5 * 250 = 1250. The last argument asks for
    // levelling.
    nav->SetAltitude(core, 250.0, true);
    EXPECT_NEAR(Altitude(), 350.0, 1e-6);
    EXPECT_NEAR(camera.GetUp().z, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(core->navigationStep, 1250.0);
    nav->SetAltitude(core, 0.25, false);
    EXPECT_NEAR(Altitude(), 101.0, 1e-6) << "never below one unit";
}

TEST_F(Navigation, AltitudesCountTheSeaOnlyWithAnOcean)
{
    geometry->SetSeaLevel(300.0);
    double surface = 0.0, sea = 0.0;
    // Without an ocean the sea level of 300 is ignored, and both heights are those above the
    // sphere.
    GetAltitudes(core, &surface, &sea);
    EXPECT_DOUBLE_EQ(surface, 1000.0);
    EXPECT_DOUBLE_EQ(sea, 1000.0);
    ASSERT_NE(core->Create(POcean::ID), nullptr);
    // Asks for a given point instead of the camera's. With the ocean the water at 300 covers the
    // ground, so both heights are 500 - 300 = 200.
    GetAltitudesAt(core, Vec3d(0.0, 0.0, Radius + 500.0), &surface, &sea);
    EXPECT_DOUBLE_EQ(surface, 200.0);
    EXPECT_DOUBLE_EQ(sea, 200.0);
}

TEST_F(Navigation, TheGroundClampLiftsALowEye)
{
    PlaceCamera(0.25);
    // Works on the current core and its camera. A height of 0.25 becomes 1, and the step size and
    // near plane are worked out from the lifted height.
    KeepCameraAboveGround();
    EXPECT_NEAR(Altitude(), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(core->navigationStep, 5.0);
    EXPECT_DOUBLE_EQ(camera.nearClip, 0.5);
    PlaceCamera(20.0);
    KeepCameraAboveGround();
    EXPECT_DOUBLE_EQ(Altitude(), 20.0);
    EXPECT_DOUBLE_EQ(core->navigationStep, 100.0) << "the step and clip planes follow a height nothing lifted";
    EXPECT_DOUBLE_EQ(camera.nearClip, 10.0);
}

TEST_F(Navigation, ReleasingEverythingStopsCoastingAndHeldKeys)
{
    nav->SetMode(4);
    nav->Step(core);
    nav->StartForward();
    // Two keys are held, so the release has to clear more than the last one pressed.
    nav->StartUp();
    StepAfter(100);
    EXPECT_TRUE(nav->AnyHeld());
    nav->ReleaseAll();
    EXPECT_FALSE(nav->AnyHeld());
    const Vec3d eye = Eye();
    StepAfter(100);
    // The positions must be exactly equal: in mode 4 a speed left over would carry the ship on.
    EXPECT_EQ(Eye(), eye);
    EXPECT_EQ(Velocity(VF_FORWARD), 0.0);
}

TEST_F(Navigation, KeyRepeatKeepsThePressAndRollKeysOnlyWalk)
{
    nav->SetMode(4);
    nav->Step(core);
    nav->StartForward();
    StepAfter(100);
    const double v = Velocity(VF_FORWARD);
    nav->StartForward(); // repeat: no new start from rest
    StepAfter(100);
    // 100 ms at 10 % per second give the factor 1.01. A repeat taken for a new press would begin
    // at the start speed again and show v unchanged.
    EXPECT_DOUBLE_EQ(Velocity(VF_FORWARD), v * 1.01);
    nav->StartRollLeft();
    // Flight ignores the roll key, so nothing counts as held; the same call after the switch to
    // walking is accepted.
    EXPECT_FALSE(nav->IsHeld(VF_ROLL));
    nav->SetMode(1);
    nav->StartRollLeft();
    EXPECT_TRUE(nav->IsHeld(VF_ROLL));
}

TEST_F(Navigation, SpeedShowsATenthOfTheForwardVelocity)
{
    nav->SetMode(4);
    nav->SetAxis(VF_FORWARD, VT_SET_VELOCITY, -300.0);
    // The sign is dropped: 300 units per second backwards show as 30.
    EXPECT_DOUBLE_EQ(nav->GetSpeed(), 30.0);
    // Walking, only the level share of the view counts.
    nav->SetMode(1);
    camera.SetOrientation(Vec3d(0.0, 1.0, -1.0), Vec3d(0.0, 1.0, 1.0), Ctx());
    nav->SetAxis(VF_FORWARD, VT_SET_VELOCITY, 100.0);
    // The view points 45 degrees down, which leaves a share of 1 - 0.707 = 0.293, so a speed of
    // 100 shows about 2.93 instead of 10.
    EXPECT_NEAR(nav->GetSpeed(), (1.0 - std::sqrt(0.5)) * 10.0, 1e-12);
}
