// Edit mode's navigation console in the running program under Xvfb: its
// readouts follow the camera on the idle steps; places and altitudes typed
// with the real keyboard move the camera, never below a metre over the
// ground or the sea and never out of reach; text it cannot use is refused
// with a message; the step buttons and their repeat turn the camera.
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "RealPointer.h"
#include "TextFit.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornCompassControl.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUtil/TextForms.h"
#include "edit/panels/VornMUINavPanel.h"
#include "shell/EmbeddedArvelle.h"

namespace
{
// Tests the link between camera and navigation panel in both directions: a moved camera must
// change the texts and the compass, and typing or clicking in the panel must move the camera. The
// helpers work out ground, sea and altitude from the planet itself, so the expected positions do
// not rest on the panel's own arithmetic. The fixture puts the camera at a known place, waits
// until the panel shows it, and restores position and rotation at the end. Positions are measured
// from the planet's centre, angles are in radians, and headings are fractions of a turn.
constexpr double Pi = 3.14159265358979323846;
// One step of the compass strip, as a fraction of a turn.
constexpr double CompassStep = 1.0 / 321.0;
// The strip keeps its place in tenths of a step.
constexpr double CompassResolution = CompassStep / 10.0;

std::string Text(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

// The horizontal shift, -3 to 3 pixels, that best carries the middle of the
// first picture onto the second.
int ShiftBetween(const wxImage& before, const wxImage& after)
{
    int best = 0;
    // Negative stands for "nothing measured yet", which no sum of absolute differences can be.
    double bestDifference = -1.0;
    const int w = before.GetWidth();
    const int h = before.GetHeight();
    for (int shift = -3; shift <= 3; ++shift)
    {
        // Each pixel of the second picture is compared with the one shift places to its left in
        // the first, so a positive result means the content moved right. Reading only the middle
        // half keeps x - shift inside the row for pictures at least 12 pixels wide. Both pictures
        // must have the same size.
        double difference = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = w / 4; x < w * 3 / 4; ++x)
                for (int c = 0; c < 3; ++c)
                    difference += std::abs(after.GetData()[(y * w + x) * 3 + c] -
                                           before.GetData()[(y * w + x - shift) * 3 + c]);
        // On a tie the earlier, more negative shift stays, so two blank pictures give -3 and not
        // 0.
        if (bestDifference < 0.0 || difference < bestDifference)
        {
            bestDifference = difference;
            best = shift;
        }
    }
    return best;
}

// Exact on purpose: a camera that was left alone keeps the very same numbers, and a tolerance
// would hide a small move.
bool SamePosition(const Vec3d& a, const Vec3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

double PlanetRadius() { return globalCore->PlanetRadius(); }
double SeaSurface() { return globalCore->PlanetRadius() + globalCore->SeaLevel(); }
bool HasOcean() { return globalCore->OceanObject() != nullptr; }
// The zero of the sea altitude; a planet without an ocean counts from its radius instead.
double Base() { return HasOcean() ? SeaSurface() : PlanetRadius(); }
// A distance from the planet's centre, not a height over the radius, so it can be compared with
// SeaSurface directly.
double Terrain(const Vec3d& p) { return globalCore->PlanetHeight(p, 1.0); }
// Over water the surface counts as the ground: a sea floor 80 m under the surface yields the
// surface, while land 200 m above it yields the land.
double GroundHeight(const Vec3d& p) { return HasOcean() ? std::max(Terrain(p), SeaSurface()) : Terrain(p); }

// Unit vector with the pole on z: (0, 0) gives (1, 0, 0), and latitude Pi / 2 gives (0, 0, 1) for
// any longitude, to within rounding.
Vec3d Direction(double longitude, double latitude)
{
    return Vec3d(std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                 std::sin(latitude));
}

class NavConsole : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        panel = hq->GetNavPanel();
        ASSERT_NE(panel, nullptr);
        camera = globalCore->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        // Saved before PlaceCamera moves the camera. TearDown restores them whenever the camera is
        // not null, which holds only once SetUp has got this far.
        savedPosition = camera->Position();
        savedRotation = camera->GetRotation();
        PlaceCamera(0.6, -0.4, 2500.0);
    }

    void TearDown() override
    {
        if (camera != nullptr)
        {
            camera->SetPosition(savedPosition, globalCore->BaseFunContext());
            camera->SetRotation(savedRotation);
            camera->Invalidate();
        }
        EditModeTest::TearDown();
    }


    // The eye over a ground point at a height above ground or sea, level;
    // answers once the console shows the place.
    void PlaceCamera(double longitude, double latitude, double altitude)
    {
        // This sets the place; the height comes from the SetPosition below, which scales the same
        // direction to ground plus altitude.
        camera->MoveToLongLat(longitude, latitude);
        camera->SetPitchRoll(0.0, 0.0);
        const Vec3d up = Direction(longitude, latitude);
        camera->SetPosition(up * (GroundHeight(up * PlanetRadius()) + altitude), globalCore->BaseFunContext());
        camera->Invalidate();
        double lon = 0.0;
        double lat = 0.0;
        // The expected texts are built from what the camera reports, not from the arguments, so a
        // rounding difference between the two cannot stall the wait.
        camera->GetLongLat(lon, lat);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] {
                // All three must match, since a single readout could already show the right text
                // from the place before.
                return Text(panel->GetLatitudeEdit()) == MakeInputTextLat(lat) &&
                       Text(panel->GetLongitudeEdit()) == MakeInputTextLong(lon) &&
                       Text(panel->GetGroundAltitudeEdit()) == MakeAltDisplay(AboveGround());
            },
            EffectWaitMs));
    }

    double Distance() const { return camera->Position().Length(); }
    // Over land 200 m above the sea, an eye 2500 m above the ground has 2500 here and 2700 in
    // AboveSea; over water the two agree.
    double AboveGround() const { return Distance() - GroundHeight(camera->Position()); }
    double AboveSea() const { return Distance() - Base(); }

    // A place whose ground lies above (or, with below, under) the sea surface
    // by at least the margin; false when the planet has none.
    static bool FindPlace(bool below, double margin, double& longitude, double& latitude)
    {
        // Tries 17 latitudes from -72 to 72 degrees, 9 apart, with 32 longitudes 11.25 degrees
        // apart, and stops at the first fit. When it returns false, the outputs hold the last
        // place tried, not a usable one.
        for (int i = -8; i <= 8; ++i)
            for (int j = -16; j < 16; ++j)
            {
                longitude = j * Pi / 16.0;
                latitude = i * Pi / 20.0;
                const double height = Terrain(Direction(longitude, latitude) * PlanetRadius()) - SeaSurface();
                // The margin is strict: with 50, a floor at -80 passes as below and one at -30
                // does not.
                if (below ? height < -margin : height > margin)
                    return true;
            }
        return false;
    }

    // Types into the edit for real and presses Enter.
    static void Type(VornEdit* edit, const std::string& text) { realpointer::TypeInto(edit, text); }

    VornMUINavPanel* panel = nullptr;
    Camera* camera = nullptr;
    Vec3d savedPosition;
    Quaternion savedRotation;
};
} // namespace

TEST_F(NavConsole, ReadoutsFollowTheCameraOnTheIdleStep)
{
    // Idle hints go to the registered receivers, and the registration is looked up by the
    // MessageReceiver part of the panel, hence the cast.
    EXPECT_TRUE(hq->GetControlGroup().CurrentlyRegistered(static_cast<MessageReceiver*>(panel)));
    PlaceCamera(-0.9, 0.5, 3750.0);
    camera->SetHeading(0.3);
    camera->Invalidate();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(panel->GetCompassValue() - 0.3) < 1e-6; },
                                           EffectWaitMs));
    EXPECT_EQ(Text(panel->GetGroundAltitudeEdit()), "3.75 Km");
    // The height over the sea depends on the terrain at this place, so the text is computed,
    // unlike the fixed 3.75 Km above.
    EXPECT_EQ(Text(panel->GetSeaAltitudeEdit()), MakeAltDisplay(AboveSea()));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetSpeedEdit()) == "Stopped"; }, EffectWaitMs))
        << "the view rests: " << Text(panel->GetSpeedEdit());
}

// At the default size every readout shows the longest text it can hold
// whole: the altitudes up to the console's highest, places at the edges of
// the globe, the fastest speed in km/s.
TEST_F(NavConsole, EveryReadoutShowsItsLongestTextWhole)
{
    const double lastMinute = (89.0 + 59.0 / 60.0) * Pi / 180.0;
    // A box appears more than once because the largest number need not give the longest text;
    // sign, digits and unit all add to the width.
    const struct
    {
        VornEdit* box;
        std::string text;
    } rows[] = {
        {panel->GetLatitudeEdit(), MakeLat(-lastMinute)},
        {panel->GetLatitudeEdit(), MakeLat(43.99 * Pi / 180.0)},
        {panel->GetLongitudeEdit(), MakeLong(-(179.0 + 59.0 / 60.0) * Pi / 180.0)},
        {panel->GetSeaAltitudeEdit(), MakeAltDisplay(342860.0)},
        {panel->GetSeaAltitudeEdit(), MakeAltDisplay(600e6)},
        {panel->GetGroundAltitudeEdit(), MakeAltDisplay(999990.0)},
        {panel->GetGroundAltitudeEdit(), MakeAltDisplay(-999990.0)},
        {panel->GetSpeedEdit(), "999.9 km/s"},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(textfit::ShowsWhole(row.box, row.text));
}

TEST_F(NavConsole, TypedPlaceAndAltitudesMoveTheCameraAndEnterGivesTheViewTheKeys)
{
    Type(panel->GetLatitudeEdit(), "10,30,0,N");
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == main->GetGLWindow(); }, EffectWaitMs))
        << "Enter returns the keyboard to the 3-D view";
    Type(panel->GetLongitudeEdit(), "20,0,0,E");
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    // The fields are degrees, minutes, seconds and hemisphere: 10 degrees 30 minutes is 10.5
    // degrees. East counts as negative in the camera's longitude, so 20 E is checked as -20.
    EXPECT_NEAR(latitude, 10.5 / 180.0 * Pi, 1e-9);
    EXPECT_NEAR(longitude, -20.0 / 180.0 * Pi, 1e-9);

    Type(panel->GetGroundAltitudeEdit(), "2.5 Km");
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(AboveGround() - 2500.0) < 0.01; }, EffectWaitMs))
        << AboveGround();
    EXPECT_EQ(wxWindow::FindFocus(), main->GetGLWindow());
    // Ground level under the camera plus 1.5 Km above it, measured from the sea.
    const double ground = GroundHeight(camera->Position());
    // With ground 300 m over the sea this comes to 1800. The text from to_string carries no unit,
    // so it also checks that a bare number is read as metres.
    const double aboveSea = ground + 1500.0 - Base();
    Type(panel->GetSeaAltitudeEdit(), std::to_string(aboveSea));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(AboveGround() - 1500.0) < 0.01; }, EffectWaitMs))
        << AboveGround();
    EXPECT_NEAR(AboveSea(), aboveSea, 0.01);
    camera->GetLongLat(longitude, latitude);
    EXPECT_NEAR(latitude, 10.5 / 180.0 * Pi, 1e-9) << "an altitude keeps the place";
}

// A metre over the ground or the sea surface is as low as the console goes,
// whichever altitude is typed, and the edit shows where the camera went.
TEST_F(NavConsole, AltitudesBelowTheGroundStopAMetreAboveIt)
{
    double longitude = 0.0;
    double latitude = 0.0;
    // The margin keeps ground level and sea level well apart, so a limit applied to the wrong one
    // would show.
    ASSERT_TRUE(FindPlace(false, 50.0, longitude, latitude)) << "the default planet has land";
    PlaceCamera(longitude, latitude, 2500.0);
    const double ground = GroundHeight(camera->Position());
    ASSERT_GT(ground, Base() + 50.0);

    for (const char* typed : {"0", "0.5", "-300 Km"})
    {
        // Going back up each time makes every low entry move the camera; otherwise the later ones
        // would pass merely by staying where the first left it.
        Type(panel->GetGroundAltitudeEdit(), "2 Km");
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(AboveGround() - 2000.0) < 0.01; }, EffectWaitMs));
        Type(panel->GetGroundAltitudeEdit(), typed);
        EXPECT_NEAR(AboveGround(), 1.0, 1e-3) << typed;
        EXPECT_EQ(Text(panel->GetGroundAltitudeEdit()), MakeAltDisplay(1.0)) << typed;
    }

    Type(panel->GetGroundAltitudeEdit(), "2 Km");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(AboveGround() - 2000.0) < 0.01; }, EffectWaitMs));
    // Zero over the sea is more than 50 m under the ground here, so the camera stops at ground
    // plus one metre and the edit shows that height counted from the sea.
    Type(panel->GetSeaAltitudeEdit(), "0");
    EXPECT_NEAR(AboveGround(), 1.0, 1e-3) << "the sea level lies under the ground here";
    EXPECT_EQ(Text(panel->GetSeaAltitudeEdit()), MakeAltDisplay(ground + 1.0 - Base()));
}

TEST_F(NavConsole, TabVisitsTheFourTypedFieldsInOrder)
{
    // The first field stands at the end again to check that Tab wraps round.
    VornEdit* const order[] = {panel->GetLatitudeEdit(), panel->GetLongitudeEdit(), panel->GetSeaAltitudeEdit(),
                               panel->GetGroundAltitudeEdit(), panel->GetLatitudeEdit()};
    realpointer::ClickAt(realpointer::ScreenCentre(order[0]));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == order[0]; }, EffectWaitMs));
    for (std::size_t i = 1; i < std::size(order); ++i)
    {
        wxUIActionSimulator().Char(WXK_TAB);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == order[i]; }, EffectWaitMs))
            << "field " << i << ", the speed is not typed into";
    }
}

TEST_F(NavConsole, OverDeepWaterBothAltitudesCountFromTheSea)
{
    double longitude = 0.0;
    double latitude = 0.0;
    // Whether such a place exists depends on the planet and not on the console, so its absence
    // skips the test instead of failing it.
    if (!HasOcean() || !FindPlace(true, 50.0, longitude, latitude))
        GTEST_SKIP() << "the planet has no sea deeper than its ground";
    PlaceCamera(longitude, latitude, 800.0);
    // Over water GroundHeight and Base are the same surface, so both altitudes must read alike.
    EXPECT_EQ(Text(panel->GetSeaAltitudeEdit()), Text(panel->GetGroundAltitudeEdit()));
    EXPECT_EQ(Text(panel->GetSeaAltitudeEdit()), "800.00 m");
    Type(panel->GetGroundAltitudeEdit(), "0");
    EXPECT_NEAR(Distance(), SeaSurface() + 1.0, 1e-3) << "a metre over the water, not over the sea floor";
}

// A place typed over the sea keeps the height the camera had over the ground,
// counted from the water's surface as the readouts count it: a metre over the
// land becomes a metre over the sea, not a metre over the sea floor.
TEST_F(NavConsole, APlaceTypedOverTheSeaKeepsTheHeightOverTheWater)
{
    double seaLongitude = 0.0;
    double seaLatitude = 0.0;
    double landLongitude = 0.0;
    double landLatitude = 0.0;
    if (!HasOcean() || !FindPlace(true, 50.0, seaLongitude, seaLatitude) ||
        !FindPlace(false, 50.0, landLongitude, landLatitude))
        GTEST_SKIP() << "the planet has no deep sea and high land";
    PlaceCamera(landLongitude, landLatitude, 1.0);
    // Each entry moves the camera on its own, so between the two it stands at the sea's latitude
    // with the land's longitude. The height over the ground has to survive both moves.
    Type(panel->GetLatitudeEdit(), MakeInputTextLat(seaLatitude));
    Type(panel->GetLongitudeEdit(), MakeInputTextLong(seaLongitude));
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    // FindPlace asked for 50 m of depth; 40 leaves room for the place being passed through text.
    ASSERT_LT(Terrain(Direction(longitude, latitude) * PlanetRadius()), SeaSurface() - 40.0)
        << "the camera is over the sea";
    EXPECT_NEAR(Distance(), SeaSurface() + 1.0, 1e-3) << "a metre over the water";
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [this] { return Text(panel->GetGroundAltitudeEdit()) == MakeAltDisplay(1.0); }, EffectWaitMs))
        << Text(panel->GetGroundAltitudeEdit());
}

TEST_F(NavConsole, OutOfRangeValuesAreClampedAndShownWhereTheCameraWent)
{
    // The limit is a hundred planet radii over the ground, and it applies to the sea altitude as
    // well, whose edit then shows the limit converted to a height over the sea.
    const double highest = 100.0 * PlanetRadius();
    Type(panel->GetGroundAltitudeEdit(), "1e9 Pm");
    // Compared as a ratio because the distance is so large: at 600,000,000 m the tolerance amounts
    // to 600 m.
    EXPECT_NEAR(AboveGround() / highest, 1.0, 1e-6);
    EXPECT_EQ(Text(panel->GetGroundAltitudeEdit()), MakeAltDisplay(highest));
    Type(panel->GetSeaAltitudeEdit(), "1e300");
    EXPECT_NEAR(AboveGround() / highest, 1.0, 1e-6);
    EXPECT_EQ(Text(panel->GetSeaAltitudeEdit()), MakeAltDisplay(GroundHeight(camera->Position()) + highest - Base()));

    // Brings the camera back from the upper limit before the latitude checks.
    Type(panel->GetGroundAltitudeEdit(), "2 Km");
    Type(panel->GetLatitudeEdit(), "95,0,0,N");
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    EXPECT_NEAR(latitude, Pi / 2.0, 1e-6) << "a latitude beyond the pole stops at the pole";
    Type(panel->GetLatitudeEdit(), "100,0,0,S");
    camera->GetLongLat(longitude, latitude);
    EXPECT_NEAR(latitude, -Pi / 2.0, 1e-6);
}

TEST_F(NavConsole, UnusableTextIsRefusedWithAMessageAndTheCameraStays)
{
    RecordingUIServices ui;
    // Declared after the recorder, so it is destroyed first and the global services never refer to
    // a recorder that is gone.
    ScopedGlobalUIServices scoped(ui);
    // Besides plain nonsense there are numbers that parse but are not finite, a hemisphere letter
    // of the wrong axis, an unknown unit and empty text.
    const struct
    {
        VornEdit* edit;
        const char* text;
        const char* title;
    } cases[] = {
        {panel->GetLatitudeEdit(), "nan,0,0,N", "Latitude"},
        {panel->GetLatitudeEdit(), "north", "Latitude"},
        {panel->GetLatitudeEdit(), "10,0,0,W", "Latitude"},
        {panel->GetLongitudeEdit(), "x,0,0,W", "Longitude"},
        {panel->GetLongitudeEdit(), "inf,0,0,E", "Longitude"},
        {panel->GetGroundAltitudeEdit(), "nan", "Altitude"},
        {panel->GetGroundAltitudeEdit(), "high", "Altitude"},
        {panel->GetGroundAltitudeEdit(), "5 parsecs", "Altitude"},
        {panel->GetSeaAltitudeEdit(), "-inf", "Altitude"},
        {panel->GetSeaAltitudeEdit(), "", "Altitude"},
    };
    for (const auto& c : cases)
    {
        const Vec3d before = camera->Position();
        const std::string shown = Text(c.edit);
        const std::size_t dialogs = ui.Dialogs().size();
        Type(c.edit, c.text);
        // Exactly one more dialog than before. It is an ASSERT because the next lines read the
        // last entry, which an empty list does not have.
        ASSERT_EQ(ui.Dialogs().size(), dialogs + 1) << c.text << ": the user is told";
        EXPECT_EQ(ui.Dialogs().back().info.title, c.title);
        EXPECT_FALSE(ui.Dialogs().back().info.message.empty());
        EXPECT_EQ(Text(c.edit), shown) << c.text << ": the edit shows the camera's value again";
        EXPECT_TRUE(SamePosition(camera->Position(), before)) << c.text << ": the camera stays";
    }
}

TEST_F(NavConsole, SpeedIsShownInTheUnitItReaches)
{
    // The cases sit around the unit changes: 10000 is still given in m/s, 10050 becomes 10.1 km/s,
    // and 2500000 is given in Mm/s. Negative and NaN speeds read as stopped.
    const struct
    {
        double speed;
        const char* text;
    } cases[] = {
        {0.0, "Stopped"},
        {-3.0, "Stopped"},
        {std::numeric_limits<double>::quiet_NaN(), "Stopped"},
        {0.5, "0.50 m/s"},
        {10000.0, "10000.00 m/s"},
        {10050.0, "10.1 km/s"},
        {1000000.0, "1000.0 km/s"},
        {2500000.0, "2.5 Mm/s"},
    };
    for (const auto& c : cases)
    {
        // Set directly and read at once, with no events pumped between, so an idle step cannot
        // replace the text with the camera's real speed.
        panel->ShowSpeed(c.speed);
        EXPECT_EQ(Text(panel->GetSpeedEdit()), c.text) << c.speed;
    }
}

TEST_F(NavConsole, HeadingsBeyondATurnShowModuloOneTurn)
{
    for (const double heading : {2.25, 1.0 + 1e-3, -0.25})
    {
        panel->ShowHeading(heading);
        // Subtracting the floor also wraps negative headings: 2.25 gives 0.25 and -0.25 gives
        // 0.75. The tolerance is the strip's own resolution, about 0.0003 of a turn.
        EXPECT_NEAR(panel->GetCompassValue(), heading - std::floor(heading), CompassResolution) << heading;
    }
}

TEST_F(NavConsole, StepButtonsTurnTheCameraOppositeWays)
{
    camera->SetHeading(0.5);
    camera->Invalidate();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(panel->GetCompassValue() - 0.5) < 1e-6; },
                                           EffectWaitMs));

    EmbeddedArvelle::Pump(100);
    // Taken only after the strip has settled at 0.5; both later pictures are compared with this
    // one.
    const wxImage before = imagepixels::Painted(panel->GetCompass());

    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetBackwardButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(camera->GetHeading() - 0.5) > 1e-6; }, EffectWaitMs));
    // One step is 1/321, about 0.0031, so the heading falls from 0.5 to about 0.4969, and the
    // strip moves by one pixel.
    EXPECT_NEAR(camera->GetHeading(), 0.5 - CompassStep, 1e-5);
    EXPECT_NEAR(panel->GetCompassValue(), camera->GetHeading(), 1e-6);
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(ShiftBetween(before, imagepixels::Painted(panel->GetCompass())), 1)
        << "the left button moves the strip right";

    const double back = camera->GetHeading();
    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetForwardButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return camera->GetHeading() > back + 1e-6; }, EffectWaitMs));
    EXPECT_NEAR(camera->GetHeading(), 0.5, 1e-5);
    EmbeddedArvelle::Pump(100);
    // Measured against the first picture, so zero means that the two steps cancelled out.
    EXPECT_EQ(ShiftBetween(before, imagepixels::Painted(panel->GetCompass())), 0)
        << "the right button moves the strip back left";
}

TEST_F(NavConsole, HoldingAStepButtonRepeatsAfterHalfASecond)
{
    camera->SetHeading(0.5);
    camera->Invalidate();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(panel->GetCompassValue() - 0.5) < 1e-6; },
                                           EffectWaitMs));
    // Steps turned since the start, counted positive for the backward button, which lowers the
    // heading.
    const auto steps = [&] { return (0.5 - camera->GetHeading()) / CompassStep; };
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };

    realpointer::PointerTo(realpointer::ScreenCentre(panel->GetBackwardButton()));
    // Read before the press is sent, so every time measured from it is at least as long as the
    // real hold.
    const auto pressed = Clock::now();
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return steps() > 0.5; }, EffectWaitMs));
    EXPECT_NEAR(steps(), 1.0, 1e-3) << "one step at the press";
    // The first repeat cannot come before its half second.
    EmbeddedArvelle::PumpUntil([&] { return since(pressed) >= 400.0; }, 1000);
    EXPECT_NEAR(steps(), 1.0, 1e-3) << "no repeat within " << since(pressed) << " ms";
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return steps() > 1.5; }, EffectWaitMs));
    // The ten milliseconds under the half second allow for timer and clock granularity.
    EXPECT_GE(since(pressed), 490.0) << "the first repeat";
    // Held at least 1.3 s, and on a loaded machine until it has repeated.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return since(pressed) >= 1300.0 && steps() >= 6.0; }, EffectWaitMs));
    wxUIActionSimulator().MouseUp();
    EmbeddedArvelle::Pump(100);
    const double heldMs = since(pressed);
    // The bound grows with the time measured, so a slow machine does not fail it: 1300 ms allows 1
    // + 2 * (16 + 2) = 37 steps.
    const double held = steps();
    // After the first half second the repeat timer reports at least every
    // 50 ms, catching up whole intervals a late tick missed.
    EXPECT_LE(held, 1.0 + 2.0 * ((heldMs - 500.0) / 50.0 + 2.0)) << heldMs << " ms held";
    EXPECT_NEAR(panel->GetCompassValue(), camera->GetHeading(), 1e-5) << "the camera turns with every step";
    EmbeddedArvelle::Pump(200);
    // Exact equality is right here, since without a further step the heading is not touched.
    EXPECT_EQ(steps(), held) << "released, it stops";
}

TEST_F(NavConsole, DestroyedItLeavesTheIdleHints)
{
    // A second panel is used so that the one belonging to the running window stays intact for
    // other tests.
    auto* second = new VornMUINavPanel(panel->GetParent(), -1, wxPoint(0, 0));
    auto* receiver = static_cast<MessageReceiver*>(second);
    EXPECT_TRUE(hq->GetControlGroup().CurrentlyRegistered(receiver));
    second->Destroy();
    EXPECT_FALSE(hq->GetControlGroup().CurrentlyRegistered(receiver));
    EmbeddedArvelle::Pump(50);
    // If the destroyed panel were still registered, this hint would be delivered to a deleted
    // object.
    hq->SendIdleHint();
}
