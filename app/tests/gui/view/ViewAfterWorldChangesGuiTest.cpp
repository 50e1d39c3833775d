// The 3-D view in the running program draws the world as it is after every
// change, without the camera moving: new heights that lift the camera, a
// radius undone and redone with the real keys, the whole planet from far
// out; and the selected object's handles stay on the edit screen.
#include <cmath>
#include <cstdlib>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "EditModeTest.h"
#include "PlanetViewSettle.h"
#include "ViewBackBuffer.h"
#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Object.h"
#include "VornCore/Primitive.h"
#include "VornTesting/EffectWait.h"

namespace
{
struct ViewFrame
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb; // rows bottom up

    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

class ViewAfterWorldChanges : public EditModeTest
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
        savedEye = camera->Position();
        savedRotation = camera->GetRotation();
        planet = globalCore->PlanetObject();
        ASSERT_NE(planet, nullptr);
        ctx = globalCore->BaseFunContext();
    }

    void TearDown() override
    {
        if (sphere != nullptr && hq != nullptr)
            hq->DeleteObject(sphere);
        GlobalAppState.selectedObject = GlobalAppState.currentObject = nullptr;
        camera->SetPosition(savedEye, ctx);
        camera->SetRotation(savedRotation);
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
        EditModeTest::TearDown();
    }

    // At the eye, looking 45 degrees down towards the north.
    void LookDownFrom(const Vec3d& eye)
    {
        const Vec3d up = eye / eye.Length();
        Vec3d level = Vec3d(0.0, 0.0, 1.0) - up * up.z;
        level = level / level.Length();
        const Vec3d direction = (level - up) / std::sqrt(2.0);
        camera->SetPosition(eye, ctx);
        camera->SetOrientation(direction, (level + up) / std::sqrt(2.0), ctx);
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
    }

    // The frame the view draws once the program's idle steps had their
    // turn and the planet's mesh has every patch it wants.
    ViewFrame Settled()
    {
        EmbeddedArvelle::Pump(300);
        SettlePlanetView(*view, camera);
        return Drawn();
    }

    ViewFrame Drawn()
    {
        view->MakeCurrent();
        view->RedrawNodes();
        return BackBuffer();
    }

    // What the view's own paint put in the back buffer it showed.
    ViewFrame Shown()
    {
        view->Paint();
        view->MakeCurrent();
        return BackBuffer();
    }

    ViewFrame BackBuffer() const
    {
        ViewFrame f;
        f.width = view->GetClientSize().x;
        f.height = view->GetClientSize().y;
        f.rgb = ViewBackBuffer(*view);
        return f;
    }

    // The same view drawn from a mesh built afresh for the world as it is.
    ViewFrame Afresh()
    {
        planet->InvalidateMesh();
        return Settled();
    }

    // The standard deviation of the lower half's brightness: the ground's
    // pattern, nothing for one flat colour.
    static double LowerDeviation(const ViewFrame& f)
    {
        double sum = 0.0, sum2 = 0.0;
        int n = 0;
        for (int y = 0; y < f.height / 2; ++y)
            for (int x = 0; x < f.width; ++x)
            {
                const unsigned char* p = f.At(x, y);
                const double v = p[0] + p[1] + p[2];
                sum += v;
                sum2 += v * v;
                ++n;
            }
        const double mean = sum / n;
        return std::sqrt(std::max(sum2 / n - mean * mean, 0.0));
    }

    static double MeanDifference(const ViewFrame& a, const ViewFrame& b) { return MeanPictureDifference(a.rgb, b.rgb); }

    // Pixels of land: green leads red and blue.
    static int LandPixels(const ViewFrame& f)
    {
        int n = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
            {
                const unsigned char* p = f.At(x, y);
                n += p[1] > p[0] + 8 && p[1] > p[2] + 8;
            }
        return n;
    }

    // Pixels in the colour of the X handle.
    static int XHandlePixels(const ViewFrame& f)
    {
        int n = 0;
        for (std::size_t k = 0; k + 2 < f.rgb.size(); k += 3)
            n += f.rgb[k] == 200 && f.rgb[k + 1] == 80 && f.rgb[k + 2] == 80;
        return n;
    }

    Param* ResultScale(Function*& fractal) const
    {
        fractal = planet->GetParam(PlanetBody::HeightIndex)->GetFunction();
        if (fractal == nullptr)
            return nullptr;
        for (int i = 0; i < fractal->NumParams(); ++i)
            if (fractal->GetParam(i)->GetName() == "Result Scale")
                return fractal->GetParam(i);
        return nullptr;
    }

    // A change as a row of an editor submits it: one undo step, and the
    // object told.
    void Submit(ParamObj* owner, Param* param, double value)
    {
        globalCore->Exchange().ProcessMessage(value, param->GetDouble(ctx), owner, param, true);
        owner->UICall_Update(owner->FindParamFromPtr(param), ctx, -1);
    }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    PlanetBody* planet = nullptr;
    FunContext* ctx = nullptr;
    Plugged* sphere = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
};
} // namespace

TEST_F(ViewAfterWorldChanges, EveryChangeIsDrawnWithoutTheCameraMoving)
{
    // 200 m over the sea, where higher mountains rise above the eye.
    Vec3d where(1.0, -0.001, 0.01);
    where.Normalize();
    const double ground = std::max(globalCore->PlanetHeight(where * globalCore->PlanetRadius(), 1.0),
                                   globalCore->PlanetRadius() + globalCore->SeaLevel());
    const Vec3d start = where * (ground + 200.0);
    LookDownFrom(start);
    Settled();

    // Higher mountains lift the camera to just above the new ground; the
    // ground it saw from above is drawn from the new heights, under it too.
    Function* fractal = nullptr;
    Param* scale = ResultScale(fractal);
    ASSERT_NE(scale, nullptr);
    const double scaleBefore = scale->GetDouble(ctx);
    Submit(fractal, scale, scaleBefore * 1.2);
    const ViewFrame higher = Settled();
    EXPECT_GT(camera->Position().Length(), start.Length()) << "the camera was lifted";
    EXPECT_LT(MeanDifference(higher, Afresh()), 1.0) << "as a mesh built afresh draws it";
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(scale->GetDouble(ctx), scaleBefore);
    EXPECT_LT(MeanDifference(Settled(), Afresh()), 1.0) << "the undone heights";

    // A larger radius lifts the camera; undone, the camera is left far up
    // and the planet below it is drawn at once.
    Param* radius = planet->GetParam(PlanetBody::RadiusIndex);
    const double radiusBefore = radius->GetDouble(ctx);
    Submit(planet, radius, radiusBefore + 342860.0);
    Settled();
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(radius->GetDouble(ctx), radiusBefore);
    const ViewFrame undone = Settled();
    EXPECT_GT(LowerDeviation(undone), 10.0) << "the planet, not one flat colour";
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(radius->GetDouble(ctx), radiusBefore + 342860.0);
    EXPECT_LT(MeanDifference(Settled(), Afresh()), 1.0) << "the radius redone";
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));

    // The whole planet from 40 Mm shows its land, as from nearer.
    for (const double distance : {10e6, 40e6})
    {
        const Vec3d out = start / start.Length() * (globalCore->PlanetRadius() + distance);
        const Vec3d up = start / start.Length();
        Vec3d level = Vec3d(0.0, 0.0, 1.0) - up * up.z;
        camera->SetPosition(out, ctx);
        camera->SetOrientation(-up, level / level.Length(), ctx);
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
        EXPECT_GT(LandPixels(Settled()), 200) << "from " << distance / 1e6 << " Mm";
    }

    // The selected sphere's handles are drawn on the edit screen only.
    LookDownFrom(start);
    sphere = globalCore->Create(SpherePrimitive::ID);
    auto* placed = dynamic_cast<Object*>(sphere);
    ASSERT_NE(placed, nullptr);
    placed->SetTranslation(camera->ScreenPoint(Vec2d(0.5, 0.5), 400.0));
    Select(sphere);
    EXPECT_GT(XHandlePixels(Settled()), 20) << "the handles on the edit screen";
    ASSERT_TRUE(Type('t', wxMOD_CONTROL));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_BUI; }, EffectWaitMs));
    EXPECT_EQ(GlobalAppState.selectedObject, sphere) << "the selection stays";
    EXPECT_EQ(XHandlePixels(Settled()), 0) << "no handles in browse mode";
}

TEST_F(ViewAfterWorldChanges, GroundNearerThanAMetreIsDrawnUnderALowEye)
{
    // Steep mountains and the eye a metre over them: the ground closer than
    // a metre in front of the eye is drawn too, so no ray below the level
    // looks through it into the sky. Also where a larger radius brings
    // other ground, whose drawn triangles come nearer than half a metre.
    Function* fractal = nullptr;
    Param* scale = ResultScale(fractal);
    ASSERT_NE(scale, nullptr);
    const double scaleBefore = scale->GetDouble(ctx);
    Submit(fractal, scale, 8000.0);
    Param* radius = planet->GetParam(PlanetBody::RadiusIndex);
    const double radiusBefore = radius->GetDouble(ctx);
    struct Place
    {
        double radius, latitude, longitude; // arc minutes
    };
    for (const Place& place : {Place{radiusBefore, 34.0, 3.0}, Place{radiusBefore + 342856.0, 34.0168, 3.0096}})
    {
        if (radius->GetDouble(ctx) != place.radius)
            Submit(planet, radius, place.radius);
        const double arcMinute = 3.14159265358979 / (180.0 * 60.0);
        const double latitude = place.latitude * arcMinute;
        const double longitude = place.longitude * arcMinute;
        const Vec3d up(std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                       std::sin(latitude));
        camera->SetPosition(up * (globalCore->PlanetHeight(up * globalCore->PlanetRadius(), 1.0) + 1.0), ctx);
        const int width = view->GetClientSize().x;
        const int height = view->GetClientSize().y;
        for (const double pitch : {-10.0, -45.0, -90.0})
        {
            camera->SetOrientation(pitch / 90.0, 10.0 / 360.0);
            camera->Invalidate();
            globalCore->UpdateClipPlanes();
            Settled();
            // Where nothing was drawn the depth stays cleared.
            std::vector<float> depth(static_cast<std::size_t>(width) * height);
            glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
            int below = 0;
            int empty = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                {
                    Vec3d origin, ray;
                    camera->ScreenRay(Vec2d((x + 0.5) / width, (y + 0.5) / height), origin, ray);
                    if (ray % up > -0.05)
                        continue;
                    ++below;
                    empty += depth[static_cast<std::size_t>(y) * width + x] >= 1.0f;
                }
            EXPECT_GT(below, width * height / 4) << "pitch " << pitch << " radius " << place.radius;
            EXPECT_EQ(empty, 0) << "ground missing under the level at pitch " << pitch << " radius " << place.radius;
        }
    }
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(radius->GetDouble(ctx), radiusBefore);
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(scale->GetDouble(ctx), scaleBefore);
}

TEST_F(ViewAfterWorldChanges, APauseShowsTheWorldAsItIsNow)
{
    // Every modal dialog pauses the view, which then shows the frame it
    // kept: that of this pause, never one kept by an earlier one.
    Vec3d where(1.0, -0.001, 0.01);
    where.Normalize();
    const double ground = std::max(globalCore->PlanetHeight(where * globalCore->PlanetRadius(), 1.0),
                                   globalCore->PlanetRadius() + globalCore->SeaLevel());
    LookDownFrom(where * (ground + 200.0));
    const ViewFrame earlier = Settled();
    app->BeginBusy();
    EXPECT_LT(MeanDifference(Shown(), earlier), 1.0) << "the paused view shows the world";
    app->EndBusy();

    // Looking up into the sky, drawn while the view runs.
    camera->SetOrientation(0.5, 0.0);
    camera->Invalidate();
    globalCore->UpdateClipPlanes();
    const ViewFrame now = Settled();
    ASSERT_GT(MeanDifference(now, earlier), 10.0) << "the two looks differ";
    EXPECT_LT(MeanDifference(Shown(), now), 1.0) << "the running view shows the world";

    app->BeginBusy();
    const ViewFrame paused = Shown();
    app->EndBusy();
    EXPECT_LT(MeanDifference(paused, now), 1.0) << "the paused view shows the world as it is now";
    EXPECT_GT(MeanDifference(paused, earlier), 10.0) << "not the frame the earlier pause kept";
}
