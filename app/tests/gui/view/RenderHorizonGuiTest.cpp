// The renderer's picture against the 3-D view's, from the program's start
// camera at the view's size: in every column the horizon (the lowest row of
// sky) lies within 1 % of the image height in both.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "BrowseModeTest.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/GoOnRenderCallback.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Renderer.h"
#include "VornCore/SkyObject.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/WxTestApp.h"
#include "VornUtil/Bitmap.h"
#include "view/MainGLWindow.h"

namespace
{
const unsigned char* PixelOf(const Bitmap& image, int x, int y)
{
    return image.GetData() + (static_cast<std::size_t>(y) * image.GetWidth() + x) * 3;
}

// Summed over the channels, 0 .. 765.
constexpr double SkyTolerance = 15.0;

bool IsBlackRow(const Bitmap& image, int y)
{
    const unsigned char* row = PixelOf(image, 0, y);
    return std::all_of(row, row + static_cast<std::size_t>(image.GetWidth()) * 3, [](unsigned char c) { return c == 0; });
}

// Per column, the share of the height above the horizon in a render
// (bottom-up) whose space is magenta.
std::vector<double> SkyOfRender(const Bitmap& image)
{
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    std::vector<double> sky(w);
    for (int x = 0; x < w; ++x)
    {
        int y = h - 1;
        for (; y >= 0; --y)
        {
            const unsigned char* p = PixelOf(image, x, y);
            if (!(p[0] == 255 && p[1] == 0 && p[2] == 255))
                break;
        }
        sky[x] = static_cast<double>(h - 1 - y) / h;
    }
    return sky;
}

// The same for a grab of the view (top-down) between its black bands: a
// pixel is sky while its colour is the sky's in that direction, as the sky
// object gives it (the view interpolates it over a coarse grid, hence the
// tolerance).
std::vector<double> SkyOfView(const Bitmap& image, const Camera& camera)
{
    const int w = image.GetWidth();
    int top = 0;
    int bottom = image.GetHeight();
    while (top < bottom && IsBlackRow(image, top))
        ++top;
    while (bottom > top && IsBlackRow(image, bottom - 1))
        --bottom;
    const int h = std::max(bottom - top, 1);
    const SkyObject& skyObject = *globalCore->Sky();
    std::vector<double> sky(w);
    for (int x = 0; x < w; ++x)
    {
        int y = top;
        for (; y < bottom; ++y)
        {
            Vec3d eye, direction;
            camera.ScreenRay(Vec2d((x + 0.5) / w, 1.0 - (y - top + 0.5) / h), eye, direction);
            const Color expected = skyObject.SkyColour(direction, eye);
            const unsigned char* here = PixelOf(image, x, y);
            double distance = 0.0;
            for (int c = 0; c < 3; ++c)
                distance += std::abs(here[c] - std::clamp(expected[c], 0.0, 1.0) * 255.0);
            if (distance > SkyTolerance)
                break;
        }
        sky[x] = static_cast<double>(y - top) / h;
    }
    return sky;
}

class RenderHorizon : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        FailTestsOnWxAsserts();
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        ASSERT_NE(view, nullptr);
    }

    MainGLWindow* view = nullptr;
};
} // namespace

TEST_F(RenderHorizon, RenderedHorizonLiesWhereTheViewShowsIt)
{
    Camera* camera = globalCore->GetCurrentCamera();
    // The view's finest ground for this camera.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [camera] { return globalCore->PlanetObject()->UpdateForCamera(camera, globalCore->BaseFunContext()) != 0; },
        EffectWaitMs));
    const wxSize size = view->GetClientSize();
    ASSERT_EQ(camera->imageWidth, size.x);
    ASSERT_EQ(camera->imageHeight, size.y);

    // A square grab keeps the view's shape between black bands.
    Bitmap grab(size.x, size.x, 3, 0);
    ASSERT_TRUE(main->GrabView(&grab));
    const std::vector<double> viewSky = SkyOfView(grab, *camera);

    std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(globalCore->Registry().Create(Renderer::ID)));
    ASSERT_NE(renderer, nullptr);
    renderer->shadows = 0;
    renderer->useBackgroundColour = true;
    renderer->backgroundColour = Color(1.0, 0.0, 1.0);
    ASSERT_EQ(renderer->Prepare(&globalCore->SceneObjects(), camera, 0, 0), 1);
    Bitmap image(size.x, size.y, 3, 0);
    GoOnRenderCallback callback;
    ASSERT_EQ(renderer->Render(&image, &callback), 1);
    renderer->End();
    const std::vector<double> renderSky = SkyOfRender(image);

    double worst = 0.0;
    int worstColumn = 0;
    for (int x = 0; x < size.x; ++x)
        if (std::abs(viewSky[x] - renderSky[x]) > worst)
        {
            worst = std::abs(viewSky[x] - renderSky[x]);
            worstColumn = x;
        }
    EXPECT_GT(renderSky[size.x / 2], 0.05) << "sky shows";
    EXPECT_LT(renderSky[size.x / 2], 0.95) << "ground shows";
    EXPECT_LE(worst, 0.01) << "column " << worstColumn << ": view " << viewSky[worstColumn] << ", render "
                           << renderSky[worstColumn];
}
