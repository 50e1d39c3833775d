// The edit-mode 3-D view in the running program under Xvfb, worked with the
// real pointer: clicks pick objects and never the ground, the transform
// handles are drawn in their colours and taken within five pixels, and drags
// on them turn, move and scale the selected object; a press on the sun grabs
// it and a drag turns it across the sky.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "EditViewPointer.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornCore/Satellite.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TList.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornTesting/MatrixCompare.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornListBox.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornMUICameraEdit.h"
#include "edit/editors/VornMUIMoonEdit.h"
#include "edit/editors/VornMUIWaterEdit.h"
#include "edit/panels/VornMUICreatePanel.h"

namespace
{
constexpr double Pi = 3.141592653589793;
// The sphere's distance from the eye: beyond the near clip plane, which
// navigation puts at half the eye's 2 km height, and before the ground.
constexpr double Distance = 1500.0;
constexpr double Radius = Distance / 20.0;
// The handles reach a tenth of the distance.
constexpr double Reach = Distance / 10.0;

Matrix Identity()
{
    Matrix m;
    m.SetIdentity();
    return m;
}

Vec3d Unit(const Vec3d& v) { return v / v.Length(); }

using Rgb = EditViewPointer::Rgb;

class EditView : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        ASSERT_NE(view, nullptr);
        camera = globalCore->GetCurrentCamera();
        pointer.emplace(view, camera);
        savedEye = camera->Position();
        savedRotation = camera->GetRotation();
        main->GetFrame()->Raise();
        main->SetNavMode(2);
        savedTool = app->SetTransformTool(0);
        savedSpace = app->SetTransformSpace(0);
        LookNorthAndDown();
        ASSERT_TRUE(pointer->CameraAtRest());
        sphere = dynamic_cast<SpherePrimitive*>(globalCore->Create(SpherePrimitive::ID));
        ASSERT_NE(sphere, nullptr);
        PlaceSphere(Vec2d(0.5, 0.5));
        EmbeddedArvelle::Pump(50);
        ASSERT_LT(camera->nearClip, Distance - Reach) << "the sphere and its handles are in view";
    }

    void TearDown() override
    {
        if (wxWindow::GetCapture() != nullptr)
            wxUIActionSimulator().MouseUp();
        // The tests after these find the tool and space as they were.
        app->SetTransformTool(savedTool);
        app->SetTransformSpace(savedSpace);
        if (hq != nullptr && sphere != nullptr)
            hq->DeleteObject(sphere);
        GlobalAppState.selectedObject = GlobalAppState.currentObject = nullptr;
        GlobalAppState.grabbedFarObject = nullptr;
        if (camera != nullptr)
        {
            camera->SetPosition(savedEye, nullptr);
            camera->SetRotation(savedRotation);
            camera->Invalidate();
        }
        EditModeTest::TearDown();
    }

    // The suites after this one start from browse mode.
    static void TearDownTestSuite()
    {
        VornApp* running = GetVornApp();
        MainWindow* window = running != nullptr ? running->GetMainWindow() : nullptr;
        if (window == nullptr || window->GetMode() == AM_BUI)
            return;
        window->PostCommand(CMD_BROWSE_MODE);
        EmbeddedArvelle::PumpUntil([window] { return window->GetMode() == AM_BUI; }, 5000);
    }

    // Over the north pole, 2 km above the ground, looking 45 degrees down
    // with world x to the right, so the handles spread across the view.
    void LookNorthAndDown()
    {
        const Vec3d pole(0.0, 0.0, 1.0);
        const double ground = globalCore->PlanetObject()->GroundHeight(pole * globalCore->PlanetRadius(), 1.0);
        camera->SetPosition(pole * (globalCore->PlanetRadius() + ground + 2000.0), nullptr);
        const double c = std::sqrt(0.5);
        camera->SetOrientation(Vec3d(0.0, c, -c), Vec3d(0.0, c, c), nullptr);
        camera->Invalidate();
    }


    // The sphere at its distance from the eye under a view point.
    void PlaceSphere(const Vec2d& s)
    {
        Matrix m;
        m.SetIdentity();
        for (int k = 0; k < 3; ++k)
            m.m[k][k] = Radius;
        sphere->SetPlacement(m);
        sphere->SetTranslation(camera->ScreenPoint(s, Distance));
    }

    void ClickAt(const wxPoint& pixel) { realpointer::ClickAt(pointer->ScreenAt(pixel)); }

    // The handles of the selected sphere once a new frame has drawn them.
    bool HandlesDrawn()
    {
        const long before = view->FramesDrawn();
        view->Refresh(false);
        return EmbeddedArvelle::PumpUntil(
            [this, before] {
                return view->FramesDrawn() > before &&
                       (view->HandleCentre() - sphere->WorldPosition()).Length() < 1e-6;
            },
            EffectWaitMs);
    }

    wxPoint Tip(int axis) const { return pointer->Pixel(view->HandleCentre() + view->HandleOffset(axis)); }

    // Names the sphere "Boulder" and selects it for moving, then presses its
    // x handle with the real pointer and drags it out by more than half a
    // reach, in four moves, without letting go.
    void DragTheSpheresXHandle()
    {
        sphere->SetName("Boulder");
        Select(sphere);
        app->SetTransformTool(2);
        ASSERT_TRUE(HandlesDrawn());
        const Vec3d from = sphere->WorldPosition();
        pointer->PressAt(Tip(0));
        ASSERT_EQ(view->PickedHandle(), VornMUIGLCanvas::XHandle);
        for (int i = 1; i <= 4; ++i)
            realpointer::PointerTo(pointer->ScreenAt(pointer->Pixel(from + Vec3d((1.0 + i * 0.25) * Reach, 0.0, 0.0))));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return sphere->WorldPosition().x - from.x > Reach / 2.0; },
                                               EffectWaitMs));
    }

    // How many pixels of the 11 x 11 square about a pixel are drawn white.
    int WhiteAround(const wxPoint& pixel)
    {
        unsigned char rgb[11 * 11 * 3] = {};
        if (!view->MakeCurrent())
            return 0;
        view->RedrawNodes();
        glFinish();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(pixel.x - 5, view->GetClientSize().y - 1 - pixel.y - 5, 11, 11, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        int white = 0;
        for (int i = 0; i < 11 * 11; ++i)
            white += rgb[3 * i] == 255 && rgb[3 * i + 1] == 255 && rgb[3 * i + 2] == 255 ? 1 : 0;
        return white;
    }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    std::optional<EditViewPointer> pointer;
    SpherePrimitive* sphere = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
    int savedTool = 0;
    int savedSpace = 0;
};

void ExpectColour(const Rgb& seen, const Rgb& wanted, const char* what)
{
    EXPECT_NEAR(seen.r, wanted.r, 3) << what;
    EXPECT_NEAR(seen.g, wanted.g, 3) << what;
    EXPECT_NEAR(seen.b, wanted.b, 3) << what;
}
} // namespace

// A click on the sphere selects it; a click on the ground below selects
// nothing, however the sphere was selected before.
TEST_F(EditView, ClickSelectsThePrimitiveAndNeverTheGround)
{
    const wxSize size = view->GetClientSize();
    const wxPoint onGround(size.x / 2, size.y * 9 / 10);
    Vec3d hit;
    ASSERT_TRUE(globalCore->PlanetObject()->RayTest(*camera, Vec2d(0.5, 0.1), hit)) << "ground below the sphere";

    ClickAt(pointer->Pixel(sphere->WorldPosition()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return GlobalAppState.currentObject == sphere; }, EffectWaitMs));
    EXPECT_EQ(GlobalAppState.selectedObject, sphere);
    EXPECT_EQ(GlobalAppState.grabbedFarObject, nullptr);

    Select(nullptr);
    ClickAt(onGround);
    // The click selects nothing: there is no effect to wait for, only the click.
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    EXPECT_EQ(GlobalAppState.currentObject, nullptr);
}

// The handles are drawn in their colours: each tip a dot of its axis colour
// in a white ring, the centre a black dot; none without a selection.
TEST_F(EditView, HandlesAreDrawnInTheirColoursOnTheSelectedObjectOnly)
{
    const wxPoint tipX = pointer->Pixel(sphere->WorldPosition() + Vec3d(Reach, 0.0, 0.0));
    EXPECT_NE(pointer->DrawnAt(tipX).r, 200);
    Select(sphere);
    ASSERT_TRUE(HandlesDrawn());
    EXPECT_LT((view->HandleOffset(0) - Vec3d(Reach, 0.0, 0.0)).Length(), 1e-6) << "a tenth of the distance";
    ExpectColour(pointer->DrawnAt(Tip(0)), {200, 80, 80}, "x tip");
    ExpectColour(pointer->DrawnAt(Tip(1)), {80, 200, 80}, "y tip");
    ExpectColour(pointer->DrawnAt(Tip(2)), {80, 80, 200}, "z tip");
    const wxPoint centre = pointer->Pixel(view->HandleCentre());
    ExpectColour(pointer->DrawnAt(centre), {0, 0, 0}, "centre");
    for (const wxPoint& dot : {Tip(0), Tip(1), Tip(2), centre})
        EXPECT_GT(WhiteAround(dot), 4) << "a white ring around " << dot.x << "," << dot.y;
}

// In world space the handles keep to the world axes; in object space they
// follow the object's turn.
TEST_F(EditView, HandlesFollowTheTransformSpace)
{
    sphere->Rotate(Vec3d(0.0, 0.0, 1.0), Pi / 2.0, Identity(), Identity());
    Select(sphere);
    ASSERT_TRUE(HandlesDrawn());
    EXPECT_LT((view->HandleOffset(0) / Reach - Vec3d(1.0, 0.0, 0.0)).Length(), 1e-9);
    app->SetTransformSpace(2);
    view->Refresh(false);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [this] { return (view->HandleOffset(0) / Reach - Vec3d(0.0, 1.0, 0.0)).Length() < 1e-9; }, EffectWaitMs));
    EXPECT_LT((view->HandleOffset(1) / Reach - Vec3d(-1.0, 0.0, 0.0)).Length(), 1e-9);
}

// A press 4 pixels beside the x tip takes the x handle, 6 pixels beside it
// takes none and leaves the planet unmodified; the centre is a handle too.
TEST_F(EditView, HandleIsTakenWithinFivePixels)
{
    Select(sphere);
    app->SetTransformTool(1);
    ASSERT_TRUE(HandlesDrawn());
    globalCore->SetModified(false);
    struct Case
    {
        int dx;
        int handle;
    };
    for (const Case& c : {Case{4, VornMUIGLCanvas::XHandle}, Case{-4, VornMUIGLCanvas::XHandle},
                          Case{6, VornMUIGLCanvas::NoHandle}, Case{-6, VornMUIGLCanvas::NoHandle}})
    {
        pointer->PressAt(Tip(0) + wxPoint(c.dx, 0));
        EXPECT_EQ(view->PickedHandle(), c.handle) << c.dx;
        pointer->Release();
        EXPECT_EQ(globalCore->IsModified(), c.handle != VornMUIGLCanvas::NoHandle) << c.dx;
        globalCore->SetModified(false);
    }
    pointer->PressAt(pointer->Pixel(view->HandleCentre()));
    EXPECT_EQ(view->PickedHandle(), VornMUIGLCanvas::CentreHandle);
    pointer->Release();
}

// Rotating by a whole view width turns by 3.141 radians about the handle's
// axis; back at the press point the object is as it was.
TEST_F(EditView, RotateByAFullWidthTurnsByPiAndBackRestores)
{
    // Near the left edge, so a whole width to the right stays on the screen.
    PlaceSphere(Vec2d(0.05, 0.5));
    Select(sphere);
    app->SetTransformTool(1);
    ASSERT_TRUE(HandlesDrawn());
    const Matrix start = sphere->transform;
    const wxPoint press = Tip(0);
    const int width = view->GetClientSize().x;
    ASSERT_LT(pointer->ScreenAt(press).x + width, wxGetDisplaySize().x);

    pointer->PressAt(press);
    ASSERT_EQ(view->PickedHandle(), VornMUIGLCanvas::XHandle);
    realpointer::PointerTo(pointer->ScreenAt(press + wxPoint(width, 0)));
    // The turn about world x through the sphere's centre.
    Object expected;
    expected.SetPlacement(start);
    expected.Rotate(Vec3d(1.0, 0.0, 0.0), 3.141, Identity(), Identity());
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return LargestDifference(sphere->transform, expected.transform) < 1e-6; }, EffectWaitMs));
    realpointer::PointerTo(pointer->ScreenAt(press));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return LargestDifference(sphere->transform, start) < 1e-9; },
                                           EffectWaitMs));
    pointer->Release();
    EXPECT_LT(LargestDifference(sphere->transform, start), 1e-9);
}

// Moving 0.4 view widths to the left on the centre handle gives the smallest
// scale, 1e-10 on every axis, with an inverse that still holds.
TEST_F(EditView, ScaleLeftByFourTenthsGivesTheSmallestScale)
{
    PlaceSphere(Vec2d(0.7, 0.5));
    Select(sphere);
    app->SetTransformTool(3);
    ASSERT_TRUE(HandlesDrawn());
    const wxPoint press = pointer->Pixel(view->HandleCentre());
    const int width = view->GetClientSize().x;
    pointer->PressAt(press);
    ASSERT_EQ(view->PickedHandle(), VornMUIGLCanvas::CentreHandle);
    realpointer::PointerTo(pointer->ScreenAt(press - wxPoint(static_cast<int>(std::lround(0.4 * width)), 0)));
    const double smallest = Radius * 1e-10;
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return std::fabs(sphere->transform.m[0][0] - smallest) < smallest * 1e-9; }, EffectWaitMs));
    pointer->Release();
    // The sphere scaled by 1e-10, and an inverse to match.
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_NEAR(sphere->transform.m[k][k], smallest, smallest * 1e-9);
        EXPECT_NEAR(sphere->inverse.m[k][k], 1.0 / smallest, 1e-9 / smallest);
    }
}

// Dragging the translate tool along the x handle moves the sphere along x by
// the distance the pointer covers on that axis.
TEST_F(EditView, TranslateAlongTheXHandleFollowsThePointer)
{
    Select(sphere);
    app->SetTransformTool(2);
    ASSERT_TRUE(HandlesDrawn());
    const Vec3d start = sphere->WorldPosition();
    const wxPoint press = Tip(0);
    pointer->PressAt(press);
    ASSERT_EQ(view->PickedHandle(), VornMUIGLCanvas::XHandle);
    // To where the point one reach further along x shows.
    realpointer::PointerTo(pointer->ScreenAt(pointer->Pixel(start + Vec3d(2.0 * Reach, 0.0, 0.0))));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return std::fabs(sphere->WorldPosition().x - start.x - Reach) < Reach / 40.0; }, EffectWaitMs));
    pointer->Release();
    EXPECT_NEAR(sphere->WorldPosition().y, start.y, 1e-6);
    EXPECT_NEAR(sphere->WorldPosition().z, start.z, 1e-6);
}

// A handle drag is one undo step of the program's one list: Ctrl+Z in the
// view puts the sphere back where the press found it and leaves the change
// made before the drag (the planet's radius, in another editor) alone; the
// message line names what each undo and redo changed.
TEST_F(EditView, CtrlZAfterAHandleDragPutsTheObjectBackAndSaysSo)
{
    PlanetBody* planet = globalCore->PlanetObject();
    ASSERT_NE(planet, nullptr);
    Param* radius = planet->GetParam(PlanetBody::RadiusIndex);
    FunContext* ctx = globalCore->BaseFunContext();
    const double radiusBefore = radius->GetDouble(ctx);
    CentralExchange& exchange = globalCore->Exchange();
    exchange.ProcessMessage(radiusBefore + 1.0, radiusBefore, planet, radius, true);
    const std::size_t steps = exchange.UndoCount();

    const Matrix start = sphere->transform;
    ASSERT_NO_FATAL_FAILURE(DragTheSpheresXHandle());
    // The end of the drag marks the world changed.
    globalCore->SetModified(false);
    pointer->Release();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([] { return globalCore->IsModified(); }, EffectWaitMs));
    const Matrix moved = sphere->transform;
    EXPECT_EQ(exchange.UndoCount(), steps + 1) << "one step for the whole drag";

    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_TRUE(sphere->transform == start) << "the sphere is back where the press found it";
    EXPECT_EQ(radius->GetDouble(ctx), radiusBefore + 1.0) << "the change before the drag stays";
    EXPECT_EQ(hq->GetMessageText(), "Undo: Boulder Position");

    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_TRUE(sphere->transform == moved);
    EXPECT_EQ(hq->GetMessageText(), "Redo: Boulder Position");

    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(radius->GetDouble(ctx), radiusBefore);
    EXPECT_TRUE(sphere->transform == start);
    EXPECT_EQ(hq->GetMessageText(), "Undo: " + planet->Name() + " " + radius->GetName());
}

// A press on the sun selects and grabs it; dragging carries it with the
// pointer across the sky, to either side.
TEST_F(EditView, PressOnTheSunGrabsItAndADragTurnsIt)
{
    Sun* sun = nullptr;
    const TList<RenderObject*>& far = globalCore->FarObjects();
    for (int i = 0; i < far.Count() && sun == nullptr; ++i)
        sun = dynamic_cast<Sun*>(far.GetAt(i));
    ASSERT_NE(sun, nullptr);
    Param* direction = sun->GetParam(Sun::DirectionIndex);
    const Vec3d saved = direction->GetVec3d(nullptr);
    Vec3d eye, towards;
    camera->ScreenRay(Vec2d(0.5, 0.8), eye, towards);
    direction->Set(towards, nullptr);
    sun->Update(Sun::DirectionIndex, nullptr);
    auto sunPixel = [&] { return pointer->Pixel(eye + sun->Direction() * 1e6); };

    const wxPoint press = sunPixel();
    pointer->PressAt(press);
    EXPECT_EQ(GlobalAppState.grabbedFarObject, sun);
    EXPECT_EQ(GlobalAppState.currentObject, sun);
    for (int dx : {-150, 100})
    {
        const wxPoint to = press + wxPoint(dx, 0);
        realpointer::PointerTo(pointer->ScreenAt(to));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::abs(sunPixel().x - to.x) <= 2; }, EffectWaitMs)) << dx;
        EXPECT_NEAR(sunPixel().y, to.y, 2) << dx;
    }
    pointer->Release();
    direction->Set(saved, nullptr);
    sun->Update(Sun::DirectionIndex, nullptr);
}

// Creating an object with the pointer: the press puts it on the ground under
// the pointer, moves carry it at that depth and the release finishes the
// creation and selects it.
TEST_F(EditView, PendingObjectIsPlacedOnTheGroundAndFollowsThePointer)
{
    const wxSize size = view->GetClientSize();
    const wxPoint press(size.x / 2, size.y * 9 / 10);
    const Vec2d s(static_cast<double>(press.x) / size.x, 1.0 - static_cast<double>(press.y) / size.y);
    Vec3d ground;
    ASSERT_TRUE(globalCore->PlanetObject()->RayTest(*camera, s, ground));
    // Ground beyond the default depth (the clip planes an earlier test left
    // may make it short) gives way to the point at that depth.
    const double defaultDepth = 0.03 * camera->farClip + 0.97 * camera->nearClip;
    const double groundDepth = (ground - camera->Position()).Length();
    const Vec3d expected = groundDepth < defaultDepth ? ground : camera->ScreenPoint(s, defaultDepth);
    hq->StartCreate(SpherePrimitive::ID);
    auto* created = dynamic_cast<SpherePrimitive*>(GlobalAppState.pendingObject);
    ASSERT_NE(created, nullptr);

    pointer->PressAt(press);
    EXPECT_TRUE(view->IsPlacingObject());
    EXPECT_LT((created->WorldPosition() - expected).Length(), 1.0);
    EXPECT_NEAR(view->GetPendingDepth(), std::min(groundDepth, defaultDepth), 1.0);
    // Upright on the planet: its up axis points away from the centre.
    EXPECT_GT(Unit(created->transform.Up()) % Unit(expected), 0.999999);

    const wxPoint to = press + wxPoint(60, -20);
    realpointer::PointerTo(pointer->ScreenAt(to));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return pointer->Pixel(created->WorldPosition()) == to; },
                                           EffectWaitMs));
    pointer->Release();
    EXPECT_EQ(GlobalAppState.pendingCreation, 0);
    EXPECT_EQ(GlobalAppState.selectedObject, created);
    EXPECT_EQ(GlobalAppState.currentObject, created);
    EXPECT_FALSE(view->IsPlacingObject());
    EXPECT_EQ(pointer->Pixel(created->WorldPosition()), to);
    EXPECT_NEAR((created->WorldPosition() - camera->Position()).Length(), view->GetPendingDepth(), 1e-6);
    hq->DeleteObject(created);
}

// Making and deleting an object are steps of the program's one undo list.
// Ctrl+Z after a creation takes the object out (nothing stays selected) and
// Ctrl+Y brings it back; Ctrl+Z after a Delete brings it back as it was; the
// message line names each step. The creation still finds the object its
// deletion brought back, and no step outlives the object it is about.
TEST_F(EditView, CtrlZAndCtrlYTakeBackCreationsAndDeletions)
{
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    CentralExchange& exchange = globalCore->Exchange();
    const std::size_t steps = exchange.UndoCount();
    FunContext* ctx = globalCore->BaseFunContext();
    VornRadioButton* button = hq->GetCreatePanel()->GetCreateButton(SpherePrimitive::ID);
    ASSERT_NE(button, nullptr);
    main->GetFrame()->Raise();
    realpointer::ClickAt(realpointer::ScreenCentre(button));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [] { return GlobalAppState.pendingCreation != 0 && GlobalAppState.pendingObject != nullptr; }, EffectWaitMs));
    auto* made = dynamic_cast<SpherePrimitive*>(GlobalAppState.pendingObject);
    ASSERT_NE(made, nullptr);
    const wxSize size = view->GetClientSize();
    pointer->PressAt(wxPoint(size.x / 3, size.y * 9 / 10));
    pointer->Release();
    ASSERT_EQ(GlobalAppState.pendingCreation, 0);
    ASSERT_EQ(GlobalAppState.selectedObject, made);
    EXPECT_EQ(exchange.UndoCount(), steps + 1) << "one step for the creation";
    made->SetName("Cairn");
    const Color colour(0.9, 0.2, 0.1);
    made->GetParam(0)->Set(colour, ctx);
    made->Update(0, ctx);
    const Matrix placed = made->transform;

    const auto cairn = [] {
        const TList<Plugged*>& world = globalCore->WorldObjects();
        for (int i = 0; i < world.Count(); ++i)
            if (world.GetAt(i)->ObjectID() == SpherePrimitive::ID && world.GetAt(i)->Name() == "Cairn")
                return dynamic_cast<SpherePrimitive*>(world.GetAt(i));
        return static_cast<SpherePrimitive*>(nullptr);
    };
    const auto asItWas = [&](const SpherePrimitive* back) {
        ASSERT_NE(back, nullptr) << "the object is back";
        EXPECT_TRUE(back->transform == placed) << "in its place";
        const Color got = back->GetParam(0)->GetColor(ctx);
        EXPECT_EQ(Vec3d(got.r, got.g, got.b), Vec3d(colour.r, colour.g, colour.b)) << "with its values";
    };

    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_FALSE(InWorld(made));
    EXPECT_EQ(cairn(), nullptr);
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    EXPECT_EQ(GlobalAppState.currentObject, nullptr);
    EXPECT_EQ(hq->GetMessageText(), "Undo: Cairn creation");
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Redo: Cairn creation");
    SpherePrimitive* back = cairn();
    asItWas(back);

    // A material of the world's own goes on without the object, and comes
    // back to it: not a copy of it.
    auto* stone = dynamic_cast<Material*>(globalCore->Create(StandardMaterial::ID));
    ASSERT_NE(stone, nullptr);
    RenderObject::SetMaterial(back, stone);
    const int objects = globalCore->WorldObjects().Count();
    Select(back);
    ui.QueueButton(0);
    ASSERT_TRUE(Type(WXK_DELETE));
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(cairn(), nullptr);
    EXPECT_EQ(exchange.UndoCount(), steps + 2) << "one step for the deletion";
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Cairn deletion");
    asItWas(cairn());
    ASSERT_NE(cairn(), nullptr);
    EXPECT_EQ(cairn()->GetMaterial(), stone);
    EXPECT_EQ(globalCore->WorldObjects().Count(), objects) << "nothing else came with it";

    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Cairn creation");
    EXPECT_EQ(cairn(), nullptr);
    EXPECT_EQ(exchange.UndoCount(), steps);
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Redo: Cairn deletion");
    EXPECT_EQ(cairn(), nullptr);
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    SpherePrimitive* last = cairn();
    asItWas(last);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetMaterial(), stone);
    EXPECT_EQ(globalCore->WorldObjects().Count(), objects);

    // Deleted without a step, the object takes its steps with it.
    ASSERT_EQ(hq->DeleteObject(last), 1);
    EXPECT_EQ(exchange.UndoCount(), steps);
    EXPECT_FALSE(exchange.CanRedo());
    globalCore->Delete(stone);
    hq->SetMessageText("");
}

// The editors' deletions are steps of the same list, one per command: the
// moon editor's Delete Moon with the moon's body and light, or without them
// (the moon comes back to the body and light that stayed, not to copies), the
// camera editor's delete and Delete Water. Ctrl+Z brings back everything the
// command took, as it was, Ctrl+Y takes it again, and the message line names
// what changed.
TEST_F(EditView, CtrlZAndCtrlYTakeBackTheEditorsDeletionsAsOneStepEach)
{
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    CentralExchange& exchange = globalCore->Exchange();
    const auto named = [](const std::string& name) {
        const TList<Plugged*>& world = globalCore->WorldObjects();
        for (int i = 0; i < world.Count(); ++i)
            if (world.GetAt(i)->Name() == name)
                return world.GetAt(i);
        return static_cast<Plugged*>(nullptr);
    };
    const auto close = [this](int editorId) {
        if (VornMUIBaseEditPanel* editor = hq->FindEditor(editorId))
            editor->OnCloseButton();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return hq->FindEditor(editorId) == nullptr; }, EffectWaitMs));
    };

    constexpr unsigned TorusId = 0x20011;
    const struct
    {
        const char* answer;
        int button;
        const char* deleted;
    } answers[] = {{"Yes", 0, "Luna, Crag, Lantern deletion"}, {"No", 1, "Luna deletion"}};
    for (const auto& a : answers)
    {
        SCOPED_TRACE(a.answer);
        auto* moon = dynamic_cast<Satellite*>(globalCore->Create(Moon::ID));
        Plugged* rock = globalCore->Create(TorusId);
        Plugged* lamp = globalCore->Create(TorusId);
        ASSERT_TRUE(moon != nullptr && rock != nullptr && lamp != nullptr);
        moon->SetName("Luna");
        rock->SetName("Crag");
        lamp->SetName("Lantern");
        ASSERT_NE(moon->SetSubPlug(0, rock), 0);
        ASSERT_NE(moon->SetSubPlug(1, lamp), 0);
        const double distance = moon->GetDistance();
        const int objects = globalCore->WorldObjects().Count();
        auto* moons = dynamic_cast<VornMUIMoonEdit*>(hq->OpenEditor(VornMUIHQ::MoonEditor, nullptr, 0, 0));
        ASSERT_NE(moons, nullptr);
        ASSERT_EQ(moons->GetEditObject(), moon);
        const std::size_t steps = exchange.UndoCount();
        ui.QueueButton(a.button);
        moons->OnMenuCommand(VornMUIMoonEdit::DeleteCommand);
        EXPECT_EQ(exchange.UndoCount(), steps + 1) << "one step for the command";
        EXPECT_EQ(named("Luna"), nullptr);

        for (int round = 0; round < 2; ++round)
        {
            ASSERT_TRUE(Type('z', wxMOD_CONTROL));
            EXPECT_EQ(hq->GetMessageText(), std::string("Undo: ") + a.deleted);
            auto* back = dynamic_cast<Satellite*>(named("Luna"));
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->GetDistance(), distance);
            EXPECT_EQ(back->GetSubPlug(0), named("Crag"));
            EXPECT_EQ(back->GetSubPlug(1), named("Lantern"));
            EXPECT_EQ(globalCore->WorldObjects().Count(), objects) << "nothing missing, nothing twice";
            EXPECT_EQ(moons->GetEditObject(), back) << "the editor shows the moon again";
            if (round == 1)
                break;
            ASSERT_TRUE(Type('y', wxMOD_CONTROL));
            EXPECT_EQ(hq->GetMessageText(), std::string("Redo: ") + a.deleted);
            EXPECT_EQ(named("Luna"), nullptr);
            EXPECT_EQ(named("Crag") == nullptr, a.button == 0);
            EXPECT_EQ(named("Lantern") == nullptr, a.button == 0);
        }
        close(VornMUIHQ::MoonEditor);
        for (const char* name : {"Luna", "Crag", "Lantern"})
            hq->DeleteObject(named(name));
    }

    // The camera editor deletes the camera it shows, the view going to the
    // next one; the camera comes back to both camera lists.
    auto* spare = dynamic_cast<Camera*>(globalCore->Create(Camera::ID));
    ASSERT_NE(spare, nullptr);
    spare->SetName("Spare");
    auto* cameras = dynamic_cast<VornMUICameraEdit*>(hq->OpenEditor(VornMUIHQ::CameraEditor, nullptr, 0, 0));
    ASSERT_NE(cameras, nullptr);
    cameras->SetEditObject(spare);
    ASSERT_EQ(globalCore->GetCurrentCamera(), spare);
    const auto listed = [cameras] {
        VornListBox* list = cameras->GetListBox();
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItemData(i) != nullptr && list->GetItemText(i) == "Spare")
                return true;
        return false;
    };
    cameras->OnMenuCommand(VornMUICameraEdit::DeleteCommand);
    EXPECT_EQ(named("Spare"), nullptr);
    EXPECT_FALSE(listed());
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Spare deletion");
    EXPECT_NE(dynamic_cast<Camera*>(named("Spare")), nullptr);
    EXPECT_TRUE(listed());
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(named("Spare"), nullptr);
    EXPECT_FALSE(listed());
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_TRUE(listed());
    cameras->SetEditObject(camera);
    EXPECT_EQ(globalCore->GetCurrentCamera(), camera);
    close(VornMUIHQ::CameraEditor);
    hq->DeleteObject(named("Spare"));

    // Delete Water: the ocean comes back as the world's ocean, at its
    // level, and the water editor shows it again.
    auto* water = dynamic_cast<VornMUIWaterEdit*>(hq->OpenEditor(VornMUIHQ::WaterEditor, nullptr, 0, 0));
    ASSERT_NE(water, nullptr);
    const bool hadOcean = globalCore->OceanObject() != nullptr;
    if (!hadOcean)
        water->OnMenuCommand(VornMUIWaterEdit::NewCommand);
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    const std::string ocean = globalCore->OceanObject()->Name();
    FunContext* ctx = globalCore->BaseFunContext();
    const double level = globalCore->OceanObject()->GetParam(0)->GetDouble(ctx);
    water->OnMenuCommand(VornMUIWaterEdit::DeleteCommand);
    EXPECT_EQ(globalCore->OceanObject(), nullptr);
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: " + ocean + " deletion");
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    EXPECT_EQ(globalCore->OceanObject()->GetParam(0)->GetDouble(ctx), level);
    ASSERT_NE(water->GetTree().GetBuilder(), nullptr);
    EXPECT_EQ(water->GetTree().GetBuilder()->GetParamObj(), globalCore->OceanObject());
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(globalCore->OceanObject(), nullptr);
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_NE(globalCore->OceanObject(), nullptr);
    if (!hadOcean)
        water->OnMenuCommand(VornMUIWaterEdit::DeleteCommand);
    close(VornMUIHQ::WaterEditor);
    hq->SetMessageText("");
}

// Steps made on an object before its deletion stay: once Ctrl+Z has brought
// the object back, the next Ctrl+Z takes back the value change and the one
// after the handle drag, on the object brought back; Ctrl+Y makes them again.
TEST_F(EditView, StepsMadeBeforeADeletionApplyToTheObjectItBringsBack)
{
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    CentralExchange& exchange = globalCore->Exchange();
    FunContext* ctx = globalCore->BaseFunContext();
    const std::size_t steps = exchange.UndoCount();
    const Matrix start = sphere->transform;
    ASSERT_NO_FATAL_FAILURE(DragTheSpheresXHandle());
    pointer->Release();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return exchange.UndoCount() == steps + 1; }, EffectWaitMs));
    const Matrix moved = sphere->transform;
    Param* colour = sphere->GetParam(0);
    const Color before = colour->GetColor(ctx);
    const Color after(0.1, 0.8, 0.3);
    exchange.ProcessMessage(after, before, sphere, colour, true);
    const std::string colourStep = "Boulder " + colour->GetName();

    ui.QueueButton(0);
    ASSERT_TRUE(Type(WXK_DELETE));
    ASSERT_FALSE(InWorld(sphere));
    sphere = nullptr;
    EXPECT_EQ(exchange.UndoCount(), steps + 3) << "the steps before the deletion stay";
    const auto boulder = [] {
        const TList<Plugged*>& world = globalCore->WorldObjects();
        for (int i = 0; i < world.Count(); ++i)
            if (world.GetAt(i)->Name() == "Boulder")
                return dynamic_cast<SpherePrimitive*>(world.GetAt(i));
        return static_cast<SpherePrimitive*>(nullptr);
    };
    const auto colourOf = [ctx](SpherePrimitive* s) {
        const Color c = s->GetParam(0)->GetColor(ctx);
        return Vec3d(c.r, c.g, c.b);
    };

    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Boulder deletion");
    sphere = boulder();
    ASSERT_NE(sphere, nullptr);
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: " + colourStep);
    EXPECT_EQ(colourOf(sphere), Vec3d(before.r, before.g, before.b));
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Boulder Position");
    EXPECT_TRUE(sphere->transform == start);
    EXPECT_EQ(exchange.UndoCount(), steps);

    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_TRUE(sphere->transform == moved);
    EXPECT_EQ(colourOf(sphere), Vec3d(after.r, after.g, after.b));
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Redo: Boulder deletion");
    EXPECT_EQ(boulder(), nullptr);
    sphere = nullptr;
    // Twice out and back: the ids hold across every return.
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    sphere = boulder();
    ASSERT_NE(sphere, nullptr);
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_TRUE(sphere->transform == start);

    // Deleted without a step, the object still takes its steps with it.
    ASSERT_EQ(hq->DeleteObject(sphere), 1);
    sphere = nullptr;
    EXPECT_EQ(exchange.UndoCount(), steps);
    EXPECT_FALSE(exchange.CanRedo());
    hq->SetMessageText("");
}

// While a marker waits to be placed, the message line tells the altitude of
// the ground under the pointer, and "Alt : ---" where there is none.
TEST_F(EditView, WaitingMarkerShowsTheGroundAltitudeUnderThePointer)
{
    struct Marker : RenderObject
    {
        OTYPE ObjectType() const override { return OT_MARKER; }
    } marker;
    // The marker is the test's: the edit mode must not delete it.
    struct Waiting
    {
        explicit Waiting(Plugged* object)
        {
            GlobalAppState.pendingObject = object;
            GlobalAppState.pendingCreation = 1;
        }
        ~Waiting()
        {
            GlobalAppState.pendingObject = nullptr;
            GlobalAppState.pendingCreation = 0;
        }
    } waiting(&marker);

    const wxSize size = view->GetClientSize();
    const wxPoint over(size.x / 2, size.y * 9 / 10);
    realpointer::PointerTo(pointer->ScreenAt(over));
    Vec3d ground;
    ASSERT_TRUE(globalCore->PlanetObject()->RayTest(
        *camera, Vec2d(static_cast<double>(over.x) / size.x, 1.0 - static_cast<double>(over.y) / size.y), ground));
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, "Alt : %f", ground.Length() - globalCore->PlanetRadius());
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return hq->GetMessageText() == wanted; }, EffectWaitMs))
        << hq->GetMessageText() << " for " << wanted;

    // Looking straight up there is no ground under the pointer.
    camera->SetOrientation(Unit(camera->Position()), Vec3d(0.0, 1.0, 0.0), nullptr);
    camera->Invalidate();
    realpointer::PointerTo(pointer->ScreenAt(wxPoint(size.x / 2, size.y / 2)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return hq->GetMessageText() == "Alt : ---"; }, EffectWaitMs))
        << hq->GetMessageText();
}

// With a transform tool chosen, a drag on the crop window's title bar is the
// tool's, and the crop window stays; without one, the same drag moves it.
TEST_F(EditView, CropWindowTakesPressesOnlyWithoutATransformTool)
{
    main->ShowCropWindow(true);
    view->Refresh(false);
    int x, y, w, h;
    ASSERT_TRUE(view->GetCropRect(x, y, w, h));
    const wxPoint bar(x + w / 2, y + 8);
    // The crop window takes presses where the view last drew it.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return view->GetCropWindow().Contains(bar.x, bar.y); }, EffectWaitMs));
    // Towards the view's middle, so a window a suite before left in a
    // corner can still move.
    const wxSize size = view->GetClientSize();
    const wxPoint step(bar.x < size.x / 2 ? 40 : -40, bar.y < size.y / 2 ? 30 : -30);
    auto dragBar = [&] {
        pointer->PressAt(bar);
        realpointer::PointerTo(pointer->ScreenAt(bar + step));
        pointer->Release();
    };
    struct Case
    {
        int tool;
        bool moves;
    };
    for (const Case& c : {Case{2, false}, Case{1, false}, Case{0, true}})
    {
        app->SetTransformTool(c.tool);
        dragBar();
        // A busy machine may deliver the drag's last motion after the release.
        if (c.moves)
            EmbeddedArvelle::PumpUntil(
                [&] {
                    int x1, y1, w1, h1;
                    return view->GetCropRect(x1, y1, w1, h1) && (x1 != x || y1 != y);
                },
                EffectWaitMs);
        int x2, y2, w2, h2;
        ASSERT_TRUE(view->GetCropRect(x2, y2, w2, h2));
        EXPECT_EQ(x2 != x || y2 != y, c.moves) << c.tool;
        EXPECT_EQ(w2, w);
    }
    view->SetCropRect(x, y, w, h);
    main->ShowCropWindow(false);
}
