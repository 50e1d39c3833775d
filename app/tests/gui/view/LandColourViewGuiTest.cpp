// The 3-D view shows the land in its material's colours and follows an edit
// of a texture leaf behind them, and a new planet's land in its own.
#include <algorithm>
#include <cmath>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "ProgramTest.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/TextureLeaf.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/WxTestApp.h"
#include "VornUtil/Gradient.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

#include "PlanetViewSettle.h"

namespace
{
// The view's frame, read back (rows bottom up). A read while the window
// settles can come out black: it is read again until the sky shows.
std::vector<unsigned char> ReadFrame(MainGLWindow& view, int& width, int& height)
{
    std::vector<unsigned char> pixels;
    EmbeddedArvelle::PumpUntil(
        [&] {
            width = view.GetClientSize().x;
            height = view.GetClientSize().y;
            view.MakeCurrent();
            view.RedrawNodes();
            glFinish();
            pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadBuffer(GL_BACK);
            glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
            const unsigned char* sky = &pixels[(static_cast<std::size_t>(height - 1) * width + width / 2) * 3];
            return sky[0] + sky[1] + sky[2] > 0;
        },
        5000);
    return pixels;
}

// Turns every point of the first texture leaf's colour ramp red.
void ReddenTheFirstLeaf()
{
    ASSERT_GT(globalCore->TextureLeaves().Count(), 0);
    auto* leaf = dynamic_cast<MUITextureLeaf*>(globalCore->TextureLeaves().GetAt(0));
    ASSERT_NE(leaf, nullptr);
    ParamObj* output = leaf->GetOutputControl();
    ASSERT_NE(output, nullptr);
    Gradient* ramp = output->GetGradient(0);
    ASSERT_NE(ramp, nullptr);
    for (auto* point : ramp->GetSortedPoints())
        point->colour = Color(0.8, 0.1, 0.1);
    output->Update(-1, globalCore->BaseFunContext());
}

// Pixels of the frame's lower half (the ground) whose red leads green and blue.
int RedGround(MainGLWindow& view)
{
    int width = 0;
    int height = 0;
    const std::vector<unsigned char> pixels = ReadFrame(view, width, height);
    int n = 0;
    // Rows come bottom up.
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x)
        {
            const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
            n += p[0] > p[1] + 40 && p[0] > p[2] + 40;
        }
    return n;
}

class LandColourView : public ProgramTest
{
protected:
    void SetUp() override
    {
        FailTestsOnWxAsserts();
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        view = app->GetMainWindow()->GetGLWindow();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return view->IsInitialised(); }, EffectWaitMs));
        camera = globalCore->GetCurrentCamera();
        savedEye = camera->Position();
        savedRotation = camera->GetRotation();
    }
    void TearDown() override
    {
        camera->SetPosition(savedEye, globalCore->BaseFunContext());
        camera->SetRotation(savedRotation);
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
        Settle();
    }

    // Looks down on grass a kilometre below, over the start point.
    void LookAtTheLand()
    {
        Vec3d where(1.0, -0.001, 0.01);
        where.Normalize();
        const double ground = std::max(globalCore->PlanetHeight(where * globalCore->PlanetRadius(), 1.0),
                                       globalCore->PlanetRadius() + globalCore->SeaLevel());
        camera->SetPosition(where * (ground + 1000.0), globalCore->BaseFunContext());
        camera->SetOrientation(Vec3d(0.0, 1.0, 0.0) - where * 0.6, where, globalCore->BaseFunContext());
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
    }
    // Draws until the planet's mesh has every patch it wants, of the latest
    // heights and colours.
    void Settle() { SettlePlanetView(*view, camera); }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    Vec3d savedEye;
    Quaternion savedRotation;
};
} // namespace

TEST_F(LandColourView, ATextureLeafTurnedRedReddensTheGroundAndTurnedBackRestoresIt)
{
    ASSERT_GT(globalCore->TextureLeaves().Count(), 0);
    auto* leaf = dynamic_cast<MUITextureLeaf*>(globalCore->TextureLeaves().GetAt(0));
    ASSERT_NE(leaf, nullptr);
    ParamObj* output = leaf->GetOutputControl();
    ASSERT_NE(output, nullptr);
    Gradient* ramp = output->GetGradient(0);
    ASSERT_NE(ramp, nullptr);
    ASSERT_GE(ramp->GetSortedPoints().size(), 2u);
    LookAtTheLand();
    Settle();
    const int before = RedGround(*view);

    std::vector<Color> saved;
    for (auto* point : ramp->GetSortedPoints())
    {
        saved.push_back(point->colour);
        point->colour = Color(0.8, 0.1, 0.1);
    }
    output->Update(-1, globalCore->BaseFunContext());
    Settle();
    const int red = RedGround(*view);
    const wxSize size = view->GetClientSize();
    EXPECT_GT(red, before + size.x * size.y / 8) << "the grass below shows the leaf's new colours";

    for (std::size_t k = 0; k < saved.size(); ++k)
        ramp->GetSortedPoints()[k]->colour = saved[k];
    output->Update(-1, globalCore->BaseFunContext());
    Settle();
    EXPECT_NEAR(RedGround(*view), before, size.x * size.y / 200) << "the ground is as it was";
}

TEST_F(LandColourView, ANewPlanetIsDrawnInItsOwnLandColoursNotTheOldFrame)
{
    LookAtTheLand();
    Settle();
    const int before = RedGround(*view);
    ReddenTheFirstLeaf();
    Settle();
    const wxSize size = view->GetClientSize();
    ASSERT_GT(RedGround(*view), before + size.x * size.y / 8);

    globalCore->SetModified(false);
    ASSERT_TRUE(app->NewPlanet());
    camera = globalCore->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    // The view keeps showing its last frame until the world is ready.
    EXPECT_TRUE(globalCore->IsWorldReady());
    LookAtTheLand();
    Settle();
    const long frames = view->FramesDrawn();
    view->Paint();
    EXPECT_GT(view->FramesDrawn(), frames) << "the new world is drawn, not the old frame copied";
    EXPECT_NEAR(RedGround(*view), before, size.x * size.y / 200) << "the default land, not the red one";

    // Back to the planet the program started with.
    globalCore->SetModified(false);
    ASSERT_TRUE(app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx"));
    app->SetPlanetFileName("");
    app->UpdateWindowTitle();
    globalCore->SetModified(false);
    camera = globalCore->GetCurrentCamera();
}
