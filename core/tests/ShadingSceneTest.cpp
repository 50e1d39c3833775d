/*
 * Builds a small planet world in a core, takes ShadingScene snapshots of it and checks the colours
 * of single traced rays against each other, fixed bounds or Material::Lit. The fixture supplies
 * the default world; a test then changes lights, eye or objects and builds a scene afterwards,
 * because a scene keeps what it copied when it was made. Terrain comes separately: FlatGround
 * loads a square into the core's ray engine relative to the eye, so the eye must be placed first,
 * and SetTerrain then hands it to the scene.
 */
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/Environment.h"
#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornCore/RayEngine.h"
#include "VornCore/Satellite.h"
#include "render/ShadingScene.h"
#include "render/TerrainSurface.h"

namespace
{
constexpr double Radius = 6000000.0;
const Vec3d Ground(Radius, 0.0, 0.0);

// The weights add up to 1, so a grey of 0.5 has luminance 0.5.
double Luminance(const Color& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }
// Blue's share of the sum, which leaves brightness out: any grey gives 1/3. Black would divide
// zero by zero, so it suits lit colours only.
double Blueness(const Color& c) { return c.b / (c.r + c.g + c.b); }

Vec3d Unit(const Vec3d& v) { return v / v.Length(); }

// A smooth planet with air and an ocean at the radius, a distant light and
// an ambient light; the eye stands some height over Ground, where x is up and
// y and z are level.
class ShadingWorld : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // Fills in camera, which SetEye below dereferences; likewise light must be created before
        // SetLight is called.
        planet = MakeCameraAndSmoothPlanet(Radius, camera);
        light = dynamic_cast<Light*>(core->Create(DistantLightID));
        core->Create(AmbientLightID);
        ocean = dynamic_cast<POcean*>(core->Create(POcean::ID));
        ocean->GetParam(0)->Set(0.0, Ctx());
        core->Create(Atmosphere::ID);
        SetLight(Vec3d(1.0, 0.0, 0.0));
        SetEye(10.0);
    }

    // Takes the direction towards the light, of any length but zero, and sets the colour back to
    // white on every call.
    void SetLight(const Vec3d& toLight)
    {
        light->GetParam(0)->Set(Unit(toLight), Ctx());
        light->GetParam(1)->Set(Color(1.0), Ctx());
        light->Update(-1, Ctx());
    }
    void SetEye(double height) { camera->SetPosition(Ground + Vec3d(height, 0.0, 0.0), Ctx()); }

    // Each call makes a new scene from the world as it stands, so call it after the changes it
    // should show.
    std::unique_ptr<ShadingScene> Scene(const ShadingSettings& settings = ShadingSettings())
    {
        return std::make_unique<ShadingScene>(*core, *camera, core->SceneObjects(), settings);
    }
    // Builds a whole scene for one ray; tests that trace many rays keep the result of Scene()
    // instead.
    Color Trace(const Vec3d& d, const ShadingSettings& settings = ShadingSettings())
    {
        return Scene(settings)->Trace(d);
    }

    // Gives null when the created object is not a T.
    template <class T>
    T* Add(unsigned id)
    {
        return dynamic_cast<T*>(core->Create(id));
    }

    Camera* camera = nullptr;
    PlanetBody* planet = nullptr;
    Light* light = nullptr;
    POcean* ocean = nullptr;
};

// A flat square of ground, 400 units across, tangent to the planet at
// Ground, handed to the ray engine relative to the eye.
struct FlatGround
{
    // The corners are stored relative to the eye: with the eye 10 above Ground, the first is (-10,
    // -200, -200). Moving the eye afterwards would leave the square in the wrong place, so build
    // it after SetEye.
    FlatGround(RayEngine& engine, const Vec3d& eye)
    {
        surface.Resize(4);
        std::size_t k = 0;
        for (const double y : {-200.0, 200.0})
            for (const double z : {-200.0, 200.0})
                surface.Set(k++, Ground + Vec3d(0.0, y, z) - eye, Vec3d(1.0, 0.0, 0.0), Color(0.5), 0.0);
        surface.grids = {EngineGrid{0, 2, 2, 2}};
        // The engine is initialised before the grid is added and committed after it; the surface
        // is marked as not empty once its mesh is in place.
        engine.InitRayEngine();
        surface.mesh = engine.AddGrids(surface.xyz.data(), 4, surface.grids.data(), 1);
        engine.Commit();
        surface.empty = false;
    }
    // Scenes receive a pointer to this member, so the FlatGround has to outlive the tracing done
    // with it.
    TerrainSurface surface;
};

// Ground that shades with the plain Lambert formula and notes the context
// it was given.
class LambertGround : public Material
{
public:
    // Writes its notes without a lock, so it is meant for tracing from one thread. The lights are
    // counted during the call, because seen keeps just the pointer to the list, which tests should
    // not follow later.
    void ShadePoint(Color& result, FunContext* ctx, int) override
    {
        seen = *ctx;
        lights = ctx->lights != nullptr ? ctx->lights->Count() : -1;
        result = broken ? Color(std::numeric_limits<double>::quiet_NaN(), 0.1, 0.1) : Lit(colour, ctx, false);
    }
    bool broken = false;
    const Color colour{0.2, 0.4, 0.6};
    FunContext seen;
    // Stays -1 until a point is shaded, and is -1 when the context has no list, which keeps both
    // apart from an empty list's 0.
    int lights = -1;
};
} // namespace

TEST_F(ShadingWorld, DaySkyIsBluerHighUpThanAtTheHorizonAndBlackAtNight)
{
    // Up is x, so the light stands 30 degrees above the horizon: the sine of its height is 0.5.
    SetLight(Vec3d(0.5, 0.0, 0.866));
    const Color high = Trace(Vec3d(0.8, 0.6, 0.0));
    // About 1 degree above level, where the ray crosses far more air than the steeper one at 53
    // degrees.
    const Color horizon = Trace(Vec3d(0.02, 1.0, 0.0));
    EXPECT_GT(Blueness(high), Blueness(horizon) + 0.03);
    EXPECT_GT(high.b, 0.3) << "a day sky is bright";

    // The same light mirrored to 30 degrees below the horizon.
    SetLight(Vec3d(-0.5, 0.0, 0.866));
    const auto night = Scene();
    for (const Vec3d& d : {Vec3d(1.0, 0.0, 0.0), Vec3d(0.8, 0.6, 0.0), Vec3d(0.02, 1.0, 0.0), Vec3d(0.05, 0.0, 1.0)})
        EXPECT_LT(Luminance(night->Trace(Unit(d))), 0.03) << d.x << " " << d.y << " " << d.z;
}

// The sky editor's "None" and the planet wizard's sky left out take the
// air away: the day sky is space, the sun undimmed.
TEST_F(ShadingWorld, WithoutAnAtmosphereTheDaySkyIsBlack)
{
    SetLight(Vec3d(0.5, 0.0, 0.866));
    const Color withAir = Trace(Vec3d(0.8, 0.6, 0.0));
    // Shows that this ray was bright with air, so the darkness checked below comes from deleting
    // the atmosphere.
    ASSERT_GT(withAir.b, 0.3);
    core->Delete(core->GetAtmosphere());
    ASSERT_EQ(core->GetAtmosphere(), nullptr);
    const Color high = Trace(Vec3d(0.8, 0.6, 0.0));
    const Color horizon = Trace(Vec3d(0.02, 1.0, 0.0));
    EXPECT_LT(high.r + high.g + high.b, 0.01);
    EXPECT_LT(horizon.r + horizon.g + horizon.b, 0.01);
}

TEST_F(ShadingWorld, TowardsASettingSunTheSkyIsRed)
{
    // Rises 0.02 for each unit along, about 1 degree above the horizon.
    const Vec3d towardsSun = Unit(Vec3d(0.02, 0.0, 1.0));
    SetLight(towardsSun);
    const Color sunset = Trace(towardsSun);
    EXPECT_GT(sunset.r, sunset.g);
    EXPECT_GT(sunset.r, 4.0 * sunset.b);

    const Vec3d highSun = Unit(Vec3d(1.0, 0.0, 1.0));
    SetLight(highSun);
    const Color day = Trace(highSun);
    // Compares ratios of red to blue, so the different brightness of the two skies doesn't count.
    EXPECT_GT(sunset.r / sunset.b, 2.0 * day.r / day.b);
}

// The light is at 45 degrees towards +z. A ray along (-1, 0, 1) mirrors off level water to (1, 0,
// 1), straight at it; the downward ray mirrors to (1, 0, 0) and the grazing one heads off towards
// -z.
TEST_F(ShadingWorld, TheOceanReflectsMoreAtAGrazingAngleThanStraightDown)
{
    // The light stands off to the side, so neither ray sees its glint.
    SetLight(Vec3d(1.0, 0.0, 1.0));
    const auto scene = Scene();
    const Color down = scene->Trace(Vec3d(-1.0, 0.0, 0.0));
    // About 5 degrees below level.
    const Color grazing = scene->Trace(Unit(Vec3d(-0.087, 0.0, -1.0)));
    EXPECT_GT(down.b, down.r) << "straight down shows the water's own colour";
    EXPECT_GT(Luminance(grazing), 1.5 * Luminance(down));
    // The glint: the light's mirror image on the water.
    EXPECT_GT(Luminance(scene->Trace(Unit(Vec3d(-1.0, 0.0, 1.0)))), 1.0);
}

TEST_F(ShadingWorld, ShallowWaterShowsTheGroundBeneath)
{
    SetLight(Vec3d(1.0, 0.0, 1.0));
    // Puts the eye above the deeper sea level of 200 used below, and must come before FlatGround,
    // which is placed relative to the eye.
    SetEye(300.0);
    RayEngine* engine = core->GetRayEngine();
    ASSERT_NE(engine, nullptr);
    const FlatGround ground(*engine, camera->Position());
    // The sea level is set before the scene is made, since the scene copies it. The square lies at
    // the radius, so the level is also the depth of water over it.
    auto straightDown = [&](double seaLevel) {
        ocean->GetParam(0)->Set(seaLevel, Ctx());
        const auto scene = Scene();
        scene->SetTerrain(engine, &ground.surface);
        return scene->Trace(Vec3d(-1.0, 0.0, 0.0));
    };
    const Color shallow = straightDown(1.0);
    const Color deep = straightDown(200.0);
    // The grey ground warms the shallow water; deep water keeps its blue.
    EXPECT_GT(shallow.r, 2.0 * deep.r);
    EXPECT_GT(Blueness(deep), Blueness(shallow) + 0.1);
}

TEST_F(ShadingWorld, ASpherePrimitiveShadowsWhatLiesBehindItOnlyWhenAllFlagsAgree)
{
    const Vec3d toLight = Unit(Vec3d(1.0, 0.0, 0.6));
    SetLight(toLight);
    // The eye looks at P; the sphere stands between P and the light, off the view ray.
    const Vec3d p = Ground + Vec3d(0.0, 0.0, 20.0);
    auto* sphere = Add<SpherePrimitive>(SpherePrimitive::ID);
    // The centre ends up about 34 above the ground, while the view ray only descends from 10 to 0,
    // so the sphere can't hide P itself.
    sphere->SetPlacement(ScaledPlacement(p + toLight * 40.0, 5.0));
    const Vec3d view = Unit(p - camera->Position());
    RayEngine* engine = core->GetRayEngine();
    ASSERT_NE(engine, nullptr);

    struct Case
    {
        const char* name;
        bool shadows, casterCasts, lightCasts, receives, shadowed;
    };
    // The first row has every flag on and each later row turns off exactly one, so a failure names
    // the flag that was ignored.
    const Case cases[] = {
        {"everything on", true, true, true, true, true},
        {"shadows off", false, true, true, true, false},
        {"the sphere casts none", true, false, true, true, false},
        {"the light casts none", true, true, false, true, false},
        {"the ground receives none", true, true, true, false, false},
    };
    for (const bool onTerrain : {false, true})
    {
        // With the ocean hidden the ray reaches the square, whose shadows are governed by the
        // planet's flag; otherwise the ocean's own flag decides.
        ocean->SetVisible(!onTerrain);
        const FlatGround ground(*engine, camera->Position());
        auto traceP = [&](const ShadingSettings& settings) {
            const auto scene = Scene(settings);
            if (onTerrain)
                scene->SetTerrain(engine, &ground.surface);
            return scene->Trace(view);
        };
        // The reference is traced with shadows off in the settings, once per receiver, and all
        // cases are measured against it.
        ShadingSettings noShadows;
        noShadows.shadows = false;
        const Color lit = traceP(noShadows);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (onTerrain ? " on terrain" : " on the ocean"));
            sphere->SetCastsShadows(c.casterCasts);
            light->SetShadows(c.lightCasts);
            (onTerrain ? static_cast<RenderObject*>(planet) : ocean)->SetReceivesShadows(c.receives);
            ShadingSettings settings;
            settings.shadows = c.shadows;
            const Color seen = traceP(settings);
            // A shadow has to darken clearly, but a switched-off one must leave the very same
            // colour, not merely a close one.
            if (c.shadowed)
                EXPECT_LT(Luminance(seen), 0.7 * Luminance(lit));
            else
                EXPECT_EQ(seen, lit);
            // All flags go back on, so the next case again differs from the full set by one flag
            // at most.
            sphere->SetCastsShadows(true);
            light->SetShadows(1);
            planet->SetReceivesShadows(true);
            ocean->SetReceivesShadows(true);
        }
    }
}

TEST_F(ShadingWorld, TerrainShowsItsColourLitByTheLight)
{
    SetLight(Vec3d(1.0, 0.0, 0.0));
    ocean->SetVisible(false);
    RayEngine* engine = core->GetRayEngine();
    ASSERT_NE(engine, nullptr);
    const FlatGround ground(*engine, camera->Position());
    const auto scene = Scene();
    const Color before = scene->Trace(Vec3d(-1.0, 0.0, 0.0));
    EXPECT_LT(Luminance(before), 0.01) << "no ground without terrain or ocean";
    // The same scene is used before and after, which shows that terrain may be given to a scene
    // already built.
    scene->SetTerrain(engine, &ground.surface);
    const Color grey = scene->Trace(Vec3d(-1.0, 0.0, 0.0));
    // Grey ground under a white light: nearly grey, brighter than its own 0.5.
    EXPECT_NEAR(grey.r, grey.g, 0.05);
    EXPECT_GT(grey.r, 0.5);
}

TEST_F(ShadingWorld, WithABackgroundColourEveryEscapingRayShowsExactlyIt)
{
    const Vec3d sunDirection = Unit(Vec3d(1.0, 0.3, 0.0));
    auto* sunObject = Add<Sun>(Sun::ID);
    sunObject->GetParam(Sun::DirectionIndex)->Set(sunDirection, Ctx());
    sunObject->Update(Sun::DirectionIndex, Ctx());
    auto* clouds = Add<CloudLayer>(CloudLayer::ID);
    clouds->GetParam(1)->Set(1.0, Ctx());
    SetLight(sunDirection);

    ShadingSettings settings;
    settings.useBackground = true;
    // Magenta is unlike sky, sun or cloud, and the exact comparison below would notice even a
    // slight tint from them.
    settings.background = Color(1.0, 0.0, 1.0);
    const auto scene = Scene(settings);
    // Straight up, into the sun, just above the horizon and level. The level ray also escapes,
    // since the planet curves away beneath it.
    for (const Vec3d& d : {Vec3d(1.0, 0.0, 0.0), sunDirection, Vec3d(0.01, 1.0, 0.0), Vec3d(0.0, 0.0, 1.0)})
        EXPECT_EQ(scene->Trace(Unit(d)), settings.background) << d.x << " " << d.y << " " << d.z;
    EXPECT_NE(scene->Trace(Vec3d(-1.0, 0.0, 0.0)), settings.background) << "the ocean is no hole";
    EXPECT_NE(Trace(sunDirection), settings.background) << "without the setting the sun shows";
}

TEST_F(ShadingWorld, AnOvercastLayerWhitensTheSkyAndHidesThePlanetFromSpace)
{
    SetLight(Vec3d(1.0, 0.0, 0.5));
    const Vec3d up(1.0, 0.0, 0.0);
    const Color clear = Trace(up);
    auto* clouds = Add<CloudLayer>(CloudLayer::ID);
    clouds->GetParam(1)->Set(1.0, Ctx());
    const Color overcast = Trace(up);
    // Whitening pulls blue's share down towards the 1/3 of a grey.
    EXPECT_LT(Blueness(overcast), Blueness(clear) - 0.05);
    EXPECT_GT(Luminance(overcast), Luminance(clear));

    // Zero cover must give back exactly the clear colour, so a layer without cover may not change
    // the ray at all.
    clouds->GetParam(1)->Set(0.0, Ctx());
    EXPECT_EQ(Trace(up), clear) << "no cover, no cloud";
}

TEST_F(ShadingWorld, StarsShowInTheNightSkyAndNotByDay)
{
    auto* backdrop = Add<Backdrop>(Backdrop::ID);
    // Directions where the stars change what is seen.
    auto countStars = [&] {
        // The parameter is switched between building the two scenes. Each keeps the value it was
        // built with, so they differ in the stars alone.
        backdrop->GetParam(0)->Set(0.0, Ctx());
        const auto starless = Scene();
        backdrop->GetParam(0)->Set(1.0, Ctx());
        const auto starry = Scene();
        int stars = 0;
        for (int i = 0; i < 200; ++i)
            for (int j = 0; j < 200; ++j)
            {
                // Steps of 0.002 from -0.2 to 0.198 both ways make 40000 rays around the zenith,
                // reaching about 11 degrees out along each axis.
                const Vec3d d = Unit(Vec3d(1.0, (i - 100) * 0.002, (j - 100) * 0.002));
                // Adds 1 for each differing colour, so no brightness has to be chosen as the mark
                // of a star.
                stars += starry->Trace(d) != starless->Trace(d);
            }
        return stars;
    };
    SetLight(Vec3d(-1.0, 0.0, 0.3));
    EXPECT_GT(countStars(), 20);
    SetLight(Vec3d(1.0, 0.0, 0.3));
    EXPECT_EQ(countStars(), 0) << "stars are outshone by the day sky";
}

// As in the 3-D view, a world without a star field shows none in a render.
TEST_F(ShadingWorld, WithoutABackdropTheNightSkyHasNoStars)
{
    SetLight(Vec3d(-1.0, 0.0, 0.3));
    auto* backdrop = Add<Backdrop>(Backdrop::ID);
    ASSERT_EQ(core->GetBackdrop(), backdrop);
    backdrop->GetParam(0)->Set(0.0, Ctx());
    const auto starless = Scene();
    // The backdrop is taken away just while the second scene is built, then put back; the scene
    // keeps what it found.
    core->SetBackdrop(nullptr);
    const auto without = Scene();
    core->SetBackdrop(backdrop);
    int differing = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j)
        {
            const Vec3d d = Unit(Vec3d(1.0, (i - 100) * 0.002, (j - 100) * 0.002));
            differing += without->Trace(d) != starless->Trace(d);
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(ShadingWorld, EveryEyeAndDirectionGivesAFiniteColour)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Everything the shader knows, so every path runs.
    Add<CloudLayer>(CloudLayer::ID);
    Add<Moon>(Moon::ID);
    Add<PRing>(PRing::ID);
    Add<Sun>(Sun::ID);
    Add<SpherePrimitive>(SpherePrimitive::ID)->SetPlacement(ScaledPlacement(Ground + Vec3d(30.0, 0.0, 0.0), 10.0));
    SetLight(Vec3d(0.3, 0.2, 1.0));
    // And things no editor should make: a flat primitive, a moon of no
    // size, clouds and a sea below the centre.
    Add<SpherePrimitive>(SpherePrimitive::ID)->SetPlacement(ScaledPlacement(Ground, 0.0));
    Add<Moon>(Moon::ID)->GetParam(0)->Set(0.0, Ctx());
    Add<CloudLayer>(CloudLayer::ID)->GetParam(0)->Set(-3.0 * Radius, Ctx());
    ocean->GetParam(0)->Set(-2.0 * Radius, Ctx());

    // The planet's centre, halfway out, the surface, the middle of the sphere primitive, 60000
    // units up, nearly the farthest distance allowed, and a point so close to the centre that its
    // squared distance underflows to 0.
    const Vec3d eyes[] = {Vec3d(0.0), Ground * 0.5, Ground, Ground + Vec3d(30.0, 0.0, 0.0), Ground * 1.01,
                          Vec3d(0.0, 0.0, Camera::MaxEyeDistance * 0.99), Vec3d(1e-300, 0.0, 0.0)};
    // Squaring 1e300 overflows to infinity and squaring 1e-200 underflows to 0, yet these are
    // valid directions and must still give ordinary colours.
    const Vec3d finiteDirections[] = {Vec3d(1.0, 0.0, 0.0), Vec3d(-1.0, 0.0, 0.0), Vec3d(0.0, 1.0, 0.0),
                                      Vec3d(1e-200, 1.0, 1e-300), Vec3d(1e300, 1e300, 0.0), Vec3d(0.3, 0.2, 1.0)};
    // Not a number, infinite, zero, or too tiny to count as a direction: 1e-320 is not zero but
    // below the normal range of a double. Each must give exact black.
    const Vec3d badDirections[] = {Vec3d(nan, 0.0, 0.0), Vec3d(inf, 0.0, 0.0), Vec3d(0.0), Vec3d(-inf, inf, 0.0),
                                   Vec3d(1e-320, 0.0, 0.0)};
    for (const Vec3d& eye : eyes)
    {
        camera->SetPosition(eye, Ctx());
        // One scene per eye, built after the move, because an older scene would still look from
        // the previous position.
        const auto scene = Scene();
        for (const Vec3d& d : finiteDirections)
        {
            const Color c = scene->Trace(d);
            for (int k = 0; k < 3; ++k)
                EXPECT_TRUE(std::isfinite(c[k]) && c[k] >= 0.0 && c[k] < 100.0)
                    << "eye " << eye.x << " direction " << d.x << " " << d.y << " " << d.z;
        }
        for (const Vec3d& d : badDirections)
            EXPECT_EQ(scene->Trace(d), Color(0.0));
    }
}

TEST_F(ShadingWorld, TheSceneKeepsWhatItCopiedWhileTheWorldChanges)
{
    SetLight(Vec3d(1.0, 0.0, 0.6));
    auto* sphere = Add<SpherePrimitive>(SpherePrimitive::ID);
    sphere->SetPlacement(ScaledPlacement(Ground + Vec3d(5.0, 0.0, 20.0), 3.0));
    const auto scene = Scene();
    // From the eye at height 10 to the sphere at height 5 and 20 along z, hence 5 down and 20
    // across.
    const Vec3d atSphere = Unit(Vec3d(-5.0, 0.0, 20.0));
    const Vec3d up(1.0, 0.0, 0.0);
    const Color sphereBefore = scene->Trace(atSphere), skyBefore = scene->Trace(up);
    SetLight(Vec3d(-1.0, 0.0, 0.1));
    sphere->SetPlacement(ScaledPlacement(Ground + Vec3d(500.0, 0.0, 0.0), 3.0));
    ocean->SetVisible(false);
    EXPECT_EQ(scene->Trace(atSphere), sphereBefore);
    EXPECT_EQ(scene->Trace(up), skyBefore);
    // Proves that the changes are visible at this ray; without it the equalities above could hold
    // even if the scene followed the world.
    EXPECT_NE(Scene()->Trace(atSphere), sphereBefore) << "a new scene sees the change";
}

TEST_F(ShadingWorld, ManyThreadsSeeWhatOneThreadSees)
{
    Add<CloudLayer>(CloudLayer::ID);
    SetLight(Vec3d(0.2, 0.0, 1.0));
    const auto scene = Scene();
    std::vector<Vec3d> directions;
    for (int i = 0; i < 64; ++i)
        directions.push_back(Unit(Vec3d(std::cos(i * 0.1), std::sin(i * 0.37), std::sin(i * 0.21))));
    // The single-threaded colours are finished before any worker starts, so they serve as an
    // undisturbed reference.
    std::vector<Color> alone;
    for (const Vec3d& d : directions)
        alone.push_back(scene->Trace(d));
    // One row per worker, sized beforehand, so no two threads write the same element and nothing
    // reallocates while they run.
    std::vector<std::vector<Color>> seen(4, std::vector<Color>(directions.size()));
    std::vector<std::thread> workers;
    for (std::size_t w = 0; w < seen.size(); ++w)
        workers.emplace_back([&, w] {
            // Each worker starts 7 directions further on, so different rays are traced at the same
            // time: worker 1 at i = 60 takes (60 + 7) % 64 = 3. The check below uses the same
            // index.
            for (std::size_t i = 0; i < directions.size(); ++i)
                seen[w][i] = scene->Trace(directions[(i + w * 7) % directions.size()]);
        });
    for (std::thread& t : workers)
        t.join();
    for (std::size_t w = 0; w < seen.size(); ++w)
        for (std::size_t i = 0; i < directions.size(); ++i)
            EXPECT_EQ(seen[w][i], alone[(i + w * 7) % directions.size()]);
}

TEST_F(ShadingWorld, GroundShowsItsMaterialShadedWithTheLightsThatReachIt)
{
    // A point light over the ground; the distant light shines from below,
    // so it reaches nothing and the air stays dark.
    SetLight(Vec3d(-1.0, 0.0, 0.0));
    ocean->SetVisible(false);
    auto* lamp = Add<Light>(PointLightID);
    lamp->GetParam(0)->Set(Color(0.9, 0.8, 0.7), Ctx());
    lamp->SetPlacement(ScaledPlacement(Ground + Vec3d(30.0, 0.0, 12.0), 1.0));
    LambertGround material;
    // The material is a local variable, so the planet must be given null again before the test
    // ends, or it would be left with a dangling pointer.
    RenderObject::SetMaterial(planet, &material);
    RayEngine* engine = core->GetRayEngine();
    ASSERT_NE(engine, nullptr);
    const FlatGround ground(*engine, camera->Position());
    const Vec3d view = Unit(Vec3d(-1.0, 0.3, -0.2));
    // The eye is 10 up and view falls by -view.x per unit, so this length reaches the ground, at 3
    // along y and -2 along z from Ground.
    const Vec3d point = camera->Position() + view * (10.0 / -view.x);
    // The formula with every light of the world at the point.
    FunContext at = *Ctx();
    at.position = point;
    at.normal = Vec3d(1.0, 0.0, 0.0);
    at.lights = &core->Lights();
    // Builds a new scene on each call, so it takes in the ball and the broken material added
    // further down.
    auto traced = [&] {
        const auto scene = Scene();
        scene->SetTerrain(engine, &ground.surface);
        return scene->Trace(view);
    };

    const Color lit = traced();
    // Uses the full light list, including the distant light; that one shines from below, behind
    // the upward normal, and should add nothing to the formula.
    const Color expected = Material::Lit(material.colour, &at, false);
    EXPECT_NEAR(lit.r, expected.r, 2e-3);
    EXPECT_NEAR(lit.g, expected.g, 2e-3);
    EXPECT_NEAR(lit.b, expected.b, 2e-3);
    EXPECT_EQ(material.lights, 2) << "the ambient light and the lamp; the distant light reaches nothing";
    EXPECT_NEAR((material.seen.position - point).Length(), 0.0, 1e-3);
    EXPECT_NEAR(material.seen.altitude, 0.0, 1e-3);
    EXPECT_NEAR((material.seen.normal - Vec3d(1.0, 0.0, 0.0)).Length(), 0.0, 1e-4);
    EXPECT_NEAR((material.seen.verticalNormal - Vec3d(1.0, 0.0, 0.0)).Length(), 0.0, 1e-6);
    EXPECT_NEAR((material.seen.direction - view).Length(), 0.0, 1e-9);

    // A ball between the point and the lamp: only the ambient light is left.
    const Vec3d towardsLamp = Unit(Ground + Vec3d(30.0, 0.0, 12.0) - point);
    // The lamp is about 33 units from the point, so a ball 15 along that line stands between them,
    // clear of the eye's view of the point.
    Add<RenderObject>(SpherePrimitive::ID)->SetPlacement(ScaledPlacement(point + towardsLamp * 15.0, 2.0));
    const Color shadowed = traced();
    // Holds pointers to the core's lights and must stay alive while at.lights refers to it.
    TList<Light*> ambientOnly;
    for (int i = 0; i < core->Lights().Count(); ++i)
        if (core->Lights().GetAt(i)->ObjectID() == AmbientLightID)
            ambientOnly.Add(core->Lights().GetAt(i));
    at.lights = &ambientOnly;
    const Color dim = Material::Lit(material.colour, &at, false);
    EXPECT_EQ(material.lights, 1);
    EXPECT_NEAR(shadowed.r, dim.r, 2e-3);
    EXPECT_NEAR(shadowed.b, dim.b, 2e-3);
    EXPECT_LT(shadowed.b, lit.b - 0.1);

    // A material that gives no number shows mid grey, never NaN.
    material.broken = true;
    const Color grey = traced();
    EXPECT_NEAR(grey.r, 0.5, 2e-3);
    EXPECT_NEAR(grey.g, 0.5, 2e-3);
    EXPECT_NEAR(grey.b, 0.5, 2e-3);
    RenderObject::SetMaterial(planet, nullptr);
}

TEST_F(ShadingWorld, SpotLightLightsTheGroundOnlyInsideItsCone)
{
    // The spot light shines along its -z; the ground point lies about 65
    // degrees off that axis, so a 70 degree cone takes it in and a 60 degree
    // cone leaves it to the ambient light, as the 3-D view's cut-off does.
    SetLight(Vec3d(-1.0, 0.0, 0.0));
    ocean->SetVisible(false);
    const Vec3d lampAt = Ground + Vec3d(30.0, 0.0, 12.0);
    auto* spot = Add<Light>(SpotLightID);
    ASSERT_NE(spot, nullptr);
    spot->GetParam(0)->Set(Color(0.9, 0.8, 0.7), Ctx());
    spot->SetPlacement(ScaledPlacement(lampAt, 1.0));
    LambertGround material;
    RenderObject::SetMaterial(planet, &material);
    RayEngine* engine = core->GetRayEngine();
    ASSERT_NE(engine, nullptr);
    const FlatGround ground(*engine, camera->Position());
    const Vec3d view = Unit(Vec3d(-1.0, 0.3, -0.2));
    const Vec3d point = camera->Position() + view * (10.0 / -view.x);
    // The % operator is used as the dot product here. From lamp to point is (-30, 3, -14), so the
    // cosine is 14 / 33.24 and the angle about 65.1 degrees.
    const double offAxis = std::acos(Unit(point - lampAt) % Vec3d(0.0, 0.0, -1.0)) * 180.0 / 3.14159265358979323846;
    ASSERT_NEAR(offAxis, 65.0, 1.0);

    FunContext at = *Ctx();
    at.position = point;
    at.normal = Vec3d(1.0, 0.0, 0.0);
    at.lights = &core->Lights();
    // The fully lit reference, computed with the whole light list, to compare with when the cone
    // takes the point in.
    const Color asPointLight = Material::Lit(material.colour, &at, false);
    TList<Light*> ambientOnly;
    for (int i = 0; i < core->Lights().Count(); ++i)
        if (core->Lights().GetAt(i)->ObjectID() == AmbientLightID)
            ambientOnly.Add(core->Lights().GetAt(i));
    at.lights = &ambientOnly;
    const Color dark = Material::Lit(material.colour, &at, false);

    const struct
    {
        // Measured from the axis to the edge of the cone, in degrees, so the point is lit when
        // this exceeds offAxis.
        double coneAngle;
        Color expected;
        // How many lights the material should be handed: outside the cone the spot light is left
        // off the list rather than passed on dimmed.
        int lights;
    } cases[] = {{offAxis + 5.0, asPointLight, 2}, {offAxis - 5.0, dark, 1}, {90.0, asPointLight, 2}};
    for (const auto& c : cases)
    {
        // Set before the scene is built, so each case is traced with its own cone.
        spot->GetParam(1)->Set(c.coneAngle, Ctx());
        const auto scene = Scene();
        scene->SetTerrain(engine, &ground.surface);
        const Color seen = scene->Trace(view);
        EXPECT_NEAR(seen.r, c.expected.r, 2e-3) << c.coneAngle;
        EXPECT_NEAR(seen.g, c.expected.g, 2e-3) << c.coneAngle;
        EXPECT_NEAR(seen.b, c.expected.b, 2e-3) << c.coneAngle;
        EXPECT_EQ(material.lights, c.lights) << c.coneAngle;
    }
    // The two references must lie far more than the 2e-3 tolerance apart, or the cases above could
    // not tell lit from dark.
    EXPECT_GT(asPointLight.r, dark.r + 0.1);
    RenderObject::SetMaterial(planet, nullptr);
}
