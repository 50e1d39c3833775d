// Shaped objects in renders: primitives and imported meshes reach the ray
// engine through their placement, show their colour and throw shadows as
// their flags say.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/Light.h"
#include "VornCore/MeshObject.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornCore/Renderer.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Bitmap.h"
#include "render/EmbreeRayEngine.h"
#include "render/SceneMeshes.h"
#include "render/ShadingScene.h"

namespace
{
// A cube 2 wide on each side, centred on the origin, with its six faces given as quads.
const char* const CubeObj = "v -1 -1 -1\nv 1 -1 -1\nv 1 1 -1\nv -1 1 -1\nv -1 -1 1\nv 1 -1 1\nv 1 1 1\nv -1 1 1\n"
                           "f 1 2 3 4\nf 8 7 6 5\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 4 8 5 1\n";

// Renders small images of the plugged world, so that a test can compare single pixels with and
// without an object.
class MeshRenderWorld : public PluggedWorldTest
{
protected:
    void SetUp() override
    {
        PluggedWorldTest::SetUp();
        camera = core->GetCurrentCamera();
        camera->imageWidth = Width;
        camera->imageHeight = Height;
        // The cast keeps the division in floating point: 32 / 24 is 1.33, where integers would
        // give 1. The image size is written straight into the camera's fields, so Invalidate
        // follows once all of it is set.
        camera->SetAspect(static_cast<double>(Width) / Height, core->BaseFunContext());
        camera->Invalidate();
    }

    // Makes a new renderer for each image and runs it through Prepare, Render and End in that
    // order, so nothing carries over from the previous image. Failures are recorded with EXPECT
    // because ASSERT can't be used in a function that returns a value; without a renderer the
    // buffer comes back unrendered.
    Bitmap Render()
    {
        std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(core->Registry().Create(Renderer::ID)));
        Bitmap buffer(Width, Height, 3, 0);
        EXPECT_NE(renderer, nullptr);
        if (renderer == nullptr)
            return buffer;
        EXPECT_EQ(renderer->Prepare(&core->SceneObjects(), camera, 0, 0), 1);
        EXPECT_EQ(renderer->Render(&buffer, nullptr), 1);
        renderer->End();
        return buffer;
    }
    // Three bytes a pixel and no padding between rows: pixel (16, 12) starts at byte (12 * 32 +
    // 16) * 3 = 1200.
    static const unsigned char* Pixel(const Bitmap& b, int x, int y) { return b.GetData() + (y * Width + x) * 3; }
    static bool Same(const Bitmap& a, const Bitmap& b, int x, int y)
    {
        return std::equal(Pixel(a, x, y), Pixel(a, x, y) + 3, Pixel(b, x, y));
    }

    static constexpr int Width = 32;
    static constexpr int Height = 24;
    Camera* camera = nullptr;
    ScratchFolder folder;
};
} // namespace

TEST_F(MeshRenderWorld, ABoxAndAMeshBeforeTheCameraShowInTheImageAndNothingElseChanges)
{
    // The reference for both cases. It only stays valid while each case takes its object out of
    // the world again.
    const Bitmap empty = Render();
    // The point 20 away from the camera through the middle of the image, so an object put there
    // covers the centre pixel and leaves the corners free.
    const Vec3d ahead = camera->ScreenPoint(Vec2d(0.5, 0.5), 20.0);
    const struct
    {
        const char* name;
        std::function<RenderObject*()> make;
        bool red;
    } cases[] = {
        {"box", [&]() -> RenderObject* {
             auto* box = dynamic_cast<BoxPrimitive*>(core->Create(BoxPrimitive::ID));
             box->GetParam(0)->Set(Color(1.0, 0.0, 0.0), core->BaseFunContext());
             box->SetPlacement(ScaledPlacement(ahead, 3.0));
             return box;
         }, true},
        {"mesh", [&]() -> RenderObject* {
             auto* mesh = dynamic_cast<MeshObject*>(core->Create(MeshObject::ID));
             mesh->GetParam(0)->Set(folder.Write("cube.obj", CubeObj), core->BaseFunContext());
             // The path alone isn't enough: Update has to run before the mesh has triangles to
             // render.
             mesh->Update(0, core->BaseFunContext());
             // The mesh stands on its base: from 3 below to 3 above the point.
             mesh->SetPlacement(ScaledPlacement(ahead - Vec3d(0.0, 0.0, 3.0), 6.0));
             return mesh;
         }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RenderObject* object = c.make();
        ASSERT_NE(object, nullptr);
        const Bitmap with = Render();
        EXPECT_FALSE(Same(with, empty, Width / 2, Height / 2)) << "the object stands in the middle";
        EXPECT_TRUE(Same(with, empty, 0, 0)) << "a corner sees past it";
        // Only the box is given a colour, so only there can the red channel be expected to lead.
        if (c.red)
        {
            const unsigned char* p = Pixel(with, Width / 2, Height / 2);
            EXPECT_GT(p[0], p[1]);
            EXPECT_GT(p[0], p[2]);
        }
        object->SetVisible(false);
        const Bitmap hidden = Render();
        EXPECT_TRUE(Same(hidden, empty, Width / 2, Height / 2)) << "a hidden object is not rendered";
        // Leaves the world as it was when the reference image was taken, ready for the next case.
        ASSERT_EQ(core->Delete(object), 1);
    }
}

namespace
{
// A smooth planet under an ocean with the light straight overhead; a square
// floats 5 over the water at Ground + (0, 0, 30) and the eye, 10 over
// Ground, looks at the water beneath it.
class MeshShadowWorld : public CoreTest
{
protected:
    // Builds the scene from the planet up: the camera and planet come first, then light, ocean and
    // the square, and last the ray engine that Seen fills. A failed assertion here keeps the test
    // body from running, so the tests may use the engine without checking it.
    void SetUp() override
    {
        CoreTest::SetUp();
        MakeCameraAndSmoothPlanet(Radius, camera);
        auto* light = dynamic_cast<Light*>(core->Create(DistantLightID));
        light->GetParam(0)->Set(Vec3d(1.0, 0.0, 0.0), Ctx());
        light->GetParam(1)->Set(Color(1.0), Ctx());
        light->Update(-1, Ctx());
        dynamic_cast<POcean*>(core->Create(POcean::ID))->GetParam(0)->Set(0.0, Ctx());
        camera->SetPosition(Ground + Vec3d(10.0, 0.0, 0.0), Ctx());
        square = dynamic_cast<RectanglePrimitive*>(core->Create(RectanglePrimitive::ID));
        // The square's z (its face) along the world's x, up.
        Matrix m;
        m.SetIdentity();
        // Each row is the image of one of the square's own axes, 3 long: its x goes to the world's
        // y, its y to z and its z to x. The translation goes in row 3 below.
        const double axes[3][3] = {{0, 3, 0}, {0, 0, 3}, {3, 0, 0}};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                m.m[r][k] = axes[r][k];
        const Vec3d at = Ground + Vec3d(5.0, 0.0, 30.0);
        for (int k = 0; k < 3; ++k)
            m.m[3][k] = at[k];
        square->SetPlacement(m);
        engine = EmbreeRayEngine::Create();
        ASSERT_NE(engine, nullptr);
    }

    // The colour seen from the eye along dir, the engine holding the square.
    Color Seen(const Vec3d& dir)
    {
        // Everything but the engine is built anew on each call, so a changed flag, colour or
        // placement of the square takes effect at once. The engine is reused and therefore has to
        // be initialised, filled and committed again before the scene traces with it. The scene is
        // given a pointer to meshes, which has to live until Trace has returned.
        ShadingScene scene(*core, *camera, core->SceneObjects(), ShadingSettings());
        SceneMeshes meshes(core->SceneObjects(), camera->Position());
        engine->InitRayEngine();
        meshes.AddTo(*engine);
        engine->Commit();
        scene.SetTerrain(engine.get(), nullptr);
        scene.SetMeshes(&meshes);
        return scene.Trace(dir);
    }
    // From 10 over Ground this ray reaches the water at z = 30, right under the square's centre.
    // It passes the square's height of 5 already at z = 15, so it goes beneath the square and sees
    // only its shadow.
    Color SeenBeneath() { return Seen(Vec3d(-10.0, 0.0, 30.0)); }

    static constexpr double Radius = 6000000.0;
    const Vec3d Ground{Radius, 0.0, 0.0};
    Camera* camera = nullptr;
    RectanglePrimitive* square = nullptr;
    std::unique_ptr<EmbreeRayEngine> engine;
};

// The weights add up to 1, so a grey keeps its value: 0.5 in all three channels gives 0.5.
double Luminance(const Color& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }
} // namespace

TEST_F(MeshShadowWorld, TheSquareShadowsTheWaterOnlyWhenItCasts)
{
    const Color shadowed = SeenBeneath();
    square->SetCastsShadows(false);
    const Color lit = SeenBeneath();
    EXPECT_LT(Luminance(shadowed), Luminance(lit) - 1e-3);
    square->SetCastsShadows(true);
    // Exact equality: switching the flag off and on again must restore the very same colour.
    EXPECT_EQ(SeenBeneath(), shadowed);

    // Seen from above, the square itself shows its colour lit from above.
    square->GetParam(0)->Set(Color(0.0, 1.0, 0.0), Ctx());
    // From 10 down to 5 over z = 30, this ray ends at the centre of the square instead of passing
    // below it.
    const Color top = Seen(Vec3d(-5.0, 0.0, 30.0));
    EXPECT_GT(top.g, top.r + 0.1);
    EXPECT_GT(top.g, top.b + 0.1);
}

TEST_F(MeshShadowWorld, AShapeWithABrokenPlacementIsLeftOutAndTheWaterStaysLit)
{
    // The lit reference is taken with shadows off. Casting is then switched on again, so a square
    // that was still used despite its broken placement could darken the water.
    square->SetCastsShadows(false);
    const Color lit = SeenBeneath();
    square->SetCastsShadows(true);
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    {
        // The second round starts from whatever placement the first one left, but it overwrites
        // the same single element, so the two bad values don't mix.
        Matrix m = square->transform;
        m.m[3][0] = bad;
        square->SetPlacement(m);
        const Color seen = SeenBeneath();
        // Checked apart from the comparison, so a NaN that leaks into the colour is told from a
        // merely wrong shade.
        EXPECT_TRUE(std::isfinite(seen.r) && std::isfinite(seen.g) && std::isfinite(seen.b));
        EXPECT_EQ(seen, lit);
    }
}
