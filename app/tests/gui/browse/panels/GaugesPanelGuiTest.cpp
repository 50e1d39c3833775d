// The navigation gauges panel of the running program under Xvfb: it follows
// the core's camera on the idle steps without writing back to it, and the
// step buttons, the altitude wheel and typed values move the camera, while
// values it cannot use are refused with a message.
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "BoxText.h"
#include "ProgramTest.h"
#include "RealPointer.h"
#include "TextFit.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornAHorizonControl.h"
#include "VornUI/VornAngleClippers.h"
#include "VornUI/VornCompassControl.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornThumbWheelControl.h"
#include "VornUtil/TextForms.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornGPS.h"
#include "browse/panels/VornGaugesPanelWidget.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"
#include "view/VornCameraNavigation.h"

namespace
{
// The camera mixes scales. Longitude, latitude and field of view are in radians, which is where Pi
// comes in; heading counts full turns (0.25 is E), pitch counts quarter turns (1.0 is 90 degrees)
// and roll counts half turns (0.25 is 45 degrees).
constexpr double Pi = 3.14159265358979323846;

// What the camera holds, compared exactly.
struct CameraState
{
    // Copies the values at the moment of construction, so a snapshot taken before an action can be
    // held against a fresh one taken after it.
    explicit CameraState(const Camera* camera)
        : position(camera->Position()), rotation(camera->GetRotation()), fieldOfView(camera->GetFieldOfView(nullptr))
    {
    }
    // Plain == on the doubles, with no tolerance: a camera written back with a value rounded to
    // two decimals counts as changed. A quaternion and its negation turn the same way but compare
    // unequal here.
    bool operator==(const CameraState& o) const
    {
        return position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
               rotation.x == o.rotation.x && rotation.y == o.rotation.y && rotation.z == o.rotation.z &&
               rotation.w == o.rotation.w && fieldOfView == o.fieldOfView;
    }
    Vec3d position;
    Quaternion rotation;
    double fieldOfView;
};

// The camera's height over the ground or the sea, as the panel shows it.
double Altitude(const Camera* camera)
{
    // The position is measured from the planet's centre, so its length is the eye's radius and
    // PlanetHeight is used as the ground's radius beneath it.
    const Vec3d eye = camera->Position();
    double ground = globalCore->PlanetHeight(eye, 1.0);
    const double water = globalCore->PlanetRadius() + globalCore->SeaLevel();
    // Sea level replaces the ground where there is an ocean and it covers the ground, so over deep
    // water the height counts from the surface and not from the sea bed.
    if (globalCore->OceanObject() != nullptr && water > ground)
        ground = water;
    return eye.Length() - ground;
}

// Each test starts with the gauges panel opened over a level camera 2500 m up, and the camera's
// own state is put back afterwards. The tests act on the panel or the camera and then pump events
// until the other side has followed.
class GaugesPanel : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it has to be asked
        // for here before app is used.
        if (HasFatalFailure())
            return;
        MainWindow* main = app->GetMainWindow();
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(main->GetMode(), AM_BUI);
        menu = main->GetBUIHQ()->GetMenuPanel();
        ASSERT_NE(menu, nullptr);
        // Until this line panel is null, and TearDown takes that as the sign that there is nothing
        // to put back.
        panel = dynamic_cast<VornGaugesPanelWidget*>(menu->GetPanel(MenuPanel::Gauges));
        ASSERT_NE(panel, nullptr);
        camera = globalCore->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        // Saved before PlaceCamera below moves the camera; taken later, TearDown would restore the
        // test's own position.
        savedPosition = camera->Position();
        savedRotation = camera->GetRotation();
        savedFieldOfView = camera->GetFieldOfView(nullptr);
        // 2500 m is the height several tests wait to see as "2.50" in the altitude box.
        PlaceCamera(0.6, -0.4, 2500.0);
        menu->ShowGaugesPanel(true);
        EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, 2000);
    }

    void TearDown() override
    {
        if (panel == nullptr)
            return;
        // The gauges panel is hidden first, so it does not follow the camera through the steps of
        // the restore.
        menu->ShowDefaultPanel(true);
        // The position has to be back before the next statement, since Altitude(camera) is worked
        // out from where the camera is now.
        camera->SetPosition(savedPosition, globalCore->BaseFunContext());
        // The altitude wheel leaves its altitude with the navigation, which
        // would lift the next camera placed to it.
        app->GetMainWindow()->SetAltitude(globalCore, Altitude(camera), false);
        // Set a second time, so that the saved position holds exactly whatever SetAltitude did to
        // the camera.
        camera->SetPosition(savedPosition, globalCore->BaseFunContext());
        camera->SetRotation(savedRotation);
        camera->SetFieldOfView(savedFieldOfView, globalCore->BaseFunContext());
        camera->Invalidate();
        EmbeddedArvelle::Pump(50);
    }

    // The eye over a ground point at a height above ground or sea, level.
    void PlaceCamera(double longitude, double latitude, double altitude)
    {
        camera->MoveToLongLat(longitude, latitude);
        camera->SetPitchRoll(0.0, 0.0);
        // The unit vector from the planet's centre through the eye. Moving along it changes the
        // height but neither longitude nor latitude.
        const Vec3d up = camera->Position() / camera->Position().Length();
        // The present radius less the present altitude is the radius of the ground or sea, and the
        // wanted altitude goes on top. With the eye at 400 m and 2500 m asked for, the camera
        // moves 2100 m outwards.
        camera->SetPosition(up * (camera->Position().Length() - Altitude(camera) + altitude),
                            globalCore->BaseFunContext());
        camera->Invalidate();
    }

    // Clicks into the box, clears it and types the text with the real
    // keyboard, then Enter.
    void Type(VornEdit* box, const std::string& text)
    {
        realpointer::ClickAt(realpointer::ScreenCentre(box));
        // Simulated keys go to whichever window has the focus, so typing must wait until the click
        // has given it to the box. A failed ASSERT leaves this helper but not the test that called
        // it.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box] { return wxWindow::FindFocus() == box; }, EffectWaitMs));
        wxUIActionSimulator keys;
        // Puts the caret behind the last character, because backspace deletes only what stands
        // before it.
        keys.Char(WXK_END);
        for (std::size_t i = 0; i < Text(box).size() + 4; ++i)
            keys.Char(WXK_BACK);
        keys.Text(text.c_str());
        EmbeddedArvelle::Pump(50);
        keys.Char(WXK_RETURN);
        // Checks that the sent keys have been handled before the caller looks at the box or the
        // camera.
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(100);
    }

    MenuPanel* menu = nullptr;
    // Belongs to the menu, which also shows and hides it; the fixture only borrows the pointer.
    VornGaugesPanelWidget* panel = nullptr;
    Camera* camera = nullptr;
    Vec3d savedPosition;
    Quaternion savedRotation;
    double savedFieldOfView = 0.0;
};
} // namespace

TEST_F(GaugesPanel, EveryInstrumentFollowsTheCameraOnTheIdleStep)
{
    // The values are chosen so that the readings can be worked out by hand: 3750 m is 3.75 Km,
    // roll 0.1 is 18 degrees, pitch -0.25 is -22.5 degrees and 0.9 radians is 51.57 degrees.
    PlaceCamera(-0.9, 0.5, 3750.0);
    camera->SetHeading(0.3);
    camera->SetPitchRoll(-0.25, 0.1);
    camera->SetFieldOfView(0.9, globalCore->BaseFunContext());
    camera->Invalidate();
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    // Waits on a box fed by the position and one fed by the rotation, so both changes have arrived
    // before the remaining instruments are read without further waiting.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return Text(panel->GetLatitudeBox()) == MakeInputTextLat(latitude) && Text(panel->GetRollBox()) == "18.00"; },
        EffectWaitMs))
        << Text(panel->GetLatitudeBox());
    EXPECT_EQ(Text(panel->GetLongitudeBox()), MakeInputTextLong(longitude));
    // The globe keeps its marker as fractions: longitude of a half turn and latitude of a quarter
    // turn, so 1.0 is 180 degrees for the one and 90 for the other.
    EXPECT_NEAR(panel->GetGlobe()->GetLongitude(), longitude / Pi, 1e-6);
    EXPECT_NEAR(panel->GetGlobe()->GetLatitude(), latitude * 2 / Pi, 1e-6);
    // The compass shows a single turn, so whole turns are taken off the heading before comparing.
    EXPECT_NEAR(panel->GetCompass()->GetValue(), std::fmod(camera->GetHeading(), 1.0), 1e-6);
    EXPECT_NEAR(panel->GetCompass()->GetValue(), 0.3, 1e-6);
    EXPECT_EQ(Text(panel->GetPitchBox()), "-22.50");
    // The horizon maps -1..1 onto 0..1 with level at 0.5: roll 0.1 gives (0.1 + 1) / 2 = 0.55, and
    // pitch -0.25 gives 0.375.
    EXPECT_NEAR(panel->GetHorizon()->GetValue(), 0.55, 1e-6);
    EXPECT_NEAR(panel->GetHorizon()->GetPitchValue(), 0.375, 1e-6);
    EXPECT_EQ(Text(panel->GetFieldOfViewBox()), "51.57");
    // The callipers hold the opening as a fraction of 180 degrees, here about 0.286.
    EXPECT_NEAR(panel->GetCallipers()->GetValue(), 0.9 / Pi, 1e-9);
    // The wheel counts in metres, while the box beside it shows the same height scaled to its
    // unit.
    EXPECT_NEAR(panel->GetAltitudeWheel()->GetCurrentValue(), Altitude(camera), 0.01);
    EXPECT_EQ(Text(panel->GetAltitudeBox()), "3.75");
    EXPECT_EQ(Text(panel->GetUnitBox()), "Km");

    // A roll that rounds to nothing levels the horizon exactly.
    camera->SetPitchRoll(0.0, 1e-8);
    camera->Invalidate();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetRollBox()) == "0.00"; }, EffectWaitMs));
    EXPECT_EQ(panel->GetHorizon()->GetValue(), 0.5f);

    // Hidden, the panel lets the idle steps go by; shown, it catches up at once.
    menu->ShowDefaultPanel(true);
    camera->SetHeading(0.7);
    camera->Invalidate();
    // Gives the idle steps time to run, so the unchanged 0.3 below shows that the hidden panel
    // ignored them and not that none came.
    EmbeddedArvelle::Pump(300);
    EXPECT_NEAR(panel->GetCompass()->GetValue(), 0.3, 1e-6);
    menu->ShowGaugesPanel(true);
    // No pump comes before this check: the catching up has to happen inside ShowGaugesPanel.
    EXPECT_NEAR(panel->GetCompass()->GetValue(), 0.7, 1e-6);
}

// At the default size every box shows the longest text it can hold whole.
TEST_F(GaugesPanel, EveryBoxShowsItsLongestTextWhole)
{
    // 89 degrees 59 minutes in radians, the last whole minute before the pole.
    const double lastMinute = (89.0 + 59.0 / 60.0) * Pi / 180.0;
    // Some boxes are tried with several texts, because the number of characters does not settle
    // the width: Km, Mm and Gm have two letters each but can differ in pixels.
    const struct
    {
        VornEdit* box;
        std::string text;
    } rows[] = {
        {panel->GetLatitudeBox(), MakeLat(-lastMinute)},
        {panel->GetLatitudeBox(), MakeLat(43.99 * Pi / 180.0)},
        {panel->GetLongitudeBox(), MakeLong(-(179.0 + 59.0 / 60.0) * Pi / 180.0)},
        {panel->GetAltitudeBox(), "999.99"},
        {panel->GetAltitudeBox(), "-999.99"},
        {panel->GetUnitBox(), "Km"},
        {panel->GetUnitBox(), "Mm"},
        {panel->GetUnitBox(), "Gm"},
        {panel->GetPitchBox(), MakeDeg(-90.0)},
        {panel->GetRollBox(), MakeDeg(-179.99)},
        {panel->GetFieldOfViewBox(), MakeDeg(179.99)},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(textfit::ShowsWhole(row.box, row.text));
}

TEST_F(GaugesPanel, FollowingTheCameraNeverWritesBackToIt)
{
    // More digits than a box can show. The roll is 17.7777... degrees and reads "17.78"; writing
    // that back would make it 0.0987778 instead of 0.0987654, which the exact comparison catches.
    camera->SetPitchRoll(-0.123456789, 0.0987654321);
    camera->SetHeading(0.41234567);
    camera->SetFieldOfView(0.777777777, globalCore->BaseFunContext());
    camera->Invalidate();
    // Taken before the panel has had a chance to follow, so a write on the very first step would
    // show too.
    const CameraState before(camera);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetRollBox()) == "17.78"; }, EffectWaitMs));
    // Twenty pumps of 20 ms give the idle steps some 400 ms to go wrong in.
    const int steps = 20;
    for (int i = 0; i < steps; ++i)
        EmbeddedArvelle::Pump(20);
    EXPECT_TRUE(CameraState(camera) == before) << "the camera keeps values the boxes only show rounded";
}

// Following a camera that does not move repaints no box or instrument, so
// the open panel costs the view nothing while the camera rests.
TEST_F(GaugesPanel, AStillCameraRepaintsNothing)
{
    camera->SetPitchRoll(-0.123456789, 0.0987654321);
    camera->Invalidate();
    // The changed roll must have reached the boxes first, or its rightful repaints would be
    // counted against the resting camera.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetRollBox()) == "17.78"; }, EffectWaitMs));
    struct PaintCounter
    {
        int paints = 0;
        void OnPaint(wxPaintEvent& event)
        {
            ++paints;
            // Skip passes the event on to the control's own paint handler; without it, counting
            // would keep the control from being drawn.
            event.Skip();
        }
    } counter;
    std::vector<wxWindow*> watched;
    // Collects the panel's direct children except the globe, which is outside what this test
    // claims.
    for (wxWindow* child : panel->GetChildren())
        if (child != panel->GetGlobe())
            watched.push_back(child);
    for (wxWindow* window : watched)
        window->Bind(wxEVT_PAINT, &PaintCounter::OnPaint, &counter);
    // Counts the paints during one stretch of pumping by taking the difference, so the counter
    // need not be reset between calls.
    const auto paintsWithin = [&counter](int milliseconds) {
        const int before = counter.paints;
        EmbeddedArvelle::Pump(milliseconds);
        return counter.paints - before;
    };
    // On a loaded machine the paints the change above asked for may still
    // be on their way; they end, and a panel that repaints a resting camera
    // never falls quiet.
    bool quiet = false;
    // Ends at the first 250 ms without a paint and gives up after 60 rounds, about 15 seconds.
    for (int i = 0; i < 60 && !quiet; ++i)
        quiet = paintsWithin(250) == 0;
    EXPECT_TRUE(quiet);
    // One quiet stretch might be luck, so a second and longer one has to stay empty as well.
    EXPECT_EQ(paintsWithin(400), 0);
    // The counter lives on this function's stack, so the handlers must go before it does; TearDown
    // still pumps events. The checks since Bind are EXPECTs, which do not return early and so
    // cannot skip this.
    for (wxWindow* window : watched)
        window->Unbind(wxEVT_PAINT, &PaintCounter::OnPaint, &counter);
}

TEST_F(GaugesPanel, StepButtonsTurnTheCameraAndRepeatWhileHeld)
{
    camera->SetHeading(0.5);
    camera->Invalidate();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(panel->GetCompass()->GetValue() - 0.5) < 1e-6; },
                                           EffectWaitMs));
    // One step of the buttons as a part of a full turn, about 1.12 degrees.
    const double step = 1.0 / 321.0;

    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetStepRightButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(camera->GetHeading() - 0.5) > 1e-6; }, EffectWaitMs));
    // Pumps on after the first change, so that an unwanted second step from the same click would
    // show up in the heading.
    EmbeddedArvelle::Pump(100);
    const double once = camera->GetHeading();
    EXPECT_NEAR(std::fabs(once - 0.5), step, 1e-5) << "one click, one step";

    // The pointer is in place before the clock starts, so the time of the move does not count as
    // time held.
    realpointer::PointerTo(realpointer::ScreenCentre(panel->GetStepLeftButton()));
    const auto pressed = std::chrono::steady_clock::now();
    wxUIActionSimulator().MouseDown();
    // Held at least 1.3 s, and on a loaded machine, whose timer ticks come
    // late, until it has repeated.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            return std::chrono::steady_clock::now() - pressed >= std::chrono::milliseconds(1300) &&
                   std::fabs(camera->GetHeading() - once) / step >= 6.0;
        },
        EffectWaitMs));
    wxUIActionSimulator().MouseUp();
    EmbeddedArvelle::Pump(100);
    // Read after the release and the pump, so it is longer than the real press. That can only
    // raise the upper limit below, not make it too strict.
    const double heldMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressed).count();
    const double held = camera->GetHeading();
    const double steps = std::fabs(held - once) / step;
    // One step at the press; after the first half second the repeat timer
    // ticks 20 times a second, each tick reporting two steps.
    EXPECT_GE(steps, 6.0) << "repeats after half a second";
    // The limit allows two spare ticks. For 1400 ms it is 1 + 2 * (900 / 50 + 2) = 41 steps.
    EXPECT_LE(steps, 1.0 + 2.0 * ((heldMs - 500.0) / 50.0 + 2.0)) << heldMs << " ms held";
    // The product is negative when the two changes have opposite signs, so the check does not
    // depend on which way either button turns.
    EXPECT_LT((once - 0.5) * (held - once), 0.0) << "the two buttons turn opposite ways";
    EXPECT_NEAR(panel->GetCompass()->GetValue(), std::fmod(held, 1.0), 1e-5);
}

// East is one way everywhere: flown with the real W key at the heading the
// compass shows as E, the longitude box counts east; at W it counts west.
TEST_F(GaugesPanel, FlyingEastOrWestMovesTheLongitudeThatWay)
{
    MainWindow* main = app->GetMainWindow();
    MainGLWindow* view = main->GetGLWindow();
    ASSERT_NE(view, nullptr);
    // Read through the panel's own text functions, so the start has the sign the boxes use: east
    // is negative, and 10 degrees east is about -0.1745 radians.
    const double startLatitude = GetLatFromInputText("10,0,0,N");
    const double startLongitude = GetLongFromInputText("10,0,0,E");
    const struct
    {
        double heading;
        char letter; // what the compass shows at the heading
        double westward; // the sign of the change of the longitude (positive west)
    } flights[] = {{0.25, 'E', -1.0}, {0.75, 'W', 1.0}};
    for (const auto& flight : flights)
    {
        PlaceCamera(startLongitude, startLatitude, 3000.0);
        camera->SetHeading(flight.heading);
        camera->Invalidate();
        // For the second flight the box still shows where the first one ended, so both instruments
        // must arrive at the new start before anything is measured. The longitude limit of 1e-5
        // radians is about two seconds of arc.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] {
                return std::fabs(panel->GetCompass()->GetValue() - flight.heading) < 1.0 / 3210.0 &&
                       std::fabs(GetLongFromInputText(Text(panel->GetLongitudeBox())) - startLongitude) < 1e-5;
            },
            EffectWaitMs))
            << Text(panel->GetLongitudeBox());
        // The compass tape holds its letters a quarter turn apart from N.
        EXPECT_EQ("NESW"[static_cast<int>(std::lround(panel->GetCompass()->GetValue() * 4.0)) % 4], flight.letter);

        // The W key flies the camera only through the view, so the focus has to be there and not
        // in one of the boxes.
        view->SetFocus();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([view] { return wxWindow::FindFocus() == view; }, EffectWaitMs));
        wxUIActionSimulator().KeyDown('w');
        // Held until the box has moved two minutes of arc.
        const bool moved = EmbeddedArvelle::PumpUntil(
            [&] {
                return std::fabs(GetLongFromInputText(Text(panel->GetLongitudeBox())) - startLongitude) >
                       2.0 / 60.0 * Pi / 180.0;
            },
            EffectWaitMs);
        wxUIActionSimulator().KeyUp('w');
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([view] { return !view->GetNavigation()->AnyHeld(); }, EffectWaitMs));
        ASSERT_TRUE(moved) << Text(panel->GetLongitudeBox());
        // Lets the panel catch up with the final position, so the text read next belongs to a
        // camera that has stopped.
        EmbeddedArvelle::Pump(100);
        const std::string shown = Text(panel->GetLongitudeBox());
        const double change = GetLongFromInputText(shown) - startLongitude;
        // Going east makes the change negative, and multiplied by -1.0 it is positive; going west
        // both factors are positive.
        EXPECT_GT(change * flight.westward, 0.0) << flight.letter << ": " << shown;
        double longitude = 0.0;
        double latitude = 0.0;
        camera->GetLongLat(longitude, latitude);
        EXPECT_EQ(shown, MakeInputTextLong(longitude));
        // The drift in latitude may be a tenth of the change in longitude: for two minutes of arc
        // flown, 12 seconds.
        EXPECT_NEAR(latitude, startLatitude, std::fabs(change) * 0.1) << "flown along the parallel";
    }
}

TEST_F(GaugesPanel, DraggingTheAltitudeWheelMovesTheCamera)
{
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetAltitudeBox()) == "2.50"; }, EffectWaitMs));
    const float start = panel->GetAltitudeWheel()->GetCurrentValue();
    const wxPoint centre = realpointer::ScreenCentre(panel->GetAltitudeWheel());
    // Grabs the wheel 10 pixels below its centre and drags to 30 above it, in steps of 5 pixels so
    // that the control sees a movement and not one jump.
    realpointer::PointerTo(centre + wxPoint(0, 10));
    wxUIActionSimulator().MouseDown();
    for (int dy = 5; dy <= 40; dy += 5)
        realpointer::PointerTo(centre + wxPoint(0, 10 - dy));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(HandleSentInput());
    const double dragged = panel->GetAltitudeWheel()->GetCurrentValue();
    // At least two percent up, from 2500 m to above 2550 m, so that rounding cannot pass for a
    // drag.
    EXPECT_GT(dragged, start * 1.02) << "dragging up raises the altitude";
    // The camera may reach the wheel's altitude some steps later, so this waits until it is within
    // half a metre.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(Altitude(camera) - dragged) < 0.5; }, EffectWaitMs))
        << Altitude(camera) << " against " << dragged;
}

TEST_F(GaugesPanel, TypedValuesGoStraightToTheCamera)
{
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetAltitudeBox()) == "2.50"; }, EffectWaitMs));
    Type(panel->GetPitchBox(), "-30");
    // Degrees over 90, as pitch counts quarter turns; the roll below is degrees over 180.
    EXPECT_NEAR(camera->GetPitch(), -1.0 / 3.0, 1e-6);
    EXPECT_EQ(Text(panel->GetPitchBox()), "-30.00");
    Type(panel->GetRollBox(), "45");
    EXPECT_NEAR(camera->GetRoll(), 0.25, 1e-6);
    // Typing a roll must leave the pitch entered before it alone, though both are part of one
    // rotation.
    EXPECT_NEAR(camera->GetPitch(), -1.0 / 3.0, 1e-6);
    Type(panel->GetPitchBox(), "120");
    EXPECT_EQ(Text(panel->GetPitchBox()), "90.00") << "a pitch beyond straight up is corrected in the box";
    EXPECT_NEAR(camera->GetPitch(), 1.0, 1e-6);
    Type(panel->GetPitchBox(), "0");

    Type(panel->GetFieldOfViewBox(), "30");
    EXPECT_NEAR(camera->GetFieldOfView(nullptr), 30.0 / 180.0 * Pi, 1e-12);
    // Positive but too small, so it is raised to the smallest angle of 0.1 degrees; zero and
    // negative angles are refused in the next test instead.
    Type(panel->GetFieldOfViewBox(), "0.05");
    EXPECT_EQ(Text(panel->GetFieldOfViewBox()), "0.10");
    EXPECT_NEAR(camera->GetFieldOfView(nullptr), 0.1 / 180.0 * Pi, 1e-12);

    // Both are typed before either is checked, so the test also shows that entering the longitude
    // keeps the latitude. 10,30,0 is 10.5 degrees.
    Type(panel->GetLatitudeBox(), "10,30,0,N");
    Type(panel->GetLongitudeBox(), "20,0,0,E");
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    EXPECT_NEAR(latitude, 10.5 / 180.0 * Pi, 1e-9);
    EXPECT_NEAR(longitude, -20.0 / 180.0 * Pi, 1e-9);

    Type(panel->GetAltitudeBox(), "500");
    EXPECT_EQ(Text(panel->GetAltitudeBox()), "500.00");
    EXPECT_EQ(Text(panel->GetUnitBox()), "Km");
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(Altitude(camera) - 500000.0) < 1.0; }, EffectWaitMs))
        << Altitude(camera);
    // Changing the unit keeps the number and moves the camera: 500 Km becomes 500 m, not 500000 m.
    Type(panel->GetUnitBox(), "m");
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(Altitude(camera) - 500.0) < 0.1; }, EffectWaitMs))
        << Altitude(camera);
    Type(panel->GetAltitudeBox(), "0.5");
    EXPECT_EQ(Text(panel->GetAltitudeBox()), "1.00") << "the altitude is at least a metre";
    EXPECT_EQ(Text(panel->GetUnitBox()), "m");
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(Altitude(camera) - 1.0) < 0.01; }, EffectWaitMs))
        << Altitude(camera);
}

TEST_F(GaugesPanel, UnusableTypedValuesAreRefusedWithAMessage)
{
    RecordingUIServices ui;
    // For this scope the program's messages go to the recorder, where they can be counted and
    // read. It is declared after ui, so it is destroyed first and does not outlive the recorder it
    // refers to.
    ScopedGlobalUIServices scoped(ui);
    camera->SetFieldOfView(1.0, globalCore->BaseFunContext());
    camera->Invalidate();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetFieldOfViewBox()) == "57.30"; }, EffectWaitMs));
    // The cases cover numbers out of range, text that is no number, and NaN, which a test for too
    // small or too large would let through because comparisons with NaN are false. 180 itself is
    // already too wide for the field of view.
    const struct
    {
        VornEdit* box;
        const char* text;
        const char* title;
    } cases[] = {
        {panel->GetLatitudeBox(), "95,0,0,N", "Latitude"},
        {panel->GetLatitudeBox(), "nan,0,0,N", "Latitude"},
        {panel->GetLatitudeBox(), "north", "Latitude"},
        {panel->GetLongitudeBox(), "181,0,0,W", "Longitude"},
        {panel->GetLongitudeBox(), "x,0,0,W", "Longitude"},
        {panel->GetFieldOfViewBox(), "0", "Field of View"},
        {panel->GetFieldOfViewBox(), "-5", "Field of View"},
        {panel->GetFieldOfViewBox(), "180", "Field of View"},
        {panel->GetFieldOfViewBox(), "nan", "Field of View"},
        {panel->GetFieldOfViewBox(), "wide", "Field of View"},
    };
    for (const auto& c : cases)
    {
        const CameraState before(camera);
        const std::string shown = Text(c.box);
        // The recorder keeps the dialogs of earlier cases, so the count before typing is what
        // shows that exactly one was added.
        const std::size_t dialogs = ui.Dialogs().size();
        Type(c.box, c.text);
        // Has to be an ASSERT, because the lines below read the last dialog.
        ASSERT_EQ(ui.Dialogs().size(), dialogs + 1) << c.text << ": the user is told";
        EXPECT_EQ(ui.Dialogs().back().info.title, c.title);
        EXPECT_FALSE(ui.Dialogs().back().info.message.empty());
        EXPECT_EQ(Text(c.box), shown) << c.text << ": the box goes back to its value";
        EXPECT_TRUE(CameraState(camera) == before) << c.text << ": the camera stays";
    }
}

TEST_F(GaugesPanel, CloseButtonBringsTheDefaultPanelBack)
{
    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetCloseButton()));
    // Waits for the menu to name the default panel as its current one; being hidden alone would
    // not show what took the gauges' place.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return menu->GetCurrent() == menu->GetPanel(MenuPanel::Default); },
                                           EffectWaitMs));
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(GaugesPanel, GlobeMarkerDragMovesTheCameraOnlyOnRelease)
{
    VornGPS* globe = panel->GetGlobe();
    ASSERT_NE(globe, nullptr);
    // A place on the side of the globe that faces the user.
    float mx = 0.0f;
    float my = 0.0f;
    float side = 0.0f;
    // Tries places around the equator a quarter turn apart until the marker is in front. The third
    // stops just short of Pi, since at the seam the same place can be read as either +1 or -1 and
    // the wait could miss it.
    for (const double longitude : {0.0, Pi / 2, Pi - 0.01, -Pi / 2})
    {
        PlaceCamera(longitude, 0.0, 2500.0);
        // The marker's position on the screen means something only once the globe has taken over
        // the new longitude.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] { return std::fabs(globe->GetLongitude() - longitude / Pi) < 1e-6; }, EffectWaitMs));
        globe->MarkerScreenPosition(mx, my, side);
        if (side > 0.0f)
            break;
    }
    ASSERT_GT(side, 0.0f) << "the marker faces the user";
    // The marker's position is relative to the globe's window, while the pointer needs screen
    // coordinates.
    const wxPoint marker = globe->GetScreenPosition() + wxPoint(static_cast<int>(mx), static_cast<int>(my));
    const CameraState before(camera);
    realpointer::PointerTo(marker);
    wxUIActionSimulator().MouseDown();
    // Drags right and up; y grows downwards on the screen, hence -d.
    for (int d = 4; d <= 20; d += 4)
        realpointer::PointerTo(marker + wxPoint(d, -d));
    // The button is still down here. The boxes already show the dragged place, read from the
    // globe, while the camera keeps its old one.
    EXPECT_TRUE(CameraState(camera) == before) << "the camera waits for the release";
    EXPECT_EQ(Text(panel->GetLatitudeBox()), MakeInputTextLat(globe->GetLatitude() * Pi / 2));
    EXPECT_EQ(Text(panel->GetLongitudeBox()), MakeInputTextLong(globe->GetLongitude() * Pi));
    EXPECT_GT(globe->GetLatitude(), 0.01) << "dragged up, north";
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !globe->IsMarkerDragging(); }, EffectWaitMs));
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    // Now the camera must match the globe; its fractions are turned back into radians with a
    // quarter turn for latitude and a half turn for longitude.
    EXPECT_NEAR(latitude, globe->GetLatitude() * Pi / 2, 1e-6);
    EXPECT_NEAR(longitude, globe->GetLongitude() * Pi, 1e-6);
}

TEST_F(GaugesPanel, DraggingTheHorizonAndTheCallipersTurnsTheCamera)
{
    camera->SetFieldOfView(1.0, globalCore->BaseFunContext());
    camera->Invalidate();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetFieldOfViewBox()) == "57.30"; }, EffectWaitMs));

    VornAHorizonControl* horizon = panel->GetHorizon();
    int hx = 0;
    int hy = 0;
    // The handle moves with pitch and roll, so its place is asked for and not assumed to be the
    // centre.
    horizon->GetCurPosition(hx, hy);
    const wxPoint handle = horizon->GetScreenPosition() + wxPoint(hx, hy);
    realpointer::PointerTo(handle);
    wxUIActionSimulator().MouseDown();
    for (int d = 5; d <= 30; d += 5)
        realpointer::PointerTo(handle + wxPoint(0, -d));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(HandleSentInput());
    // Undoes the horizon's mapping onto 0..1: a value of 0.55 is roll 0.1, or 18 degrees.
    const double roll = 2.0 * horizon->GetValue() - 1.0;
    // Makes sure the drag had an effect, more than 3.6 degrees; otherwise the comparisons below
    // would also pass with nothing moved.
    EXPECT_GT(std::fabs(roll), 0.02) << "the roll line turned";
    EXPECT_NEAR(camera->GetRoll(), roll, 1e-6);
    EXPECT_NEAR(camera->GetPitch(), 2.0 * horizon->GetPitchValue() - 1.0, 1e-6);
    EXPECT_EQ(Text(panel->GetRollBox()), MakeInuptTextDeg(roll * 180.0));

    VornAngleClippers* callipers = panel->GetCallipers();
    const double opened = callipers->GetValue();
    const wxPoint centre = realpointer::ScreenCentre(callipers);
    realpointer::PointerTo(centre);
    wxUIActionSimulator().MouseDown();
    for (int d = 2; d <= 10; d += 2)
        realpointer::PointerTo(centre + wxPoint(0, d));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(HandleSentInput());
    // 0.05 of a half turn is 9 degrees. The callipers start at 1 / Pi, about 0.318, from the field
    // of view of 1.0 radians set above.
    EXPECT_GT(callipers->GetValue(), opened + 0.05) << "dragging down opens them";
    EXPECT_NEAR(camera->GetFieldOfView(nullptr), callipers->GetValue() * Pi, 1e-9);
    EXPECT_EQ(Text(panel->GetFieldOfViewBox()), MakeInuptTextDeg(callipers->GetValue() * 180.0));
}

TEST_F(GaugesPanel, ShadingListAndPauseToggleDriveTheGlobe)
{
    VornGPS* globe = panel->GetGlobe();
    VornListBox* list = panel->GetShadingList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->GetSelected(), 2);
    EXPECT_EQ(list->GetShownText(), "Shaded");
    // The list's index and the globe's shading mode are the same number.
    EXPECT_EQ(globe->GetShadingMode(), 2);

    realpointer::ClickAt(realpointer::ScreenCentre(list));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() != nullptr; }, EffectWaitMs));
    const int item = 0;
    ExpandedVornListBox* drop = list->GetDropDown();
    int top = drop->GetScrollOffset();
    // The scroll offset is where the first item starts. Since item is 0, half its own height is
    // enough; for a later item the heights of those before it would have to be added.
    const int middle = top + list->Items()[item]->GetHeight() / 2;
    realpointer::PointerTo(drop->GetScreenPosition() + wxPoint(drop->GetSize().x / 3, middle));
    // The drop-down must have noticed the pointer before the click. It is fetched from the list
    // again on each try, as it goes away once a choice is made.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown()->GetHighlighted() == item; },
                                           EffectWaitMs));
    wxUIActionSimulator().MouseClick();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() == nullptr; }, EffectWaitMs));
    EXPECT_EQ(list->GetSelected(), item);
    EXPECT_EQ(globe->GetShadingMode(), 0) << "No Map";

    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetPauseToggle()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([globe] { return globe->IsPaused(); }, EffectWaitMs));
    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetPauseToggle()));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([globe] { return !globe->IsPaused(); }, EffectWaitMs));
    // Puts back the mode the test began with; the globe has to follow within the call, as nothing
    // is pumped before the check.
    list->SetSelected(2, true);
    EXPECT_EQ(globe->GetShadingMode(), 2);
}

// A panel made while browse mode runs registers for the idle steps like the
// menu panel's own, and Destroy takes it out again.
TEST_F(GaugesPanel, DestroyLeavesTheIdleStepsWithoutThePanel)
{
    // A second panel under the same menu, beside the fixture's own, so one can be destroyed while
    // the other goes on.
    auto* second = new VornGaugesPanelWidget(menu, 299, "GAUGES_COLOR", "darkgrey", "WHITE_COLOR", wxPoint(0, 0),
                                             MenuPanel::PanelWidth, MenuPanel::PanelHeight, 0);
    second->Show(true);
    camera->SetHeading(0.2);
    camera->Invalidate();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(second->GetCompass()->GetValue() - 0.2) < 1e-6; },
                                           EffectWaitMs));
    camera->SetHeading(0.6);
    camera->Invalidate();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(second->GetCompass()->GetValue() - 0.6) < 1e-6; },
                                           EffectWaitMs))
        << "it follows on the idle steps";
    EXPECT_TRUE(second->Destroy());
    // Runs idle steps after the destruction; a registration left behind would call into a deleted
    // panel here. second must not be used any more from this point.
    EmbeddedArvelle::Pump(200);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(panel->GetCompass()->GetValue() - 0.6) < 1e-6; },
                                           EffectWaitMs))
        << "the idle steps go on for the others";
}

TEST_F(GaugesPanel, TabWalksTheBoxesInOrderAndWraps)
{
    // The pitch box stands at both ends, so the last Tab, from the unit box, checks the wrap to
    // the start.
    VornEdit* const order[] = {panel->GetPitchBox(),     panel->GetRollBox(),     panel->GetFieldOfViewBox(),
                               panel->GetLatitudeBox(),  panel->GetLongitudeBox(), panel->GetAltitudeBox(),
                               panel->GetUnitBox(),      panel->GetPitchBox()};
    realpointer::ClickAt(realpointer::ScreenCentre(order[0]));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == order[0]; }, EffectWaitMs));
    for (std::size_t i = 1; i < std::size(order); ++i)
    {
        wxUIActionSimulator().Char(WXK_TAB);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == order[i]; },
                                               EffectWaitMs)) << "box " << i;
    }
    // The focus is on the pitch box again, so Shift+Tab has to wrap the other way, back to the
    // unit box.
    wxUIActionSimulator().Char(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == panel->GetUnitBox(); }, EffectWaitMs));
}
