// The GPS globe in a window of the running program, driven by the X server's
// real pointer: right clicks move the camera at once, the marker follows a
// drag (a tenth as fast with Shift), a drag elsewhere spins the globe, and
// the map is computed in idle time, discarded when the planet changes and
// watched across the opening of a planet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornEdit.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/GlobeMath.h"
#include "browse/panels/VornGPS.h"
#include "browse/panels/VornGaugesPanelWidget.h"
#include "shell/MainWindow.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/VornApp.h"

namespace
{
constexpr double HalfTurn = 3.14159265358979323846;
constexpr int GlobeId = 4711;
constexpr int GlobeSide = 150;
const wxColour Background(40, 44, 52);

// What the owner of the globe hears through its group.
struct Heard : VornControlGroupValue
{
    void ControlSelected(unsigned id, VornControl*) override { selected += id == GlobeId; }
    void ControlUnSelected(unsigned id, VornControl*) override { unselected += id == GlobeId; }
    void ControlDrag(unsigned id, VornControl*) override { drags += id == GlobeId; }
    int selected = 0;
    int unselected = 0;
    int drags = 0;
};

class GlobeWindow : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        camera = globalCore->GetCurrentCamera();
        camera->GetPosition(savedEye, globalCore->BaseFunContext());
        savedRotation = camera->GetRotation();
        picture = std::make_unique<wxImage>(GlobeSide, GlobeSide);
        picture->SetRGB(wxRect(0, 0, GlobeSide, GlobeSide), Background.Red(), Background.Green(), Background.Blue());
        frame = new wxFrame(nullptr, wxID_ANY, "globe", wxPoint(60, 60), wxSize(GlobeSide, GlobeSide + 20),
                            wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        globe = new VornGPS();
        ASSERT_TRUE(globe->Create(picture.get(), 6, 5, 15, 15, 0, 0, frame, GlobeId, &heard));
        status = new VornEdit(0, GlobeSide, GlobeSide, 20, frame, *wxWHITE, *wxBLACK, wxID_ANY, nullptr, 0);
        globe->SetStatusBox(status);
        frame->Show();
        frame->Raise();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return globe->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
    }

    void TearDown() override
    {
        if (app == nullptr)
            return;
        wxUIActionSimulator().MouseUp();
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
        // An opened planet brings a camera of its own.
        camera = globalCore->GetCurrentCamera();
        camera->SetPosition(savedEye, globalCore->BaseFunContext());
        camera->SetRotation(savedRotation);
        camera->Invalidate();
        // A move over the globe turns the camera too, and its clip planes
        // follow it: the next tests of the program see neither.
        globalCore->UpdateClipPlanes();
        app->ResetBusy();
    }

    wxPoint Screen(double x, double y) const
    {
        return globe->ClientToScreen(wxPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))));
    }

    // Where the marker is drawn.
    wxRealPoint Marker() const
    {
        float x = 0.0f;
        float y = 0.0f;
        float side = 0.0f;
        globe->MarkerScreenPosition(x, y, side);
        return wxRealPoint(x, y);
    }

    void ExpectMarkerAt(double x, double y, double tolerance) const
    {
        const wxRealPoint m = Marker();
        EXPECT_NEAR(m.x, x, tolerance);
        EXPECT_NEAR(m.y, y, tolerance);
    }

    std::string StatusText() const
    {
        std::string text;
        status->GetText(text);
        return text;
    }

    // The globe's pixels as the X server shows them.
    wxImage ScreenPixels() const
    {
        wxClientDC from(globe);
        wxBitmap shot(GlobeSide, GlobeSide);
        wxMemoryDC to(shot);
        to.Blit(0, 0, GlobeSide, GlobeSide, &from, 0, 0);
        to.SelectObject(wxNullBitmap);
        return shot.ConvertToImage();
    }

    bool WaitForMap() const
    {
        return EmbeddedArvelle::PumpUntil([this] { return globe->IsMapComplete(); }, EffectWaitMs);
    }

    Camera* camera = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
    std::unique_ptr<wxImage> picture;
    Heard heard;
    wxFrame* frame = nullptr;
    VornGPS* globe = nullptr;
    VornEdit* status = nullptr;
};

// Shading mode 0 keeps the idle steps from computing a map the test does not need.
class GlobeWithoutMap : public GlobeWindow
{
protected:
    void SetUp() override
    {
        GlobeWindow::SetUp();
        if (globe != nullptr)
            globe->SetShadingMode(0);
    }
};
} // namespace

TEST(GlobeMathTable, WrapUnitKeepsOneTurnAndSendsNegativeWholesToOne)
{
    const struct
    {
        double in, out;
    } cases[] = {{0.0, 0.0}, {0.25, 0.25}, {2.25, 0.25}, {-0.25, 0.75}, {-1.0, 1.0}, {-2.0, 1.0}, {-1.5, 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(WrapUnit(c.in), c.out) << c.in;
}

TEST_F(GlobeWithoutMap, RightClickMovesMarkerAndCameraAtOnceButNotOutsideTheDisc)
{
    const double cx = 15 + 60;
    const double cy = 15 + 60;
    realpointer::PointerTo(Screen(cx + 22, cy - 17));
    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return heard.drags > 0; }, EffectWaitMs));
    ExpectMarkerAt(cx + 22, cy - 17, 1.0);
    double lon = 0.0;
    double lat = 0.0;
    camera->GetLongLat(lon, lat);
    EXPECT_NEAR(lon, globe->GetLongitude() * HalfTurn, 1e-6);
    EXPECT_NEAR(lat, globe->GetLatitude() * HalfTurn / 2.0, 1e-6);
    EXPECT_EQ(heard.selected, 0) << "a right click is no drag";

    // A corner of the control lies outside the disc: nothing moves.
    const double before = globe->GetLongitude();
    Vec3d eye;
    camera->GetPosition(eye, globalCore->BaseFunContext());
    realpointer::PointerTo(Screen(3, 3));
    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(globe->GetLongitude(), before);
    Vec3d after;
    camera->GetPosition(after, globalCore->BaseFunContext());
    EXPECT_EQ(after, eye);
}

TEST_F(GlobeWithoutMap, MarkerFollowsTheDragStaysOnTheDiscAndGoesFineWithShift)
{
    // Longitude 0.5 is the middle of the front at the first spin.
    globe->SetPosition(0.5f, 0.2f, false);
    globe->Refresh();
    EmbeddedArvelle::Pump(30);
    const wxRealPoint start = Marker();
    wxUIActionSimulator sim;
    realpointer::PointerTo(Screen(start.x, start.y));
    sim.MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return globe->IsMarkerDragging(); }, EffectWaitMs));
    EXPECT_EQ(heard.selected, 1);
    EXPECT_EQ(app->GetBusyCount(), 1) << "busy for the drag";
    realpointer::PointerTo(Screen(start.x - 20, start.y + 10));
    realpointer::PointerTo(Screen(start.x - 30, start.y + 25));
    ExpectMarkerAt(start.x - 30, start.y + 25, 1.0);

    // Past the rim the marker stays on the disc.
    realpointer::PointerTo(Screen(start.x + 200, start.y + 25));
    const wxRealPoint rim = Marker();
    EXPECT_LE(std::hypot(rim.x - 75.0, rim.y - 75.0), 60.5);
    EXPECT_GE(std::hypot(rim.x - 75.0, rim.y - 75.0), 55.0);

    // Back inside, then Shift held: a tenth of the motion, also after Shift is let go.
    realpointer::PointerTo(Screen(start.x, start.y));
    const wxRealPoint coarse = Marker();
    sim.KeyDown(WXK_SHIFT);
    realpointer::PointerTo(Screen(start.x + 30, start.y));
    sim.KeyUp(WXK_SHIFT);
    ASSERT_TRUE(HandleSentInput());
    const wxRealPoint fine = Marker();
    EXPECT_NEAR(fine.x - coarse.x, 3.0, 1.5);
    realpointer::PointerTo(Screen(start.x + 50, start.y));
    EXPECT_NEAR(Marker().x - fine.x, 20.0, 3.0) << "still a fine drag: the key's release moves the point on from there";
    EXPECT_LT(Marker().x - coarse.x, 30.0);

    const int drags = heard.drags;
    EXPECT_GT(drags, 3);
    sim.MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !globe->IsMarkerDragging(); }, EffectWaitMs));
    EXPECT_EQ(heard.unselected, 1);
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(GlobeWithoutMap, PressOnABackSideMarkerSpinsTheGlobeInstead)
{
    // Longitude -0.5 lies on the back at the first spin, drawn at the centre.
    globe->SetPosition(-0.5f, 0.0f, false);
    const wxRealPoint back = Marker();
    EXPECT_NEAR(back.x, 75.0, 0.5);
    const float spin = globe->GetSpin();
    wxUIActionSimulator sim;
    realpointer::PointerTo(Screen(back.x, back.y));
    sim.MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return globe->IsSpinDragging(); }, EffectWaitMs));
    realpointer::PointerTo(Screen(back.x + 20, back.y));
    realpointer::PointerTo(Screen(back.x + 40, back.y));
    sim.MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !globe->IsSpinDragging(); }, EffectWaitMs));
    // One circumference turns the globe once.
    EXPECT_NEAR(globe->GetSpin() - spin, 40.0 / (2.0 * HalfTurn * 60.0), 1e-4);
    EXPECT_EQ(globe->GetLongitude(), -0.5);
    EXPECT_EQ(heard.selected, 0);
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(GlobeWithoutMap, SmallMarkerMovesShowWhatAWholeRedrawWouldDraw)
{
    // Flying moves the marker by a fraction of a pixel most frames; the
    // globe keeps its picture then, which must be the one it would draw.
    const auto shown = [this] {
        globe->Refresh(false);
        EmbeddedArvelle::Pump(20);
        return ScreenPixels();
    };
    const std::size_t bytes = static_cast<std::size_t>(GlobeSide) * GlobeSide * 3;
    const wxImage first = shown();
    int changed = 0;
    for (int step = 1; step <= 40; ++step)
    {
        globe->SetPosition(0.5f + 0.0013f * step, 0.2f + 0.0009f * step, false);
        const wxImage kept = shown();
        globe->ResetMap();
        const wxImage redrawn = shown();
        ASSERT_EQ(0, std::memcmp(kept.GetData(), redrawn.GetData(), bytes)) << "step " << step;
        changed += std::memcmp(first.GetData(), redrawn.GetData(), bytes) != 0;
    }
    EXPECT_GT(changed, 0) << "the marker did move";
}

TEST_F(GlobeWindow, MapUnderTheMarkerIsTheGroundTheCameraGoesTo)
{
    ASSERT_TRUE(WaitForMap());
    realpointer::PointerTo(Screen(75, 75));
    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return heard.drags > 0; }, EffectWaitMs));
    float lon = 0.0f;
    float lat = 0.0f;
    // Map pixel (x, y) stands for the picture's pixel (x + 5, y + 5).
    ASSERT_TRUE(globe->PixelToLongLat(70, 70, lon, lat));
    Vec3d eye;
    camera->GetPosition(eye, globalCore->BaseFunContext());
    const Vec3d shown = GlobeDirection(lon, lat);
    EXPECT_GT(DotProd(shown, eye / eye.Length()), 0.9999);
}

// The globe shows the planet as seen from outside, north up: a point right
// of the marker lies east, where a compass heading of E flies.
TEST_F(GlobeWindow, RightOfTheMarkerLiesWhereTheCompassPointsEast)
{
    const auto rightClick = [this](double x, double y) {
        const int before = heard.drags;
        realpointer::PointerTo(Screen(x, y));
        wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return heard.drags > before; }, EffectWaitMs));
        Vec3d eye;
        camera->GetPosition(eye, globalCore->BaseFunContext());
        return eye;
    };
    const Vec3d centre = rightClick(75, 75);
    camera->SetPitchRoll(0.0, 0.0);
    camera->SetHeading(0.25);
    const Vec3d east = camera->GetDirection();
    const Vec3d right = rightClick(95, 75);
    const Vec3d left = rightClick(55, 75);
    EXPECT_GT(DotProd(right - centre, east), 0.5 * (right - centre).Length());
    EXPECT_LT(DotProd(left - centre, east), -0.5 * (left - centre).Length());
}

TEST_F(GlobeWindow, MapIsComputedShownAndRecomputedWhenThePlanetChanges)
{
    ASSERT_TRUE(WaitForMap());
    EXPECT_EQ(StatusText(), "Idle");
    EXPECT_EQ(globe->Progress(), 100);
    EmbeddedArvelle::Pump(50);
    const wxImage shown = ScreenPixels();
    // Inside the map's disc: neither the backdrop nor black; with sea and
    // land, more than one colour.
    int mapPixels = 0;
    int blue = 0;
    for (int y = 40; y < 110; ++y)
        for (int x = 40; x < 110; ++x)
        {
            const wxColour c(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y));
            if (c != Background && c.Red() + c.Green() + c.Blue() > 0)
                ++mapPixels;
            if (c.Blue() > c.Red() + 20)
                ++blue;
        }
    EXPECT_GT(mapPixels, 70 * 70 * 9 / 10);
    EXPECT_GT(blue, 0) << "the default planet has sea";
    EXPECT_LT(blue, 70 * 70) << "and land";

    // A change to the planet discards the map; the idle steps compute it again.
    globalCore->PlanetObject()->Update(PlanetBody::HeightIndex, globalCore->BaseFunContext());
    EXPECT_FALSE(globe->IsMapComplete());
    EXPECT_EQ(globe->Progress(), 0);
    ASSERT_TRUE(WaitForMap());
    EXPECT_EQ(StatusText(), "Idle");

    // The ocean is watched too.
    globalCore->OceanObject()->Update(0, globalCore->BaseFunContext());
    EXPECT_FALSE(globe->IsMapComplete());
    ASSERT_TRUE(WaitForMap());
}

TEST_F(GlobeWindow, PauseKeepsProgressAndOnlyANewShadingModeDiscardsTheMap)
{
    globe->SetPaused(true);
    EXPECT_EQ(StatusText(), "Paused");
    globe->ResetMap();
    EmbeddedArvelle::Pump(200);
    EXPECT_FALSE(globe->IsMapComplete());
    EXPECT_EQ(globe->Progress(), 0) << "nothing computed while paused";
    globe->SetPaused(false);
    EXPECT_EQ(StatusText(), "Paused") << "until the next slice shows its percentage";
    ASSERT_TRUE(WaitForMap());
    EXPECT_EQ(StatusText(), "Idle");

    globe->SetShadingMode(globe->GetShadingMode());
    EXPECT_TRUE(globe->IsMapComplete()) << "the same mode keeps the map";
    globe->SetShadingMode(1);
    EXPECT_FALSE(globe->IsMapComplete());
    ASSERT_TRUE(WaitForMap());
    globe->SetShadingMode(0);
    EXPECT_EQ(StatusText(), "Idle");
}

TEST_F(GlobeWindow, OpeningAPlanetReattachesTheWatchersAndRecomputesTheMap)
{
    ASSERT_TRUE(WaitForMap());
    // Paused, so the opening's own event steps cannot compute the new map.
    globe->SetPaused(true);
    const std::string path = GetApplicationPath() + "/vorndata/default.pkx";
    ASSERT_TRUE(app->LoadPlanetFile(path));
    EXPECT_FALSE(globe->IsMapComplete()) << "the old planet's map went with it";
    globe->SetPaused(false);
    ASSERT_TRUE(WaitForMap());
    const std::vector<const ParamObj*> watched = globe->WatchedObjects();
    ASSERT_EQ(watched.size(), 2u);
    EXPECT_EQ(watched[0], static_cast<const ParamObj*>(globalCore->PlanetObject()));
    EXPECT_EQ(watched[1], static_cast<const ParamObj*>(globalCore->OceanObject()));

    // Once the globe is gone the world's changes reach no watcher of it.
    frame->Destroy();
    frame = nullptr;
    EmbeddedArvelle::Pump(30);
    globalCore->PlanetObject()->Update(-1, globalCore->BaseFunContext());
    ASSERT_TRUE(app->LoadPlanetFile(path));
    globalCore->SetModified(false);
}

TEST(GlobeInTheGaugesPanel, WorksWhileShownMovesTheCameraUnderThePointerAndOutlivesAnOpenedPlanet)
{
    VornApp* app = EmbeddedArvelle::Start();
    ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
    MenuPanel* menu = app->GetMainWindow()->GetBUIHQ()->GetMenuPanel();
    auto* panel = dynamic_cast<VornGaugesPanelWidget*>(menu->GetPanel(MenuPanel::Gauges));
    ASSERT_NE(panel, nullptr);
    VornGPS* globe = panel->GetGlobe();
    ASSERT_NE(globe, nullptr);
    Camera* camera = globalCore->GetCurrentCamera();
    Vec3d savedEye;
    camera->GetPosition(savedEye, globalCore->BaseFunContext());

    // Hidden, the globe computes nothing; shown, it makes its map.
    menu->ShowDefaultPanel(true);
    globe->ResetMap();
    EmbeddedArvelle::Pump(300);
    EXPECT_EQ(globe->Progress(), 0);
    menu->ShowGaugesPanel(true);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([globe] { return globe->IsMapComplete(); }, EffectWaitMs));

    // A right click: the camera goes at once to the place drawn under the pointer.
    const wxPoint at(75 + 18, 75 + 12);
    double lon = 0.0;
    double lat = 0.0;
    camera->GetLongLat(lon, lat);
    // The panel has put the marker where the camera is.
    ASSERT_TRUE(
        EmbeddedArvelle::PumpUntil([&] { return std::fabs(globe->GetLongitude() - lon / HalfTurn) < 1e-6; },
                                   EffectWaitMs));
    const double before = globe->GetLongitude();
    realpointer::PointerTo(globe->ClientToScreen(at));
    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return globe->GetLongitude() != before; }, EffectWaitMs));
    camera->GetLongLat(lon, lat);
    EXPECT_NEAR(lon, globe->GetLongitude() * HalfTurn, 1e-6);
    EXPECT_NEAR(lat, globe->GetLatitude() * HalfTurn / 2.0, 1e-6);
    float mx = 0.0f;
    float my = 0.0f;
    float side = 0.0f;
    globe->MarkerScreenPosition(mx, my, side);
    EXPECT_NEAR(mx, at.x, 1.0);
    EXPECT_NEAR(my, at.y, 1.0);

    // Opening a planet with the panel open: the watchers follow the new
    // world's objects and the map is made again.
    globe->SetPaused(true);
    ASSERT_TRUE(app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx"));
    EXPECT_FALSE(globe->IsMapComplete());
    globe->SetPaused(false);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([globe] { return globe->IsMapComplete(); }, EffectWaitMs));
    const std::vector<const ParamObj*> watched = globe->WatchedObjects();
    ASSERT_EQ(watched.size(), 2u);
    EXPECT_EQ(watched[0], static_cast<const ParamObj*>(globalCore->PlanetObject()));
    EXPECT_EQ(watched[1], static_cast<const ParamObj*>(globalCore->OceanObject()));

    globalCore->SetModified(false);
    menu->ShowDefaultPanel(true);
    camera = globalCore->GetCurrentCamera();
    camera->SetPosition(savedEye, globalCore->BaseFunContext());
    camera->Invalidate();
    EmbeddedArvelle::Pump(50);
}
