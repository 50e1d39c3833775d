// Navigation in the program's real 3-D view under Xvfb: keys and drags move
// the camera the way they should, the crop window keeps to the view, the
// wireframe switch changes the picture, and leaving the view or losing the
// mouse stops every motion. These tests share the running program with the
// other suites.
#include <array>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "PlanetViewSettle.h"
#include "ProgramTest.h"
#include "RepaintWait.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Light.h"
#include "VornCore/RenderObject.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/Vec4d.h"
#include "browse/VornBUIHQ.h"
#include "services/App.h"
#include "services/VornUserPreferences.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/CameraPathRecorder.h"
#include "view/MainGLWindow.h"

namespace
{
// Mean absolute difference of two pictures of the same size, per channel.
double Difference(const Bitmap& a, const Bitmap& b)
{
    const std::size_t n = a.GetDataSize();
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        sum += std::abs(static_cast<int>(a.GetData()[i]) - static_cast<int>(b.GetData()[i]));
    return sum / static_cast<double>(n);
}

class ViewNavigation : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        ASSERT_NE(view, nullptr);
        camera = globalCore->GetCurrentCamera();
        camera->GetPosition(savedEye, nullptr);
        savedRotation = camera->GetRotation();
        main->GetFrame()->Raise();
        // The pictures compared here want the view's whole-client shape, with
        // land below the horizon; browse mode's wide strip shows sky alone.
        const wxSize client = main->GetFrameClientSize();
        main->SetGLWindowRect(0, 0, client.x, client.y);
        // Pictures read before the new size is on the screen come back black.
        ASSERT_TRUE(WaitForRepaint(*view)) << "the view was not painted at its new size";
        view->SetFocus();
        main->SetNavMode(1);
        main->SetAltitude(globalCore, 2000.0, true);
        EmbeddedArvelle::Pump(100);
    }
    void TearDown() override
    {
        if (view == nullptr)
            return;
        GlobalUserPreferences.invertMouse = false;
        main->ResetNavigationKeys();
        main->SetNavMode(1);
        main->ShowCropWindow(false);
        GlobalAppState.WireframeViewFlag = 0;
        // The next tests of the program see the camera where it was.
        camera->SetPosition(savedEye, nullptr);
        camera->SetRotation(savedRotation);
        camera->Invalidate();
        // And the clip planes that fit it: these tests fly far out.
        globalCore->UpdateClipPlanes();
        if (VornBUIHQ* browse = main->GetBUIHQ())
            browse->Show(true);
        EmbeddedArvelle::Pump(50);
    }

    Vec3d Eye() const
    {
        Vec3d p;
        camera->GetPosition(p, globalCore->BaseFunContext());
        return p;
    }
    // Square, so the picture keeps the view's shape between black bands.
    Bitmap Grab()
    {
        Bitmap image(320, 320, 3, 0);
        EXPECT_TRUE(main->GrabView(&image));
        return image;
    }
    void Key(wxEventType type, int code, bool shift = false)
    {
        wxKeyEvent key(type);
        key.m_keyCode = code;
        key.SetShiftDown(shift);
        key.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(key);
    }
    void Mouse(wxEventType type, int x, int y, bool left, bool right = false)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.m_leftDown = left;
        event.m_rightDown = right;
        event.SetEventObject(view);
        view->OnMouseEvent(event);
    }
    wxPoint ScreenPoint(int x, int y) const { return view->ClientToScreen(wxPoint(x, y)); }
    // Presses the left button in the middle of the view and drags by ten
    // steps of (stepX, stepY) pixels.
    void WalkDrag(int stepX, int stepY)
    {
        const wxSize size = view->GetClientSize();
        const int cx = size.x / 2;
        const int cy = size.y / 2;
        app->CallAfter([this, cx, cy] {
            wxUIActionSimulator mouse;
            mouse.MouseMove(ScreenPoint(cx, cy));
            mouse.MouseDown();
        });
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return view->IsDragging(); }, EffectWaitMs));
        for (int k = 1; k <= 10; ++k)
        {
            const wxPoint to = ScreenPoint(cx + stepX * k, cy + stepY * k);
            app->CallAfter([to] { wxUIActionSimulator().MouseMove(to); });
            EmbeddedArvelle::PumpUntil([to] { return wxGetMousePosition() == to; }, 1000);
            EmbeddedArvelle::Pump(30);
        }
        app->CallAfter([] { wxUIActionSimulator().MouseUp(); });
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !view->IsDragging(); }, EffectWaitMs));
        EXPECT_FALSE(view->IsDragging());
        EXPECT_FALSE(view->HasCapture());
    }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
};
} // namespace

TEST_F(ViewNavigation, RealKeysWalkTheWayTheyName)
{
    struct Case
    {
        int key;
        int axis; // 0 along the view, 1 along the right vector, 2 up
        double sign;
    };
    for (const Case& c : {Case{'w', 0, 1.0}, Case{'s', 0, -1.0}, Case{'a', 1, -1.0}, Case{'d', 1, 1.0},
                          Case{'m', 2, 1.0}, Case{'n', 2, -1.0}})
    {
        // High enough to see land as well as sea, so that moving changes the picture.
        main->SetAltitude(globalCore, 200000.0, true);
        EmbeddedArvelle::Pump(50);
        const Vec3d start = Eye();
        const Vec3d along[3] = {camera->GetDirection(), camera->GetRight(), start / start.Length()};
        const Bitmap before = Grab();
        app->CallAfter([c] { wxUIActionSimulator().KeyDown(c.key); });
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return view->GetNavigation()->AnyHeld(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(400);
        app->CallAfter([c] { wxUIActionSimulator().KeyUp(c.key); });
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !view->GetNavigation()->AnyHeld(); }, EffectWaitMs));
        const Vec3d moved = Eye() - start;
        EXPECT_GT(moved % along[c.axis] * c.sign, 10.0) << static_cast<char>(c.key);
        EXPECT_FALSE(view->GetNavigation()->AnyHeld()) << static_cast<char>(c.key);
        const double d = Difference(before, Grab());
        EXPECT_GT(d, 0.5) << static_cast<char>(c.key);
    }
}

TEST_F(ViewNavigation, ThePlanetStaysInViewFromFarOut)
{
    // Over the sunlit side, in flight that does not level itself, so the
    // steps of the running view set the clip planes for the height.
    Vec3d sun(1.0, 0.0, 0.0);
    TList<Light*>& lights = globalCore->Lights();
    for (int i = 0; i < lights.Count(); ++i)
    {
        const Vec4d p = lights.GetAt(i)->HomogeneousPosition();
        if (p.w == 0.0 && (p.x != 0.0 || p.y != 0.0 || p.z != 0.0))
            sun = Vec3d(-p.x, -p.y, -p.z);
    }
    sun.Normalize();
    Vec3d side = std::fabs(sun.z) < 0.9 ? Vec3d(0.0, 0.0, 1.0) : Vec3d(1.0, 0.0, 0.0);
    side = side - sun * (side % sun);
    side.Normalize();
    main->SetNavMode(5);
    for (const double altitude : {1.0e8, 3.0e8})
    {
        auto look = [&](const Vec3d& direction) {
            camera->SetPosition(sun * (globalCore->PlanetRadius() + altitude), nullptr);
            camera->SetOrientation(direction, side, nullptr);
            camera->Invalidate();
            EmbeddedArvelle::Pump(150);
            const Bitmap image = Grab();
            const unsigned char* centre = image.GetData() + (160 * 320 + 160) * 3;
            return std::array<int, 3>{centre[0], centre[1], centre[2]};
        };
        const std::array<int, 3> planet = look(-sun);
        EXPECT_GT(camera->farClip, altitude) << altitude;
        const std::array<int, 3> space = look(sun);
        const int difference =
            std::abs(planet[0] - space[0]) + std::abs(planet[1] - space[1]) + std::abs(planet[2] - space[2]);
        EXPECT_GT(difference, 30) << "the planet's middle at " << altitude << " shows as space";
    }
}

TEST_F(ViewNavigation, ShiftWalksAtATenthAndTheKeyTableFollowsTheKeys)
{
    Key(wxEVT_KEY_DOWN, 'W', true);
    EXPECT_TRUE(view->GetNavigation()->IsShiftDown());
    EXPECT_EQ(view->KeyState()[0], 1);
    // Releasing S stops the forward axis W drives too.
    Key(wxEVT_KEY_UP, WXK_DOWN);
    EXPECT_FALSE(view->GetNavigation()->IsHeld(VF_FORWARD));
    EXPECT_EQ(view->KeyState()[1], 0);
    EXPECT_FALSE(view->GetNavigation()->IsShiftDown());
    Key(wxEVT_KEY_DOWN, WXK_LEFT);
    EXPECT_TRUE(view->GetNavigation()->IsHeld(VF_SIDEWAYS));
    Key(wxEVT_KEY_UP, 'a');
    EXPECT_FALSE(view->GetNavigation()->AnyHeld());
}

TEST_F(ViewNavigation, HeldKeysSurviveFocusChangesAndTheMainWindowReleasesThem)
{
    Key(wxEVT_KEY_DOWN, 'W');
    main->SetFocus();
    EmbeddedArvelle::Pump(100);
    main->SetGLFocus();
    EmbeddedArvelle::Pump(100);
    EXPECT_TRUE(view->GetNavigation()->IsHeld(VF_FORWARD));
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = 'W';
    main->ForwardKeyUp(up);
    EXPECT_FALSE(view->GetNavigation()->IsHeld(VF_FORWARD));
    EXPECT_EQ(view->KeyState()[0], 0);
}

TEST_F(ViewNavigation, LeavingTheViewOrLosingTheMouseStopsEveryMotion)
{
    main->SetNavMode(4);
    Key(wxEVT_KEY_DOWN, 'W');
    EmbeddedArvelle::Pump(200);
    Mouse(wxEVT_LEAVE_WINDOW, -5, 10, false);
    EXPECT_FALSE(view->GetNavigation()->AnyHeld());
    EXPECT_EQ(view->KeyState()[0], 0);
    const Vec3d still = Eye();
    EmbeddedArvelle::Pump(200);
    EXPECT_LT((Eye() - still).Length(), 1e-6) << "the ship does not coast on";

    // A drag whose capture is lost ends; the program is not left dragging.
    Mouse(wxEVT_RIGHT_DOWN, 100, 100, false, true);
    EXPECT_TRUE(view->IsDragging());
    EXPECT_TRUE(view->HasCapture());
    Mouse(wxEVT_MOTION, 100, 40, false, true);
    EmbeddedArvelle::Pump(100);
    view->ReleaseMouse();
    wxMouseCaptureLostEvent lost(view->GetId());
    lost.SetEventObject(view);
    view->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_FALSE(view->GetNavigation()->IsDragging());
    const Vec3d stopped = Eye();
    EmbeddedArvelle::Pump(200);
    EXPECT_LT((Eye() - stopped).Length(), 1e-6);
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(ViewNavigation, WalkDragTurnsTheView)
{
    const Vec3d right = camera->GetRight();
    const Vec3d up = camera->GetUp();
    const Bitmap before = Grab();
    // Right and down: the view turns left about the vertical and drops.
    WalkDrag(12, 6);
    const Vec3d direction = camera->GetDirection();
    EXPECT_LT(direction % right, -0.01);
    EXPECT_LT(direction % up, -0.005);
    EXPECT_GT(Difference(before, Grab()), 0.5);
}

TEST_F(ViewNavigation, InvertedMouseRaisesTheViewOnADownwardDrag)
{
    const Vec3d up = camera->GetUp();
    GlobalUserPreferences.invertMouse = true;
    WalkDrag(0, 6);
    EXPECT_GT(camera->GetDirection() % up, 0.005);
}

TEST_F(ViewNavigation, FlightRightDragUpwardsFliesForwardAndLeftDragRolls)
{
    main->SetNavMode(5);
    EXPECT_EQ(main->GetNavMode(), 3);
    const Vec3d start = Eye();
    const Vec3d forward = camera->GetDirection();
    Mouse(wxEVT_RIGHT_DOWN, 200, 200, false, true);
    Mouse(wxEVT_MOTION, 200, 0, false, true);
    EmbeddedArvelle::Pump(300);
    Mouse(wxEVT_RIGHT_UP, 200, 0, false, false);
    EXPECT_GT((Eye() - start) % forward, 1.0);
    view->ResetNavigationKeys();
    // Left drag to the right rolls: the right vector turns towards -up.
    const Vec3d up = camera->GetUp();
    Mouse(wxEVT_LEFT_DOWN, 200, 200, true);
    Mouse(wxEVT_MOTION, 320, 200, true);
    EmbeddedArvelle::Pump(300);
    Mouse(wxEVT_LEFT_UP, 320, 200, false);
    EXPECT_LT(camera->GetRight() % up, -0.01);
}

TEST_F(ViewNavigation, ModesAreReportedAsTheButtonsShowThem)
{
    for (int mode : {1, 2, 4, 5, 6, 8, 9, 10})
    {
        main->SetNavMode(mode);
        EXPECT_EQ(main->GetNavMode(), mode <= 2 ? mode : mode <= 6 ? 3 : 7) << mode;
    }
    // 3 and 7 come back to the last flight and UFO speeds.
    main->SetNavMode(5);
    main->SetNavMode(1);
    main->SetNavMode(3);
    EXPECT_EQ(view->GetNavigation()->GetMode(), 5);
    EXPECT_EQ(main->SetNavMode(1), 3);
}

TEST_F(ViewNavigation, ResetAndLevelKeys)
{
    camera->SetOrientation(Vec3d(0.0, 1.0, 1.0), Vec3d(1.0, 0.0, 0.0) ^ Vec3d(0.0, 1.0, 1.0), nullptr);
    Key(wxEVT_KEY_DOWN, 'L');
    const Vec3d vertical = Eye() / Eye().Length();
    EXPECT_NEAR(camera->GetUp() % vertical, 1.0, 1e-9);
    Key(wxEVT_KEY_DOWN, 'b');
    double surface = 0.0, sea = 0.0;
    GetAltitudes(globalCore, &surface, &sea);
    EXPECT_NEAR(surface, 10000.0, 1e-3);
}

TEST_F(ViewNavigation, UnboundKeysGoOnMarkedAsFromTheView)
{
    int seen = 0;
    bool fromView = false;
    auto handler = [&](VornWindowKeyEvent& event) {
        seen = event.GetKeyCode();
        fromView = event.IsFromView();
        event.Skip();
    };
    wxWindow* parent = view->GetParent();
    parent->Bind(VORN_EVT_KEY_PRESS, handler);
    Key(wxEVT_KEY_DOWN, 'Z');
    parent->Unbind(VORN_EVT_KEY_PRESS, handler);
    EXPECT_EQ(seen, 'Z');
    EXPECT_TRUE(fromView);
}

TEST_F(ViewNavigation, CropWindowStaysInsideTheView)
{
    main->ShowCropWindow(true);
    const wxSize size = view->GetClientSize();
    // Only the program's first showing places the crop window; an earlier
    // test of this process may have shown and moved it, so the drags start
    // from that placement set here.
    view->SetCropRect(static_cast<int>(0.3 * size.x), static_cast<int>(0.3 * size.y), static_cast<int>(0.4 * size.x),
                      static_cast<int>(0.4 * size.y));
    EmbeddedArvelle::Pump(100);
    int x, y, w, h;
    ASSERT_TRUE(view->GetCropRect(x, y, w, h));
    auto drag = [this](int fromX, int fromY, int toX, int toY) {
        Mouse(wxEVT_LEFT_DOWN, fromX, fromY, true);
        Mouse(wxEVT_MOTION, toX, toY, true);
        Mouse(wxEVT_LEFT_UP, toX, toY, false);
        view->Paint();
    };
    // The top-left handle dragged far past the other corner stops at the
    // minimum size.
    drag(x + 8, y + 8, x + w + 500, y + h + 500);
    int x2, y2, w2, h2;
    view->GetCropRect(x2, y2, w2, h2);
    EXPECT_EQ(w2, CropWindow::MinimumSize);
    EXPECT_EQ(h2, CropWindow::MinimumSize);
    EXPECT_EQ(x2 + w2, x + w);
    EXPECT_EQ(y2 + h2, y + h);
    // The bottom-right handle dragged off the view keeps one pixel inside.
    drag(x2 + w2 - 3, y2 + h2 - 3, size.x + 300, size.y + 300);
    view->GetCropRect(x2, y2, w2, h2);
    EXPECT_LT(x2 + w2, size.x);
    EXPECT_LT(y2 + h2, size.y);
    EXPECT_GE(x2 + w2, size.x - 2);
    // Moved by its title bar towards the top-left corner: it stops at 0.
    drag(x2 + w2 / 2, y2 + 8, x2 + w2 / 2 - 5000, y2 + 8 - 5000);
    view->GetCropRect(x2, y2, w2, h2);
    EXPECT_EQ(x2, 0);
    EXPECT_EQ(y2, 0);
    EXPECT_FALSE(view->HasCapture());
    // A press inside but off the bar and handles drives navigation instead.
    const Vec3d direction = camera->GetDirection();
    Mouse(wxEVT_LEFT_DOWN, x2 + w2 / 2, y2 + h2 / 2, true);
    EXPECT_TRUE(view->IsDragging());
    Mouse(wxEVT_LEFT_UP, x2 + w2 / 2, y2 + h2 / 2, false);
    EXPECT_EQ(camera->GetDirection(), direction);
    // Where the next show of the process finds it.
    view->SetCropRect(x, y, w, h);
    main->ShowCropWindow(false);
    EXPECT_FALSE(view->GetCropRect(x2, y2, w2, h2));
}

TEST_F(ViewNavigation, WireframeChangesThePictureAndBack)
{
    // Run first in its process, the mesh is still refining after the
    // fixture's climb: the pictures compared must be of one mesh.
    SettlePlanetView(*view, camera);
    const Bitmap textured = Grab();
    GlobalAppState.WireframeViewFlag = 1;
    const Bitmap wire = Grab();
    GlobalAppState.WireframeViewFlag = 0;
    const Bitmap again = Grab();
    // Near the ground the wire mesh is dense enough to keep much of the
    // ground's colour, and the sky and the bands do not change: a few levels
    // over the whole picture, against well under one for the same picture.
    EXPECT_GT(Difference(textured, wire), 2.5);
    EXPECT_LT(Difference(textured, again), 0.5);
}

TEST_F(ViewNavigation, ApplicationStateServices)
{
    // From a known tool and space, whatever the tests before left.
    const int tool = app->SetTransformTool(0);
    const int space = app->SetTransformSpace(2);
    EXPECT_EQ(app->SetTransformTool(2), 0);
    EXPECT_EQ(app->SetTransformTool(0), 2);
    EXPECT_EQ(app->SetTransformSpace(3), 2);
    EXPECT_EQ(app->GetTransformSpace(), 3);
    app->SetTransformTool(tool);
    app->SetTransformSpace(space);
    EXPECT_EQ(app->GetLastRender(), nullptr);
    Bitmap none;
    app->SetLastRender(&none);
    EXPECT_EQ(app->GetLastRender(), nullptr);
    Bitmap image(4, 3, 3, 200);
    app->SetLastRender(&image);
    ASSERT_NE(app->GetLastRender(), nullptr);
    EXPECT_EQ(app->GetLastRender()->GetWidth(), 4);
    app->SetLastRender(&none);
    EXPECT_EQ(app->GetLastRender()->GetHeight(), 3) << "an empty picture keeps the copy";
    app->RestoreLastRender(nullptr);
    EXPECT_TRUE(app->ShowCropWindow(true));
    EXPECT_TRUE(main->IsCropWindowShown());
    app->ShowCropWindow(false);
    EXPECT_FALSE(app->GetShowRecording());
}

TEST_F(ViewNavigation, AMovedObjectDropsOntoTheGroundOrAtTheDefaultDepth)
{
    class Marker : public RenderObject
    {
    };
    Marker marker;
    const wxSize size = view->GetClientSize();
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.m_x = size.x / 2;
    press.m_y = size.y / 2;
    // Looking straight down, the drop lands on the ground under the eye.
    const Vec3d vertical = Eye() / Eye().Length();
    camera->SetOrientation(-vertical, camera->GetDirection(), nullptr);
    GlobalAppState.movedObject = &marker;
    EXPECT_TRUE(view->DropMovedObject(press));
    EXPECT_EQ(GlobalAppState.movedObject, nullptr);
    const Vec3d dropped = marker.Centre();
    EXPECT_NEAR(dropped.Length(), globalCore->PlanetHeight(dropped, 1.0), 50.0);
    EXPECT_NEAR(view->GetPendingDepth(), (dropped - Eye()).Length(), 1e-6);
    const Matrix identity = marker.transform * marker.inverse;
    EXPECT_NEAR(identity.m[3][0], 0.0, 1e-3);
    // Looking up, nothing is hit: the default depth between the clip planes.
    camera->SetOrientation(vertical, camera->GetRight(), nullptr);
    GlobalAppState.movedObject = &marker;
    view->DropMovedObject(press);
    EXPECT_DOUBLE_EQ(view->GetPendingDepth(), 0.03 * camera->farClip + 0.97 * camera->nearClip);
    EXPECT_GT(marker.Centre().Length(), Eye().Length());
}

TEST_F(ViewNavigation, RealKeysInTheViewSwitchNavigationModels)
{
    // The view passes letters it does not bind on to the frame, where browse
    // mode acts on their release.
    struct Case
    {
        int key;
        int mode;
    };
    for (const Case& c : {Case{'o', 3}, Case{'p', 7}, Case{'i', 1}})
    {
        app->CallAfter([c] { wxUIActionSimulator().Char(c.key); });
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this, c] { return main->GetNavMode() == c.mode; }, EffectWaitMs))
            << static_cast<char>(c.key);
    }
}

TEST_F(ViewNavigation, RealKeysPointTheCameraDownAndRecordThePath)
{
    auto release = [this](int key) { app->CallAfter([key] { wxUIActionSimulator().Char(key); }); };
    const bool wasModified = globalCore->IsModified();
    // C looks straight down without roll; the heading stays.
    camera->SetPitchRoll(0.2, 0.1);
    const double heading = camera->GetHeading();
    release('c');
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return camera->GetPitch() < -0.9999; }, EffectWaitMs));
    EXPECT_NEAR(camera->GetRoll(), 0.0, 1e-6);
    EXPECT_NEAR(std::remainder(camera->GetHeading() - heading, 1.0), 0.0, 1e-6);

    // R starts recording the camera path and ends it; T and space end it too.
    for (const int stop : {'r', 't', ' '})
    {
        release('r');
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->GetShowRecording(); }, EffectWaitMs))
            << static_cast<char>(stop);
        EXPECT_TRUE(app->GetCameraPath().IsRecording());
        EmbeddedArvelle::Pump(300);
        release(stop);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !app->GetShowRecording(); }, EffectWaitMs))
            << static_cast<char>(stop);
        EXPECT_FALSE(app->GetCameraPath().IsRecording());
        EXPECT_TRUE(app->HasPath()) << static_cast<char>(stop);
    }
    // Recording and clearing the path each mark the planet changed; with
    // the path gone again it is what it was, and the tests after this one
    // start from an unchanged planet.
    app->ClearPath();
    globalCore->SetModified(wasModified);
}
