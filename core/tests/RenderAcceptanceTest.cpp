// The renderer as a whole on the default world: the same bytes whatever the
// thread count or vector path, no holes in the ground, the silhouette of
// the plain sphere march, and pictures that come back from their files as
// they were rendered.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SphereMarch.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/GoOnRenderCallback.h"
#include "VornCore/ImageFileHandler.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Renderer.h"
#include "VornCore/SimdDispatch.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"
#include "terrain/PlanetMesh.h"

namespace
{
struct RenderSettings
{
    int antialiasing = 1;
    double detail = 0.25;
    int shadows = 0;
    int threads = 0;
    bool magentaSpace = false;
};

bool IsMagenta(const Bitmap& image, int x, int y)
{
    const unsigned char* p = image.GetData() + (static_cast<std::size_t>(y) * image.GetWidth() + x) * 3;
    return p[0] == 255 && p[1] == 0 && p[2] == 255;
}

// Where the default world's ground rises highest near the start point.
Vec3d MountainTop()
{
    Vec3d top(1.0, 0.0, 0.002);
    top.Normalize();
    return top;
}

class RenderAcceptance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core = VornInitialize();
        ASSERT_EQ(core->Initialize(nullptr), 1);
        camera = core->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override
    {
        SimdDispatch::Use(path);
        VornUninitialize(core);
    }

    void SizeImage(int width, int height)
    {
        camera->imageWidth = width;
        camera->imageHeight = height;
        camera->SetAspect(static_cast<double>(width) / height, core->BaseFunContext());
        camera->Invalidate();
    }

    // The eye `altitude` metres over the ground (or sea) under `where`.
    void PlaceEye(Vec3d where, double altitude)
    {
        where.Normalize();
        const double radius = core->PlanetRadius();
        const double ground = std::max(core->PlanetHeight(where * radius, 1.0), radius + core->SeaLevel());
        camera->SetPosition(where * (ground + altitude), core->BaseFunContext());
    }

    // Low over the mountains, looking at the highest of them.
    void LowOverMountains()
    {
        Vec3d where(1.0, -0.002, 0.002);
        where.Normalize();
        PlaceEye(where, 300.0);
        camera->SetOrientation(MountainTop() - where, where, core->BaseFunContext());
        camera->SetPitchRoll(-0.03, 0.0);
        Settle();
    }

    // High over the mountains, looking straight down.
    void LookingDown()
    {
        PlaceEye(MountainTop(), 2500.0);
        camera->SetOrientation(MountainTop() * -1.0, Vec3d(0.0, 1.0, 0.0), core->BaseFunContext());
        Settle();
    }

    // From the start camera, then the two above: a render whose space is
    // magenta and the sphere march of the same image, to check.
    void EachCameraBesideTheMarch(int width, int height, double detail,
                                  const std::function<void(const Bitmap&, const SphereMarch&)>& check)
    {
        const std::pair<const char*, std::function<void()>> cameras[] = {
            {"start", [] {}},
            {"low over mountains", [this] { LowOverMountains(); }},
            {"looking down", [this] { LookingDown(); }}};
        for (const auto& [name, place] : cameras)
        {
            SCOPED_TRACE(name);
            SizeImage(width, height);
            place();
            const Bitmap image = Render(RenderSettings{1, detail, 0, 0, true});
            SphereMarch march(*core, *camera, width, height);
            march.Render(8);
            check(image, march);
        }
    }

    void Settle()
    {
        camera->Invalidate();
        core->UpdateClipPlanes();
    }

    Bitmap Render(const RenderSettings& settings)
    {
        std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(core->Registry().Create(Renderer::ID)));
        Bitmap image(camera->imageWidth, camera->imageHeight, 3, 0);
        if (!renderer)
        {
            ADD_FAILURE() << "no renderer registered";
            return image;
        }
        renderer->antialiasing = settings.antialiasing;
        renderer->antialias = settings.antialiasing != 0 ? 1 : 0;
        renderer->geometryDetail = settings.detail;
        renderer->shadows = settings.shadows;
        renderer->threads = settings.threads;
        // More buckets than threads, so they finish out of order.
        renderer->bucketSize = 16;
        renderer->useBackgroundColour = settings.magentaSpace;
        renderer->backgroundColour = Color(1.0, 0.0, 1.0);
        EXPECT_EQ(renderer->Prepare(&core->SceneObjects(), camera, 0, 0), 1);
        GoOnRenderCallback callback;
        EXPECT_EQ(renderer->Render(&image, &callback), 1);
        renderer->End();
        return image;
    }

    static std::vector<unsigned char> Bytes(const Bitmap& image)
    {
        return std::vector<unsigned char>(image.GetData(), image.GetData() + image.GetDataSize());
    }

    Core* core = nullptr;
    Camera* camera = nullptr;
    // The vector path to go back to, whatever a test chose.
    const SimdPath path = SimdDispatch::Active();
};

} // namespace

TEST_F(RenderAcceptance, SameBytesForAnyThreadCountAndVectorPath)
{
    SizeImage(64, 48);
    LowOverMountains();
    const SimdPath widest = SimdDispatch::SupportedPaths().back();
    struct Run
    {
        int threads;
        SimdPath path;
    };
    const Run runs[] = {{1, widest}, {8, widest}, {1, SimdPath::Baseline}, {8, SimdPath::Baseline}};
    for (const RenderSettings base : {RenderSettings{1, 0.25, 0, 0, false}, RenderSettings{3, 0.7, 1, 0, false}})
    {
        std::vector<unsigned char> first;
        for (const Run& run : runs)
        {
            ASSERT_TRUE(SimdDispatch::Use(run.path));
            RenderSettings settings = base;
            settings.threads = run.threads;
            const std::vector<unsigned char> bytes = Bytes(Render(settings));
            if (first.empty())
                first = bytes;
            else
                EXPECT_TRUE(bytes == first) << "antialiasing " << base.antialiasing << ", " << run.threads
                                            << " threads, " << SimdDispatch::Name(run.path);
        }
    }
}

// A crack between triangles shows as magenta where the march meets ground
// all round the pixel; the silhouette is the split between magenta and the
// rest.
TEST_F(RenderAcceptance, NoSpaceShowsThroughTheGround)
{
    // The finest detail makes the most triangles and the most edges between them.
    EachCameraBesideTheMarch(96, 72, 1.0, [](const Bitmap& image, const SphereMarch& march) {
        int holes = 0;
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 96; ++x)
            {
                bool inside = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        inside = inside && march.Hit(std::clamp(x + dx, 0, 95), std::clamp(y + dy, 0, 71));
                holes += inside && IsMagenta(image, x, y) ? 1 : 0;
            }
        EXPECT_EQ(holes, 0);
    });
}

TEST_F(RenderAcceptance, SilhouetteAgreesWithTheSphereMarch)
{
    EachCameraBesideTheMarch(64, 48, 0.25, [](const Bitmap& image, const SphereMarch& march) {
        int disagreeing = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                disagreeing += IsMagenta(image, x, y) == march.Hit(x, y) ? 1 : 0;
        EXPECT_LE(disagreeing, 64 * 48 / 100);
    });
}

TEST_F(RenderAcceptance, PictureComesBackFromItsFileAsRendered)
{
    SizeImage(64, 48);
    LowOverMountains();
    const Bitmap image = Render(RenderSettings{});
    // Files are top-down, buffers bottom-up.
    Bitmap expected(image);
    expected.FlipVertically();
    ScratchFolder folder;
    for (const char* extension : {"png", "bmp", "tga", "tif", "jpg"})
    {
        SCOPED_TRACE(extension);
        std::unique_ptr<ImageFileHandler> handler(core->GetImageHandler(extension));
        ASSERT_NE(handler, nullptr);
        handler->SetOutputName(folder.File(std::string("render-") + extension));
        ASSERT_EQ(handler->WriteImage(const_cast<Bitmap*>(&image)), 1) << handler->GetLastError();
        Bitmap read;
        ASSERT_TRUE(LoadBitmapA(folder.File(std::string("render-") + extension + "." + extension), read, true));
        ASSERT_EQ(read.GetWidth(), 64);
        ASSERT_EQ(read.GetHeight(), 48);
        if (std::strcmp(extension, "jpg") != 0)
        {
            EXPECT_TRUE(Bytes(read) == Bytes(expected));
            continue;
        }
        // JPEG loses a little, never the picture.
        long total = 0;
        for (std::size_t i = 0; i < read.GetDataSize(); ++i)
            total += std::abs(read.GetData()[i] - expected.GetData()[i]);
        EXPECT_LT(static_cast<double>(total) / read.GetDataSize(), 6.0);
    }
}

// The planet body's switch decides the ground as in the 3-D view: off, the
// ground (and the sea on it) gives way to space; the ocean's own switch
// takes only the sea.
TEST_F(RenderAcceptance, PlanetBodySwitchedOffShowsSpaceWhereTheGroundWas)
{
    PlanetBody* planet = core->PlanetObject();
    POcean* ocean = core->OceanObject();
    ASSERT_NE(planet, nullptr);
    ASSERT_NE(ocean, nullptr);
    struct Case
    {
        bool planetOn, oceanOn;
        int magentaPixels;
    };
    const int all = 64 * 48;
    const Case cases[] = {{true, true, 0}, {true, false, 0}, {false, true, all}, {false, false, all}};
    SizeImage(64, 48);
    LookingDown();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "planet " << c.planetOn << ", ocean " << c.oceanOn);
        planet->SetVisible(c.planetOn);
        ocean->SetVisible(c.oceanOn);
        const Bitmap image = Render(RenderSettings{1, 0.25, 0, 0, true});
        int magenta = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                magenta += IsMagenta(image, x, y) ? 1 : 0;
        EXPECT_EQ(magenta, c.magentaPixels);
    }
    planet->SetVisible(true);
    ocean->SetVisible(true);
}


// From far away the first levels of the ground split down to the pixel, as
// in the 3-D view: land made of features smaller than their spacing shows,
// instead of a plain sea. Only a square in the middle of a full-size image
// is rendered.
TEST_F(RenderAcceptance, LandShowsFromFarAwayWhereTheGroundRisesAboveTheSea)
{
    constexpr int Width = 640;
    constexpr int Height = 480;
    constexpr int Side = 64;
    constexpr int Left = (Width - Side) / 2;
    constexpr int Top = (Height - Side) / 2;
    // Over 0°34'N 0°03'E, looking straight down.
    const double latitude = 34.0 / 60.0 * 3.14159265358979 / 180.0;
    const double longitude = 3.0 / 60.0 * 3.14159265358979 / 180.0;
    const Vec3d where(std::cos(latitude) * std::cos(longitude), -std::cos(latitude) * std::sin(longitude),
                      std::sin(latitude));
    const double sea = core->PlanetRadius() + core->SeaLevel();
    // The vertex step of the ground that the 3-D view draws from anywhere in
    // these heights: its first levels split to the pixel, or at least to
    // the first detailed one.
    const double spacing = core->PlanetRadius() * 0.5 * 3.14159265358979 / (1 << PlanetMesh::MinDetailLevel) /
                           (TerrainPatch::PatchSide - 1);
    for (const double altitude : {10e6, 20e6, 40e6})
    {
        SCOPED_TRACE(altitude);
        SizeImage(Width, Height);
        PlaceEye(where, altitude);
        camera->SetOrientation(where * -1.0, Vec3d(0.0, 0.0, 1.0), core->BaseFunContext());
        Settle();
        std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(core->Registry().Create(Renderer::ID)));
        ASSERT_NE(renderer, nullptr);
        ASSERT_EQ(renderer->Prepare(&core->SceneObjects(), camera, 0, 0), 1);
        renderer->SetRegion(Width, Height, Left, Top, Side, Side);
        Bitmap image(Side, Side, 3, 0);
        GoOnRenderCallback callback;
        ASSERT_EQ(renderer->Render(&image, &callback), 1);
        renderer->End();
        // Land where the sea's point under the pixel has ground above the sea
        // with features down to the spacing of the first detailed level; the
        // render's land is what is not clearly blue.
        int land = 0;
        int landShown = 0;
        int seaShownAsLand = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
            {
                Vec3d eye;
                Vec3d ray;
                camera->ScreenRay(Vec2d((Left + x + 0.5) / Width, 1.0 - (Top + y + 0.5) / Height), eye, ray);
                const double b = eye % ray;
                const double t = -b - std::sqrt(b * b - (eye % eye - sea * sea));
                ASSERT_TRUE(std::isfinite(t)) << "the pixel's ray meets the sea";
                const bool ground = core->PlanetHeight(eye + ray * t, spacing) > sea;
                const unsigned char* p = image.GetData() + (static_cast<std::size_t>(Side - 1 - y) * Side + x) * 3;
                const bool shown = !(p[2] > p[0] + 40 && p[2] > p[1] + 40);
                land += ground ? 1 : 0;
                landShown += ground && shown ? 1 : 0;
                seaShownAsLand += !ground && shown ? 1 : 0;
            }
        ASSERT_GT(land, Side * Side / 10) << "continents under the eye";
        EXPECT_GE(landShown, land * 3 / 4);
        EXPECT_LE(seaShownAsLand, (Side * Side - land) / 20);
    }
}
