// Creating objects by a click into the edit view with the real pointer: each
// kind lands upright with its position on the ground under the pointer,
// selected and with handles, lights and Scatterfall areas too; a light glows
// and is picked by a click, an area shows its outline; a scale handle dragged
// past zero shrinks that axis alone, without mirroring the object.
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>
#include <wx/time.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "EditViewPointer.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Light.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornTesting/EffectWait.h"

namespace
{
Vec3d UnitDirection(const Vec3d& v) { return v / v.Length(); }

double Determinant(const Matrix& m)
{
    const Vec3d a(m.m[0][0], m.m[0][1], m.m[0][2]);
    const Vec3d b(m.m[1][0], m.m[1][1], m.m[1][2]);
    const Vec3d c(m.m[2][0], m.m[2][1], m.m[2][2]);
    return a % (b ^ c);
}

class Placing : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        camera = globalCore->GetCurrentCamera();
        pointer = std::make_unique<EditViewPointer>(view, camera);
        savedEye = camera->Position();
        savedRotation = camera->GetRotation();
        main->GetFrame()->Raise();
        app->SetTransformTool(0);
        app->SetTransformSpace(0);
        // Over the north pole, 2 km up, looking 45 degrees down.
        const Vec3d pole(0.0, 0.0, 1.0);
        const double ground = globalCore->PlanetObject()->GroundHeight(pole * globalCore->PlanetRadius(), 1.0);
        camera->SetPosition(pole * (globalCore->PlanetRadius() + ground + 2000.0), nullptr);
        const double c = std::sqrt(0.5);
        camera->SetOrientation(Vec3d(0.0, c, -c), Vec3d(0.0, c, c), nullptr);
        // The clip planes follow the new height, as after any move: a click
        // places no farther than they reach, and an earlier test may have
        // left them set for a camera a metre above the ground.
        globalCore->UpdateClipPlanes();
        main->SetNavMode(2);
        ASSERT_TRUE(CameraAtRest());
    }

    void TearDown() override
    {
        if (wxWindow::GetCapture() != nullptr)
            wxUIActionSimulator().MouseUp();
        app->SetTransformTool(0);
        if (hq != nullptr && created != nullptr)
            hq->DeleteObject(created);
        GlobalAppState.selectedObject = GlobalAppState.currentObject = nullptr;
        camera->SetPosition(savedEye, nullptr);
        camera->SetRotation(savedRotation);
        globalCore->UpdateClipPlanes();
        EditModeTest::TearDown();
    }

    static void TearDownTestSuite()
    {
        VornApp* running = GetVornApp();
        MainWindow* window = running != nullptr ? running->GetMainWindow() : nullptr;
        if (window != nullptr && window->GetMode() != AM_BUI)
        {
            window->PostCommand(CMD_BROWSE_MODE);
            EmbeddedArvelle::PumpUntil([window] { return window->GetMode() == AM_BUI; }, 5000);
        }
    }

    // Creates a kind by a press and release at one pixel; the point of the
    // ground under it in ground.
    Object* CreateAt(unsigned id, const wxPoint& pixel, Vec3d& ground)
    {
        EXPECT_TRUE(globalCore->PlanetObject()->RayTest(*camera, pointer->Normalised(pixel), ground));
        hq->StartCreate(id);
        created = GlobalAppState.pendingObject;
        if (created == nullptr)
            return nullptr;
        PressAt(pixel);
        Release();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([] { return GlobalAppState.pendingCreation == 0; },
                                               EffectWaitMs)) << "the press and release did not place the object";
        return dynamic_cast<Object*>(created);
    }

    void Deselect()
    {
        GlobalAppState.selectedObject = GlobalAppState.currentObject = nullptr;
        hq->SelectionChanged();
    }

    // Past the double-click time of the last click, so the next press is
    // a press of its own.
    static void AfterClickTime()
    {
        const wxLongLong until = wxGetLocalTimeMillis() + 600;
        EmbeddedArvelle::PumpUntil([until] { return wxGetLocalTimeMillis() >= until; }, 2000);
    }

    bool HandlesOn(const Object& object)
    {
        const long before = view->FramesDrawn();
        view->Refresh(false);
        return EmbeddedArvelle::PumpUntil(
            [&] { return view->FramesDrawn() > before && (view->HandleCentre() - object.WorldPosition()).Length() < 1e-6; },
            EffectWaitMs);
    }

    wxPoint Pixel(const Vec3d& p) const { return pointer->Pixel(p); }
    wxPoint ScreenAt(const wxPoint& pixel) const { return pointer->ScreenAt(pixel); }
    bool CameraAtRest() const { return pointer->CameraAtRest(); }
    void PressAt(const wxPoint& pixel) const { pointer->PressAt(pixel); }
    void Release() const { pointer->Release(); }
    EditViewPointer::Rgb DrawnAt(const wxPoint& pixel) const { return pointer->DrawnAt(pixel); }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    std::unique_ptr<EditViewPointer> pointer;
    Plugged* created = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
};
} // namespace

TEST_F(Placing, EveryKindLandsUprightOnTheGroundUnderTheClickSelectedAndWithHandles)
{
    const unsigned kinds[] = {BoxPrimitive::ID,      TorusPrimitive::ID,   MarkerPrimitive::ID, HeightMapPrimitive::ID,
                              SquareScatterfall::ID, RiverScatterfall::ID, PointLightID,        SpotLightID};
    const wxSize size = view->GetClientSize();
    int step = 0;
    for (unsigned id : kinds)
    {
        // A new spot each time: two quick clicks in one place are a double click.
        const wxPoint pixel(size.x / 4 + step++ * size.x / 16, size.y * 3 / 4);
        Vec3d ground;
        Object* object = CreateAt(id, pixel, ground);
        ASSERT_NE(object, nullptr) << std::hex << id;
        EXPECT_EQ(GlobalAppState.pendingCreation, 0);
        EXPECT_EQ(GlobalAppState.selectedObject, created) << std::hex << id;
        EXPECT_LT((object->WorldPosition() - ground).Length(), 1e-6 * ground.Length()) << std::hex << id;
        EXPECT_GT(UnitDirection(object->transform.Up()) % UnitDirection(ground), 0.999999) << std::hex << id;
        EXPECT_TRUE(HandlesOn(*object)) << std::hex << id;
        hq->DeleteObject(created);
        created = nullptr;
    }
}

TEST_F(Placing, AClickWhereNothingIsHitPlacesAtTheDefaultDepth)
{
    // Looking level: the top of the view is sky.
    camera->SetOrientation(Vec3d(0.0, 1.0, 0.0), Vec3d(0.0, 0.0, 1.0), nullptr);
    camera->Invalidate();
    ASSERT_TRUE(CameraAtRest());
    const wxPoint pixel(view->GetClientSize().x / 2, 2);
    Vec3d nothing;
    ASSERT_FALSE(globalCore->PlanetObject()->RayTest(*camera, pointer->Normalised(pixel), nothing));
    hq->StartCreate(ConePrimitive::ID);
    created = GlobalAppState.pendingObject;
    PressAt(pixel);
    Release();
    auto* cone = dynamic_cast<Object*>(created);
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(GlobalAppState.selectedObject, created);
    EXPECT_NEAR((cone->WorldPosition() - camera->Position()).Length(), 0.03 * camera->farClip + 0.97 * camera->nearClip,
                1e-6 * camera->farClip);
    EXPECT_TRUE(std::isfinite(cone->inverse.m[0][0]));
}

TEST_F(Placing, AClickOnAPlacedLightSelectsIt)
{
    const wxSize size = view->GetClientSize();
    const wxPoint pixel(size.x / 3, size.y * 3 / 4);
    Vec3d ground;
    Object* light = CreateAt(PointLightID, pixel, ground);
    ASSERT_NE(light, nullptr);
    // Up a little, so the ball, not the ground, is under the pointer.
    light->SetTranslation(light->Centre() + UnitDirection(ground) * light->transform.Up().Length());
    Deselect();
    // A white light glows white.
    const EditViewPointer::Rgb glow = DrawnAt(Pixel(light->Centre()));
    EXPECT_GT(std::min({glow.r, glow.g, glow.b}), 230);
    // The select tool: creating went back to walking.
    main->SetNavMode(2);
    AfterClickTime();
    realpointer::ClickAt(ScreenAt(Pixel(light->Centre())));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return GlobalAppState.selectedObject == created; }, EffectWaitMs));
}

TEST_F(Placing, APrimitiveIsDrawnInItsColour)
{
    const wxSize size = view->GetClientSize();
    Vec3d ground;
    Object* box = CreateAt(BoxPrimitive::ID, wxPoint(size.x / 2, size.y * 3 / 4), ground);
    ASSERT_NE(box, nullptr);
    Deselect();
    const wxPoint middle = Pixel(box->WorldPosition());
    const EditViewPointer::Rgb before = DrawnAt(middle);
    box->GetParam(0)->Set(Color(1.0, 0.0, 0.0), globalCore->BaseFunContext());
    const EditViewPointer::Rgb red = DrawnAt(middle);
    EXPECT_GT(red.r, 40);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.b, 0);
    EXPECT_GT(before.g, 0) << "grey before";
}

TEST_F(Placing, AScatterfallAreaIsOutlinedOnTheGround)
{
    const wxSize size = view->GetClientSize();
    Vec3d ground;
    Object* square = CreateAt(SquareScatterfall::ID, wxPoint(size.x / 2, size.y * 3 / 4), ground);
    ASSERT_NE(square, nullptr);
    Deselect();
    // The middle of an edge, and the middle of the area, which stays ground.
    const EditViewPointer::Rgb edge = DrawnAt(Pixel(Vec3d(1.0, 0.0, 0.0) * square->transform));
    const EditViewPointer::Rgb inside = DrawnAt(Pixel(Vec3d(0.5, 0.0, 0.0) * square->transform));
    EXPECT_TRUE(edge.r == 240 && edge.g == 200 && edge.b == 60) << edge.r << " " << edge.g << " " << edge.b;
    EXPECT_FALSE(inside.r == 240 && inside.g == 200 && inside.b == 60);
}

TEST_F(Placing, AnAxisScaleDraggedPastZeroShrinksThatAxisAloneWithoutMirroring)
{
    const wxSize size = view->GetClientSize();
    for (int axis : {0, 1})
    {
        Vec3d ground;
        Object* box = CreateAt(BoxPrimitive::ID, wxPoint(size.x * (2 + axis) / 4, size.y * 3 / 4), ground);
        ASSERT_NE(box, nullptr);
        main->SetNavMode(2);
        app->SetTransformTool(3);
        // Handles along the box's own axes.
        app->SetTransformSpace(2);
        ASSERT_TRUE(HandlesOn(*box));
        const Matrix start = box->transform;
        const wxPoint tip = Pixel(view->HandleCentre() + view->HandleOffset(axis));
        AfterClickTime();
        PressAt(tip);
        ASSERT_EQ(view->PickedHandle(), axis);
        // Half a view width to the left: 1 - 2.5 * 0.5 would be a factor of -0.25.
        realpointer::PointerTo(ScreenAt(tip - wxPoint(size.x / 2, 0)));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] { return std::fabs(Determinant(box->transform)) < 1e-6 * std::fabs(Determinant(start)); },
            EffectWaitMs));
        Release();
        EXPECT_GT(Determinant(box->transform), 0.0) << "mirrored on axis " << axis;
        for (int r = 0; r < 3; ++r)
        {
            const double was = Vec3d(start.m[r][0], start.m[r][1], start.m[r][2]).Length();
            const double now = Vec3d(box->transform.m[r][0], box->transform.m[r][1], box->transform.m[r][2]).Length();
            EXPECT_NEAR(now, r == axis ? 1e-10 * was : was, 1e-9 * was) << "axis " << axis << " row " << r;
        }
        app->SetTransformTool(0);
        hq->DeleteObject(created);
        created = nullptr;
    }
}
