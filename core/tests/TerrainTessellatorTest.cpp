/*
 * Tests the ground mesh that TerrainTessellator builds for a view, by shooting rays at it and by
 * comparing builds. The fixture supplies a world, a camera and an Embree engine; a test turns the
 * camera into a RenderView, calls Build to fill both the engine and a TerrainSurface, and traces
 * rays from the eye once the engine is committed. Hits are held against spheres about the planet's
 * centre, while builds with different thread counts or pool states must match value for value. Two
 * further tests do without the fixture, using a made-up height function and a hand-filled grid.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <thread>

#include "CoreTestSupport.h"
#include "render/CameraView.h"
#include "render/EmbreeRayEngine.h"
#include "render/TerrainTessellator.h"
#include "VornCore/Camera.h"
#include "VornCore/PlanetBody.h"
#include "terrain/PlanetMesh.h"

namespace
{
constexpr int Width = 64;
constexpr int Height = 48;

// The direction through (sx, sy) of the image, each -1 .. 1.
Vec3d Through(const RenderView& view, double sx, double sy)
{
    Vec3d d = view.direction + view.right * (sx * view.halfWidth) + view.up * (sy * view.halfHeight);
    d.Normalize();
    return d;
}

EngineRay FromEye(const Vec3d& d)
{
    // The mesh is stored relative to the eye, so rays start at the origin. With d of unit length,
    // hit.t is the distance from the eye.
    return EngineRay{{0.0f, 0.0f, 0.0f},
                     {static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z)},
                     0.0f,
                     std::numeric_limits<float>::infinity()};
}

// Whether a ray from the eye enters the sphere of that radius about the
// planet's centre, and where.
bool EntersSphere(const Vec3d& eye, const Vec3d& d, double radius, double& t)
{
    // Solves t * t + 2bt + c = 0 for a unit d. From 3 radii out, looking at the centre, b = -3, c
    // = 8 and disc = 1 in radii, so the ray enters at t = 2.
    const double b = eye % d;
    const double c = eye.Length2() - radius * radius;
    const double disc = b * b - c;
    // Set even when the answer is false. For an eye inside the sphere this near root is negative.
    t = -b - std::sqrt(std::max(disc, 0.0));
    return disc > 0.0 && (c < 0.0 || b < 0.0);
}

// Whether a ray from the eye must meet ground no lower than that radius,
// were it made of flat triangles maxStep pixels wide, and by which distance:
// their middles sag below the round ground, most where they are largest, far
// from the eye.
bool MeetsGround(const RenderView& view, const Vec3d& d, double lowest, double maxStep, double& t)
{
    if (!EntersSphere(view.eye, d, lowest, t))
        return false;
    // The width of maxStep pixels at that distance. A right triangle with legs of this length has
    // a diagonal whose middle sags 2 * step * step / (8 * lowest) below the sphere: 10 km legs on
    // a radius of 6000 km sag about 4 m.
    const double step = maxStep * std::max(t, 0.0) * 2.0 * view.halfWidth / view.width;
    return EntersSphere(view.eye, d, lowest - step * step / (4.0 * lowest), t);
}

class TerrainTessellatorTest : public PluggedWorldTest
{
protected:
    void SetUp() override
    {
        PluggedWorldTest::SetUp();
        camera = core->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        camera->SetAspect(static_cast<double>(Width) / Height, core->BaseFunContext());
        engine = EmbreeRayEngine::Create();
        ASSERT_NE(engine, nullptr);
        engine->InitRayEngine();
    }

    TerrainTessellator Tessellator() const
    {
        PlanetBody& planet = *core->PlanetObject();
        return TerrainTessellator(planet, *core->BaseFunContext(), planet.Mesh().Look());
    }

    Camera* camera = nullptr;
    std::unique_ptr<EmbreeRayEngine> engine;
};
} // namespace

TEST_F(TerrainTessellatorTest, EveryRayBoundForTheGroundMeetsItWithNoCrackToSlipThrough)
{
    // Kept because the last case moves the camera, and the others set it back from here.
    const Vec3d start = camera->Position();
    const Vec3d startDirection = camera->GetDirection();
    const Vec3d startUp = camera->GetUp();
    struct Case
    {
        const char* name;
        double altitudeFactor;   // eye distance from the centre, in radii; 0 keeps the start camera
        double maxStep;
    };
    const Case cases[] = {{"start camera, 4 px", 0.0, 4.0}, {"start camera, 1.4 px", 0.0, 1.4},
                          {"whole planet in view", 3.0, 2.0}};
    const double radius = core->PlanetObject()->Radius();
    const double seaLevel = core->PlanetObject()->Mesh().Look().seaLevel;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.altitudeFactor > 0.0)
        {
            const Vec3d out = start / start.Length();
            camera->SetPosition(out * (radius * c.altitudeFactor), core->BaseFunContext());
            // The part of the old view direction at right angles to out, used as the up vector:
            // looking straight down, up must not lie along the line of sight. It has no length if
            // the start camera looks straight along out.
            Vec3d ahead = startDirection - out * (startDirection % out);
            ahead.Normalize();
            camera->SetOrientation(out * -1.0, ahead, core->BaseFunContext());
        }
        else
        {
            camera->SetPosition(start, core->BaseFunContext());
            camera->SetOrientation(startDirection, startUp, core->BaseFunContext());
        }
        camera->Invalidate();
        const RenderView view = CameraView(*camera, Width, Height);
        engine->InitRayEngine();
        TerrainTessellator tessellator = Tessellator();
        TerrainSurface surface;
        ASSERT_TRUE(tessellator.Build(view, c.maxStep, [] { return true; }, *engine, surface));
        engine->Commit();
        ASSERT_FALSE(surface.empty);
        EXPECT_EQ(tessellator.Triangles(), surface.Triangles());
        // A patch is 32 x 32 cells plus 32 skirt cells along each of its four edges, two triangles
        // a cell: 2 * (1024 + 128) = 2304.
        EXPECT_EQ(tessellator.Triangles(), tessellator.Patches() * 2L * (32 * 32 + 4 * 32));

        // Distance of the lowest vertex from the centre, less one metre for rounding. A ray that
        // enters a sphere this small has to cross the ground first.
        const double lowest =
            radius + seaLevel + *std::min_element(surface.aboveSea.begin(), surface.aboveSea.end()) - 1.0;
        // Five rays a pixel each way.
        int below = 0;
        int slipped = 0;
        for (int y = 0; y < Height * 24; ++y)
            for (int x = 0; x < Width * 24; ++x)
            {
                // Samples lie at the middles of a grid of 1536 x 1152, 24 to a pixel each way; x =
                // 0 maps to 0.5 / 768 - 1, just inside the left edge.
                const Vec3d d = Through(view, (x + 0.5) / (Width * 12.0) - 1.0, (y + 0.5) / (Height * 12.0) - 1.0);
                double reach = 0.0;
                if (!MeetsGround(view, d, lowest, c.maxStep, reach))
                    continue;
                ++below;
                // Through a crack, a ray would meet the planet's far side.
                EngineHit hit{};
                // The ground lies at or before reach, so a later hit means that the ray got
                // through. The factor allows for float distances: 10 m in 10,000 km.
                if (!engine->Intersect(FromEye(d), hit) || hit.t > reach * (1.0 + 1e-6))
                {
                    ++slipped;
                    continue;
                }
                ASSERT_EQ(hit.mesh, surface.mesh);
                Vec3d normal;
                Color colour;
                double aboveSea = 0.0;
                surface.Interpolate(hit.triangle, hit.u, hit.v, normal, colour, aboveSea);
                ASSERT_NEAR(normal.Length(), 1.0, 1e-6);
                ASSERT_TRUE(colour.r >= 0.0 && colour.r <= 1.0 && colour.g >= 0.0 && colour.g <= 1.0 &&
                            colour.b >= 0.0 && colour.b <= 1.0);
                ASSERT_TRUE(std::isfinite(aboveSea));
            }
        // The floor is 64 * 48 * 25 / 4 = 19200 rays; without it, a view that misses the planet
        // would pass with nothing slipped.
        EXPECT_GT(below, Width * Height * 25 / 4) << "too few rays reach the ground for the test to mean much";
        EXPECT_EQ(slipped, 0) << "of " << below;
    }
}

TEST_F(TerrainTessellatorTest, AFinerStepTakesMorePatches)
{
    const RenderView view = CameraView(*camera, Width, Height);
    long triangles[2] = {};
    int patches[2] = {};
    const double steps[2] = {8.0, 1.0};
    for (int k = 0; k < 2; ++k)
    {
        engine->InitRayEngine();
        TerrainTessellator tessellator = Tessellator();
        TerrainSurface surface;
        ASSERT_TRUE(tessellator.Build(view, steps[k], [] { return true; }, *engine, surface));
        patches[k] = tessellator.Patches();
        triangles[k] = tessellator.Triangles();
    }
    EXPECT_GT(patches[1], patches[0]);
    EXPECT_GT(triangles[1], triangles[0]);
}

TEST_F(TerrainTessellatorTest, OneThreadAndThreeBuildTheSameGround)
{
    const RenderView view = CameraView(*camera, Width, Height);
    TerrainSurface surfaces[2];
    const int threads[2] = {1, 3};
    for (int k = 0; k < 2; ++k)
    {
        engine->SetThreads(threads[k]);
        engine->InitRayEngine();
        TerrainTessellator tessellator = Tessellator();
        tessellator.SetThreads(threads[k]);
        ASSERT_TRUE(tessellator.Build(view, 2.0, [] { return true; }, *engine, surfaces[k]));
        engine->Commit();
        EngineHit hit{};
        EXPECT_TRUE(engine->Intersect(FromEye(view.direction), hit)) << threads[k] << " threads";
    }
    engine->SetThreads(0);
    EXPECT_FALSE(surfaces[0].empty);
    // Exact equality, order included: the vertices may not depend on which thread finished first.
    EXPECT_EQ(surfaces[0].xyz, surfaces[1].xyz);
    EXPECT_EQ(surfaces[0].normals, surfaces[1].normals);
    EXPECT_EQ(surfaces[0].colours, surfaces[1].colours);
    EXPECT_EQ(surfaces[0].aboveSea, surfaces[1].aboveSea);
}

TEST_F(TerrainTessellatorTest, PatchesSplitQueuedOrInRoundsGiveTheSameGround)
{
    // With the core's pool free the patches split as a queue on its workers;
    // while another thread's job holds the pool, they split in rounds of
    // stacked blocks. Under a limit that binds, the queue hands over to the
    // rounds what it has worked out.
    const RenderView view = CameraView(*camera, Width, Height);
    // Patch count of the pass without a limit, which must run first because the second pass
    // derives its limit from it.
    int unbound = 0;
    for (const bool bound : {false, true})
    {
        SCOPED_TRACE(bound ? "limit binds" : "no limit");
        TerrainSurface surfaces[2];
        int patches[2] = {};
        for (int k = 0; k < 2; ++k)
        {
            std::promise<void> release;
            std::shared_future<void> released = release.get_future().share();
            std::atomic<bool> held{false};
            std::thread holder;
            if (k == 1)
            {
                // A one-item job that blocks inside the core's pool until release is set, so Build
                // finds the pool taken.
                holder = std::thread([&] {
                    core->Evaluator().TryForEach(1, [&](int) {
                        held = true;
                        released.wait();
                    });
                });
                // Without this wait, Build could start before the job holds the pool and take the
                // queue again.
                while (!held)
                    std::this_thread::yield();
            }
            engine->SetThreads(0);
            engine->InitRayEngine();
            TerrainTessellator tessellator = Tessellator();
            tessellator.SetThreads(0);
            if (bound)
                tessellator.SetPatchLimit(unbound / 2);
            // Kept instead of asserted on the spot: leaving the scope with holder still joinable
            // would end the process through std::terminate.
            const bool built = tessellator.Build(view, 2.0, [] { return true; }, *engine, surfaces[k]);
            patches[k] = tessellator.Patches();
            if (k == 1)
            {
                // Release before join; the other way round, both threads would wait for ever.
                release.set_value();
                holder.join();
            }
            ASSERT_TRUE(built);
        }
        if (!bound)
            unbound = patches[0];
        else
        {
            EXPECT_LE(patches[0], unbound / 2);
            // Splitting one patch into four adds three, so up to two places under the limit can
            // stay empty.
            EXPECT_GE(patches[0], unbound / 2 - 2);
        }
        EXPECT_EQ(patches[0], patches[1]);
        EXPECT_FALSE(surfaces[0].empty);
        EXPECT_EQ(surfaces[0].xyz, surfaces[1].xyz);
        EXPECT_EQ(surfaces[0].normals, surfaces[1].normals);
        EXPECT_EQ(surfaces[0].colours, surfaces[1].colours);
        EXPECT_EQ(surfaces[0].aboveSea, surfaces[1].aboveSea);
    }
}

TEST_F(TerrainTessellatorTest, AStopLeavesTheEngineWithoutGroundAndReadyForAnotherBuild)
{
    const RenderView view = CameraView(*camera, Width, Height);
    const Vec3d down = view.eye * (-1.0 / view.eye.Length());
    int asked = 0;
    TerrainTessellator tessellator = Tessellator();
    TerrainSurface surface;
    // Asked as the build starts and again before the split, on any path.
    EXPECT_FALSE(tessellator.Build(view, 2.0, [&asked] { return ++asked < 2; }, *engine, surface));
    // The first call answers true (1 < 2), the second false, and Build must not ask again after
    // that.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(surface.empty);
    EXPECT_TRUE(surface.grids.empty());
    EXPECT_TRUE(surface.normals.empty());
    engine->Commit();
    EngineHit hit{};
    // A ray at the planet's centre would meet any ground left over from the stopped build.
    EXPECT_FALSE(engine->Intersect(FromEye(down), hit));

    // Uses the same tessellator, surface and engine with no new InitRayEngine between, so
    // leftovers from the stop would show.
    ASSERT_TRUE(tessellator.Build(view, 2.0, [] { return true; }, *engine, surface));
    engine->Commit();
    ASSERT_TRUE(engine->Intersect(FromEye(down), hit));
    EXPECT_EQ(hit.mesh, surface.mesh);
}

TEST_F(TerrainTessellatorTest, AHugeImageGetsCoarserGroundWithinThePatchLimit)
{
    // As wide as an image may be, at a fine step.
    RenderView view = CameraView(*camera, 65536, 49152);
    const Vec3d down = view.eye * (-1.0 / view.eye.Length());
    TerrainTessellator tessellator = Tessellator();
    tessellator.SetPatchLimit(300);
    TerrainSurface surface;
    // At half a pixel the step alone would ask for more than 300 patches, so the limit decides the
    // count.
    ASSERT_TRUE(tessellator.Build(view, 0.5, [] { return true; }, *engine, surface));
    EXPECT_LE(tessellator.Patches(), 300);
    EXPECT_GE(tessellator.Patches(), 298);
    engine->Commit();
    EngineHit hit{};
    EXPECT_TRUE(engine->Intersect(FromEye(down), hit));
}

TEST_F(TerrainTessellatorTest, AnEyeAtThePlanetsCentreSeesGroundAllAround)
{
    RenderView view = CameraView(*camera, Width, Height);
    view.eye = Vec3d(0.0, 0.0, 0.0);
    TerrainTessellator tessellator = Tessellator();
    TerrainSurface surface;
    ASSERT_TRUE(tessellator.Build(view, 2.0, [] { return true; }, *engine, surface));
    engine->Commit();
    const double radius = core->PlanetObject()->Radius();
    const auto [low, high] = std::minmax_element(surface.aboveSea.begin(), surface.aboveSea.end());
    const double seaLevel = core->PlanetObject()->Mesh().Look().seaLevel;
    for (int y = 0; y < Height; y += 4)
        for (int x = 0; x < Width; x += 4)
        {
            const Vec3d d = Through(view, (x + 0.5) / (Width / 2.0) - 1.0, (y + 0.5) / (Height / 2.0) - 1.0);
            EngineHit hit{};
            ASSERT_TRUE(engine->Intersect(FromEye(d), hit));
            // Skirts hang lower than any ground, coarse triangles sag.
            EXPECT_GT(hit.t, 0.9 * (radius + seaLevel + *low));
            // From the centre, hit.t is the hit point's own radius. Flat triangles do not rise
            // above their vertices, so the highest vertex plus a metre for rounding bounds it.
            EXPECT_LT(hit.t, radius + seaLevel + *high + 1.0);
        }
}

namespace
{
// Ground with holes in it: heights that are not numbers, or infinite, on
// parts of the planet, 300 m elsewhere.
class BrokenHeights : public Function
{
public:
    unsigned ObjectID() const override { return 0x7E57C201; }
    std::string TypeName() const override { return "Broken Heights"; }
    using Function::SIMDEval;
    void SIMDEval(double* results, FunContext* block, int nx, int ny) override
    {
        for (int e = 0; e < nx * ny; ++e)
        {
            const Vec3d& p = block[e].position;
            // x is tested first: (1, 1) gives NaN, (-1, 1) infinity and (-1, -1) 300. With both at
            // 0 the height is 300.
            results[e] = p.x > 0.0 ? std::numeric_limits<double>::quiet_NaN()
                         : p.y > 0.0 ? std::numeric_limits<double>::infinity()
                                     : 300.0;
        }
    }
};
} // namespace

TEST_F(CoreTest, HeightsThatAreNotNumbersLieOnTheRadius)
{
    BrokenHeights broken;
    PlanetBody planet;
    ASSERT_EQ(planet.GetParam(PlanetBody::HeightIndex)->SetFunction(&broken), 1);
    const double radius = planet.Radius();
    TerrainLook look;
    look.radius = radius;
    look.ocean = false;

    auto engine = EmbreeRayEngine::Create();
    ASSERT_NE(engine, nullptr);
    engine->InitRayEngine();
    // Looking down from 1000 km over the corner where the three kinds meet.
    const Vec3d corner = Vec3d(0.0, 0.0, 1.0);
    RenderView view{corner * (radius + 1.0e6), Vec3d(1.0, 0.0, 0.0), Vec3d(0.0, 1.0, 0.0), Vec3d(0.0, 0.0, -1.0),
                    0.5, 0.375, Width, Height};
    TerrainTessellator tessellator(planet, *Ctx(), look);
    TerrainSurface surface;
    ASSERT_TRUE(tessellator.Build(view, 2.0, [] { return true; }, *engine, surface));
    engine->Commit();
    for (const TerrainSurface::VertexValues<float>* values : {&surface.xyz, &surface.aboveSea})
        EXPECT_TRUE(std::all_of(values->begin(), values->end(), [](float v) { return std::isfinite(v); }));

    // The signs of x and y pick the branch of BrokenHeights: (0.03, -0.02) gives NaN and is
    // expected at height 0, as is the infinite one, while (-0.03, -0.02) keeps its 300.
    const struct
    {
        const char* kind;
        Vec3d ground;    // a direction from the centre
        double height;
    } probes[] = {{"not a number", Vec3d(0.03, -0.02, 1.0), 0.0},
                  {"infinite", Vec3d(-0.03, 0.02, 1.0), 0.0},
                  {"finite", Vec3d(-0.03, -0.02, 1.0), 300.0}};
    for (const auto& probe : probes)
    {
        SCOPED_TRACE(probe.kind);
        const Vec3d target = probe.ground / probe.ground.Length() * (radius + probe.height);
        Vec3d d = target - view.eye;
        const double distance = d.Length();
        d.Normalize();
        EngineHit hit{};
        ASSERT_TRUE(engine->Intersect(FromEye(d), hit));
        // Flat triangles a few kilometres wide sag some metres below the
        // round ground; the kinds differ by 300 m.
        EXPECT_NEAR(hit.t, distance, 50.0);
    }
    // broken is a local of this test, so the planet lets go of it before both are destroyed.
    planet.GetParam(PlanetBody::HeightIndex)->SetFunction(nullptr);
}

TEST(TerrainSurfaceTest, InterpolatesAcrossAGridFromItsSmallStoredValues)
{
    // A 2 x 2 grid in a row stride of 3: the last column is not its own.
    TerrainSurface surface;
    surface.Resize(6);
    const Vec3d tilted = Vec3d(1.0, 2.0, 2.0) / 3.0;
    // The six vertices are two rows of three; 2 and 5 get values far from the rest, so reading
    // them by mistake would show.
    for (const std::size_t outside : {2, 5})
        surface.Set(outside, Vec3d(0.0), Vec3d(1.0, 0.0, 0.0), Color(0.9), 1000.0);
    surface.Set(0, Vec3d(0.0), Vec3d(0.0, 0.0, 1.0), Color(0.0, 0.2, 1.0), -10.0);
    surface.Set(1, Vec3d(0.0), Vec3d(0.0, 0.0, 1.0), Color(1.0, 0.2, 0.0), 30.0);
    surface.Set(3, Vec3d(0.0), tilted, Color(0.4), 50.0);
    surface.Set(4, Vec3d(0.0), tilted, Color(0.6), 10.0);
    // First vertex 0, stride 3, 2 x 2 vertices: one cell, hence two triangles.
    surface.grids = {EngineGrid{0, 3, 2, 2}};
    EXPECT_EQ(surface.Triangles(), 2);

    // u runs along a row and v from row to row, with the four corners blended bilinearly. At (0.5,
    // 0.5) the height is (-10 + 30 + 50 + 10) / 4 = 20 and green is (0.2 + 0.2 + 0.4 + 0.6) / 4 =
    // 0.35; two flat triangles would give a height of 40 or 0 there, by the diagonal chosen. The
    // blended normal is brought back to unit length.
    const struct
    {
        float u, v;
        Vec3d normal;
        Color colour;
        double aboveSea;
    } cases[] = {
        {0.0f, 0.0f, Vec3d(0.0, 0.0, 1.0), Color(0.0, 0.2, 1.0), -10.0},
        {1.0f, 1.0f, tilted, Color(0.6), 10.0},
        {0.5f, 0.0f, Vec3d(0.0, 0.0, 1.0), Color(0.5, 0.2, 0.5), 10.0},
        {0.5f, 0.5f, (Vec3d(0.0, 0.0, 1.0) + tilted) / (Vec3d(0.0, 0.0, 1.0) + tilted).Length(), Color(0.5, 0.35, 0.5),
         20.0},
    };
    for (const auto& c : cases)
    {
        Vec3d normal;
        Color colour;
        double aboveSea = 0.0;
        surface.Interpolate(0, c.u, c.v, normal, colour, aboveSea);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(normal[i], c.normal[i], 1e-4) << c.u << " " << c.v;
            // Half a step of 1/255, the most that rounding a channel to 8 bits can be off.
            EXPECT_NEAR(colour[i], c.colour[i], 0.5 / 255.0 + 1e-9) << c.u << " " << c.v;
        }
        EXPECT_NEAR(aboveSea, c.aboveSea, 1e-9);
    }
    // A grid the surface does not have still answers with defined values.
    Vec3d normal;
    Color colour;
    double aboveSea = 1.0;
    // The first argument picks a grid, and with one grid 1 is out of range. aboveSea starts at 1.0
    // so that the 0.0 must come from the call.
    surface.Interpolate(1, 0.5f, 0.5f, normal, colour, aboveSea);
    EXPECT_NEAR(normal.Length(), 1.0, 1e-12);
    EXPECT_EQ(aboveSea, 0.0);
}
