/*
 * Runs the program's default world and checks its start state, terrain, mesh, camera, lights, sky
 * and land colours. The fixture creates a core with its plug-ins for each test, keeps pointers to
 * the camera and planet, and releases the core at the end. Terrain comes from the function linked
 * to the planet's height parameter; tests change that function or its links, call
 * FollowHeightChanges or UpdateForCamera, and compare the mesh with PlanetHeight. Heights from
 * PlanetHeight are distances from the planet's centre, while the sea level and altitudes count
 * from its radius.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/Environment.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/CoreCallback.h"
#include "VornCore/Function.h"
#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/PlanetGeometry.h"
#include "VornCore/Satellite.h"
#include "VornCore/RenderObject.h"
#include "VornCore/SkyObject.h"
#include "terrain/PlanetMesh.h"

namespace
{
class RecordingCallback : public CoreCallback
{
public:
    void StatusText(std::string text) override { texts.push_back(std::move(text)); }
    std::vector<std::string> texts;
};

// A core with the program's plug-ins and the default world.
class DefaultWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core = VornInitialize();
        // The core is given the address of a fixture member, which outlives it because TearDown
        // releases the core before the members are destroyed.
        ASSERT_EQ(core->Initialize(&callback), 1);
        camera = core->GetCurrentCamera();
        planet = core->PlanetObject();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(planet, nullptr);
    }
    void TearDown() override { VornUninitialize(core); }

    FunContext* Ctx() { return core->BaseFunContext(); }

    // The terrain fractal's "Result Scale", or null.
    Param* TerrainScale() const
    {
        // Starts from whatever function drives the height, so a planet without one yields null.
        // Parameter slots may be empty too, hence the check before the name is read.
        Function* terrain = planet->GetParam(PlanetBody::HeightIndex)->GetFunction();
        for (int i = 0; terrain != nullptr && i < terrain->NumParams(); ++i)
            if (terrain->GetParam(i) && terrain->GetParam(i)->GetName() == "Result Scale")
                return terrain->GetParam(i);
        return nullptr;
    }

    Core* core = nullptr;
    Camera* camera = nullptr;
    PlanetBody* planet = nullptr;
    RecordingCallback callback;
};
} // namespace

TEST_F(DefaultWorld, InitializeBuildsTheWholeWorld)
{
    EXPECT_TRUE(core->IsWorldReady());
    EXPECT_FALSE(callback.texts.empty());
    EXPECT_EQ(core->Cameras().Count(), 1);
    EXPECT_EQ(Ctx()->camera, camera);
    EXPECT_EQ(core->Lights().Count(), 2);
    EXPECT_EQ(Ctx()->lights, &core->Lights());
    EXPECT_NE(core->Sky(), nullptr);
    EXPECT_EQ(core->EnvironmentObject(), core->Sky());
    ASSERT_NE(core->OceanObject(), nullptr);
    EXPECT_EQ(core->SceneObjects().Count(), 2); // planet and ocean
    ASSERT_EQ(core->FarObjects().Count(), 1);   // the sun
    EXPECT_EQ(core->FarObjects().GetAt(0)->ObjectID(), Sun::ID);
    EXPECT_EQ(core->FarObjects().GetAt(0)->ObjectType(), OT_SATELLITE);
    EXPECT_EQ(core->PlanetRadius(), 6000000.0);
    ASSERT_NE(planet->GetMaterial(), nullptr);
    EXPECT_EQ(planet->GetMaterial()->ObjectID(), MUIMaterial::ID);
    EXPECT_NEAR(Ctx()->scale, 1.001, 1e-15);
    EXPECT_FLOAT_EQ(core->GetBUIYearTime(), 0.25f);
    EXPECT_FLOAT_EQ(core->GetRelativeRotationPosition(), 0.25f);
    // A second Initialize keeps the world.
    core->Initialize(nullptr);
    // The second call neither adds a camera nor replaces the one there.
    EXPECT_EQ(core->Cameras().Count(), 1);
}

TEST_F(DefaultWorld, CameraStandsTwoHundredAboveTheGroundOrSea)
{
    const Vec3d eye = camera->Position();
    // The ground under the camera is the higher of land and sea. The sea level is added to the
    // radius first, so that both are distances from the centre.
    const double ground = std::max(core->PlanetHeight(eye, 1.0), core->PlanetRadius() + core->SeaLevel());
    EXPECT_NEAR(eye.Length() - ground, 200.0, 1e-6);
    Vec3d where(1.0, -0.001, 0.01);
    where.Normalize();
    EXPECT_NEAR((eye / eye.Length() - where).Length(), 0.0, 1e-12);
    EXPECT_NEAR((camera->GetUp() - Vec3d(1.0, 0.0, 0.0)).Length(), 0.0, 1e-12);
    // The clip planes follow the navigation step, five times the altitude.
    EXPECT_NEAR(core->navigationStep, 5.0 * (eye.Length() - ground), 1e-6);
    // At the starting altitude of 200 the step is 1000, which puts the near plane at 100 and the
    // far plane at about 267,000. The far distance grows more slowly than the step, because the
    // exponent is below 1.
    EXPECT_NEAR(camera->nearClip, 0.1 * core->navigationStep, 1e-9);
    EXPECT_NEAR(camera->farClip, std::pow(core->navigationStep, 0.42713) * 13987.388, 1e-6);
}

TEST_F(DefaultWorld, PlanetHeightIsTheRadiusPlusTheHeightNode)
{
    Function* node = planet->GetParam(PlanetBody::HeightIndex)->GetFunction();
    ASSERT_NE(node, nullptr) << "the fractal plug-in drives the terrain";
    EXPECT_EQ(node->ObjectID(), 0x18001fu);
    double lowest = 1e9, highest = -1e9;
    for (const Vec3d& p : {Vec3d(1.0, 0.0, 0.0), Vec3d(0.3, -0.8, 0.5), Vec3d(-2.0, 1.0, 7.0), camera->Position()})
    {
        // Works on a copy, so the core's shared context keeps its own position.
        FunContext ctx = *Ctx();
        // Moves the point onto the sphere of the planet's radius, the place where the height node
        // is read.
        ctx.position = p / p.Length() * core->PlanetRadius();
        ctx.dP = 1.0;
        double value = 0.0;
        node->Eval(value, &ctx);
        // Three times p has the same direction but another length, so this also shows that the
        // length of the argument does not matter.
        EXPECT_DOUBLE_EQ(core->PlanetHeight(p * 3.0, 1.0), core->PlanetRadius() + value);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Real terrain, not a sphere.
    EXPECT_GT(highest - lowest, 100.0);

    FunContext ctx = *Ctx();
    ctx.position = camera->Position();
    // This overload also writes its findings into the context: altitude above the radius, unit
    // normal and surface point.
    const double h = core->PlanetHeight(&ctx, 1);
    EXPECT_NEAR(ctx.altitude, h - core->PlanetRadius(), 1e-9);
    EXPECT_NEAR(ctx.normal.Length(), 1.0, 1e-9);
    EXPECT_NEAR(ctx.surfacePoint.Length(), h, 1e-6);
}

TEST_F(DefaultWorld, TheMeshFollowsChangesAlongTheHeightChainAndOnlyThose)
{
    Function* terrain = planet->GetParam(PlanetBody::HeightIndex)->GetFunction();
    Param* scale = TerrainScale();
    ASSERT_NE(scale, nullptr);
    const Vec3d p = camera->Position();
    const double radius = core->PlanetRadius();
    const double before = core->PlanetHeight(p, 1.0);
    // Doubling a height of zero would change nothing, and the checks below would then prove
    // little.
    ASSERT_GT(std::fabs(before - radius), 1.0) << "the test point needs ground off the sphere";

    // Takes up whatever changed while the world was set up, so that the generation read next is a
    // settled starting point.
    planet->FollowHeightChanges();
    const unsigned long generation = planet->Mesh().Generation();
    // A change elsewhere leaves the built mesh alone.
    camera->Update(-1, Ctx());
    // The result tells whether something on the height chain changed since the last look; a camera
    // update does not count.
    EXPECT_FALSE(planet->FollowHeightChanges());
    EXPECT_EQ(planet->Mesh().Generation(), generation);

    // One step of a drag on the terrain node: the ground moves and the mesh
    // is rebuilt at the next look.
    const double s = scale->GetDouble(Ctx());
    core->Exchange().ProcessMessage(2.0 * s, s, terrain, scale, false);
    // The terrain's offset from the radius follows the scale in proportion, so ground 300 above
    // the radius would now stand 600 above it.
    EXPECT_NEAR(core->PlanetHeight(p, 1.0) - radius, 2.0 * (before - radius), 1e-6 * std::fabs(before - radius));
    EXPECT_TRUE(planet->FollowHeightChanges());
    EXPECT_GT(planet->Mesh().Generation(), generation);
    // Looking once uses the change up; without a new one the mesh is not rebuilt again.
    EXPECT_FALSE(planet->FollowHeightChanges());

    // The end of the drag, then undo: the ground is back exactly.
    core->Exchange().ProcessMessage(3.0 * s, s, terrain, scale, true);
    EXPECT_TRUE(planet->FollowHeightChanges());
    ASSERT_TRUE(core->Exchange().Undo());
    // Compared exactly: undo goes back to the value from before the drag, not to the doubled value
    // of the step in between.
    EXPECT_EQ(core->PlanetHeight(p, 1.0), before);
    EXPECT_TRUE(planet->FollowHeightChanges());

    // A node further down the chain (the basis in a sub-plug) counts too.
    auto* basis = dynamic_cast<ParamObj*>(terrain->GetSubPlug(0));
    ASSERT_NE(basis, nullptr);
    // An update on the basis object is enough, though neither the planet nor the terrain function
    // was touched.
    basis->Update(-1, Ctx());
    EXPECT_TRUE(planet->FollowHeightChanges());
}

TEST_F(DefaultWorld, AfterADragStepTheDetailStaysAndRefreshedGroundStandsAtThePlanetHeight)
{
    Function* terrain = planet->GetParam(PlanetBody::HeightIndex)->GetFunction();
    Param* scale = TerrainScale();
    ASSERT_NE(scale, nullptr);
    camera->SetAspect(4.0 / 3.0, Ctx());
    PlanetMesh& mesh = planet->Mesh();
    // A generous time allowance lets the mesh reach full detail in few frames. The loop must run
    // once before Pending means anything, and 40 rounds bound it if building never settles.
    mesh.SetBuildBudget(std::chrono::seconds(5));
    for (int k = 0; k < 40 && (k == 0 || mesh.Pending() > 0); ++k)
        planet->UpdateForCamera(camera, Ctx());
    const int settled = mesh.DrawnPatches();
    ASSERT_GT(settled, 6);

    // Lower ground, so the eye stays above it.
    const double s = scale->GetDouble(Ctx());
    core->Exchange().ProcessMessage(0.7 * s, s, terrain, scale, false);
    // Now a frame has time for next to nothing, so the refresh spreads over many frames and the
    // states in between can be watched.
    mesh.SetBuildBudget(std::chrono::microseconds(1));
    int frames = 0;
    // Allows as many frames as there were patches, so on average at least one stale patch has to
    // be renewed per frame. The first pass runs regardless, since the change is noticed inside
    // UpdateForCamera.
    for (; frames < settled && (frames == 0 || mesh.StalePatches() > 0); ++frames)
    {
        const int done = planet->UpdateForCamera(camera, Ctx());
        // With 200 patches settled, more than 150 must still be drawn: old ground stays in view
        // until its replacement is ready.
        EXPECT_GT(mesh.DrawnPatches(), settled * 3 / 4) << "frame " << frames << " fell back to coarse patches";
        // Warming the scene up goes on while ground is drawn from old heights.
        EXPECT_FALSE(done == 1 && mesh.StalePatches() > 0) << "frame " << frames;
    }
    // More than one frame was needed, so the checks in the loop did see a refresh in progress.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(mesh.StalePatches(), 0);

    const double radius = core->PlanetRadius();
    const double sea = radius + core->OceanObject()->SeaLevel();
    int dry = 0;
    for (const PatchKey& key : mesh.DrawnKeys())
    {
        const TerrainPatch& patch = *mesh.Find(key);
        // A side with PatchSide points has one gap fewer, which gives the distance between
        // neighbours. PlanetHeight gets that same spacing, so both heights are worked out at the
        // same level of detail.
        const double spacing = patch.EdgeLength(radius) / (TerrainPatch::PatchSide - 1);
        // Stops before the skirt, whose points are not meant to lie on the ground, and takes every
        // 53rd point to keep the test short.
        for (int k = 0; k < TerrainPatch::SkirtStart; k += 53)
        {
            const PatchVertex& v = patch.Vertices()[static_cast<std::size_t>(k)];
            // Vertices are stored relative to the patch centre and need it added back before their
            // height can be measured.
            const Vec3d p = patch.Centre() + Vec3d(v.x, v.y, v.z);
            if (p.Length() < sea + 1.0)
                continue;
            ++dry;
            // The allowance grows with the patch: a bound radius of 10,000 permits 0.02.
            EXPECT_NEAR(p.Length(), core->PlanetHeight(p, spacing), 1e-6 * patch.BoundRadius() + 0.01)
                << "level " << key.level;
        }
    }
    // Guards against a view over open sea, where the loop would skip nearly everything and still
    // pass.
    EXPECT_GT(dry, 20);
}

TEST_F(DefaultWorld, ScreenRayThroughTheCentreHitsTheGround)
{
    camera->SetAspect(4.0 / 3.0, Ctx());
    Vec3d hit;
    // Screen positions run from 0 to 1, so this is the middle of the view.
    ASSERT_TRUE(planet->RayTest(*camera, Vec2d(0.5, 0.5), hit));
    const Vec3d eye = camera->Position();
    // On the ground, below the eye, in front of it.
    EXPECT_NEAR(hit.Length(), core->PlanetHeight(hit, 1.0), 0.5);
    EXPECT_LT(hit.Length(), eye.Length());
    // For two vectors % is the dot product; a positive result puts the hit in front of the camera.
    EXPECT_GT((hit - eye) % camera->GetDirection(), 0.0);
    // Straight up there is only sky.
    EXPECT_FALSE(planet->RayTest(eye, eye / eye.Length(), hit));
}

TEST_F(DefaultWorld, LightsShineOnTheStartingPoint)
{
    const Vec3d up = camera->Position() / camera->Position().Length();
    Light* sunLight = core->Lights().GetAt(0);
    const Vec4d p = sunLight->HomogeneousPosition();
    // A w of 0 marks a light without a place: x, y and z give a direction.
    EXPECT_EQ(p.w, 0.0);
    // The light travels down onto the camera's side of the planet.
    EXPECT_LT(Vec3d(p.x, p.y, p.z) % up, -0.5);
    const Color c = sunLight->LightColor();
    EXPECT_NEAR(c.b, 0.9, 1e-12);
    const Vec4d ambient = core->Lights().GetAt(1)->HomogeneousPosition();
    EXPECT_EQ(Vec3d(ambient.x, ambient.y, ambient.z), Vec3d(0.0, 0.0, 0.0));
}

TEST_F(DefaultWorld, SkyIsBlueByDayAndBlackFromSpace)
{
    const SkyObject& sky = *core->Sky();
    const Vec3d eye = camera->Position();
    const Vec3d up = eye / eye.Length();
    const Color zenith = sky.SkyColour(up, eye);
    const Color horizon = sky.SkyColour(camera->GetDirection(), eye);
    EXPECT_GT(zenith.b, zenith.r + 0.2);
    EXPECT_GT(horizon.r + horizon.g, zenith.r + zenith.g); // paler towards the horizon
    // The eye is 34,000 km above the surface and looks straight back down.
    const Color space = sky.SkyColour(-up, up * 4.0e7);
    EXPECT_LT(space.r + space.g + space.b, 0.01);
    // From orbit, the sky above shows space and the air shows only along
    // rays that pass low through it, by the planet's limb.
    const Vec3d orbit = up * (core->PlanetRadius() + 400.0e3);
    const Color above = sky.SkyColour(up, orbit);
    EXPECT_LT(above.r + above.g + above.b, 0.01);
    // The ray touching the sphere 5 km above the ground.
    const double low = core->PlanetRadius() + 5000.0;
    const double high = orbit.Length();
    // Removing the part along up leaves a level direction. This needs a camera that does not look
    // straight up or down, or nothing would be left to divide by.
    Vec3d side = camera->GetDirection() - up * (camera->GetDirection() % up);
    side = side / side.Length();
    // The touching point of a line from distance high to a sphere of radius low. With 6,005 km and
    // 6,400 km it lies about 5,634 km along up and 2,077 km to the side, which is again 6,005 km
    // from the centre.
    const Vec3d touch = up * (low * low / high) + side * (low * std::sqrt(high * high - low * low) / high);
    const Vec3d grazing = (touch - orbit) / (touch - orbit).Length();
    const Color limb = sky.SkyColour(grazing, orbit);
    EXPECT_GT(limb.b, 0.3) << "lit air by the limb";
    Color out[2];
    const Vec3d directions[2] = {up, camera->GetDirection()};
    ASSERT_TRUE(sky.SkyColours(directions, 2, out, Ctx()));
    // The batch call takes its eye from the context and must agree with the single call made from
    // the camera's position.
    EXPECT_EQ(out[0].b, zenith.b);
}

// Without an atmosphere the view's sky is black space with no haze, as the
// render's is.
TEST_F(DefaultWorld, WithoutAnAtmosphereTheSkyIsBlackAndUnhazed)
{
    const SkyObject& sky = *core->Sky();
    const Vec3d eye = camera->Position();
    const Vec3d up = eye / eye.Length();
    double start = 0.0, end = 0.0;
    ASSERT_NE(core->GetAtmosphere(), nullptr);
    // Haze is there beforehand, so its absence at the end is due to the deleted atmosphere.
    ASSERT_TRUE(sky.HazeRange(*camera, start, end));
    core->Delete(core->GetAtmosphere());
    const Color zenith = sky.SkyColour(up, eye);
    EXPECT_EQ(zenith.r + zenith.g + zenith.b, 0.0);
    Color out[1];
    ASSERT_TRUE(sky.SkyColours(&up, 1, out, Ctx()));
    EXPECT_EQ(out[0].r + out[0].g + out[0].b, 0.0);
    EXPECT_FALSE(sky.HazeRange(*camera, start, end));
}

TEST_F(DefaultWorld, FrozenCallsAreRecordedAndPlanetDeletionLeavesASphere)
{
    core->SetFrozen(1);
    core->SetFrozen(0);
    ASSERT_EQ(core->FrozenCalls().size(), 2u);
    EXPECT_EQ(core->IsFrozen(), 0);

    // The fixture's planet pointer is dead after this, and the rest of the test goes through the
    // core instead.
    EXPECT_EQ(core->Delete(planet), 1);
    EXPECT_EQ(core->PlanetObject(), nullptr);
    EXPECT_EQ(core->SceneObjects().Count(), 1);
    // With no planet left, each direction gives the plain radius.
    EXPECT_EQ(core->PlanetHeight(Vec3d(1.0, 2.0, 3.0), 1.0), core->PlanetRadius());
}

namespace
{
// The sum of its two inputs.
class SumNode : public Function
{
public:
    SumNode()
    {
        SetNumParams(2);
        SetParam(0, new SParam<double>(this, 0.0));
        SetParam(1, new SParam<double>(this, 0.0));
    }
    unsigned ObjectID() const override { return 0x7E57F0A0; }
    std::string TypeName() const override { return "Sum"; }
    void Eval(double& result, FunContext* ctx) override
    {
        result = GetParam(0)->GetDouble(ctx) + GetParam(1)->GetDouble(ctx);
    }
};
} // namespace

// Cutting or moving a link changes the ground even when every node stays on
// the chain; the mesh follows that as well.
TEST_F(DefaultWorld, TheMeshFollowsRelinksThatKeepTheSameNodesOnTheChain)
{
    Param* height = planet->GetParam(PlanetBody::HeightIndex);
    Function* terrain = height->GetFunction();
    ASSERT_NE(terrain, nullptr);
    // Lives on the stack, so the height parameter must be linked elsewhere before the test
    // returns.
    SumNode sum;
    ASSERT_EQ(sum.GetParam(0)->SetFunction(terrain), 1);
    ASSERT_EQ(sum.GetParam(1)->SetFunction(terrain), 1);
    ASSERT_EQ(height->SetFunction(&sum), 1);
    const Vec3d p = camera->Position();
    const double doubled = core->PlanetHeight(p, 1.0);
    planet->FollowHeightChanges();

    // The terrain still reaches the planet through the first input, so the set of nodes on the
    // chain is unchanged while the ground drops from twice the terrain to once.
    ASSERT_EQ(sum.GetParam(1)->SetFunction(nullptr), 1);
    EXPECT_NE(core->PlanetHeight(p, 1.0), doubled);
    EXPECT_TRUE(planet->FollowHeightChanges()) << "a cut link";

    ASSERT_EQ(sum.GetParam(0)->SetFunction(nullptr), 1);
    ASSERT_EQ(sum.GetParam(1)->SetFunction(terrain), 1);
    // Settles the mesh on the layout with the terrain at the second input, so the next result
    // speaks for the move alone.
    planet->FollowHeightChanges();
    ASSERT_EQ(sum.GetParam(1)->SetFunction(nullptr), 1);
    ASSERT_EQ(sum.GetParam(0)->SetFunction(terrain), 1);
    // Before and after the move the chain holds the same nodes and the same number of links; what
    // differs is the input that carries the terrain.
    EXPECT_TRUE(planet->FollowHeightChanges()) << "a link moved to another input";
    // Takes the local node off the chain before it is destroyed at the end of the scope.
    height->SetFunction(terrain);
}

// A new arithmetic node has no inputs until it drives a parameter: the link
// makes them with that parameter's type, so the node can be fed and set.
TEST_F(DefaultWorld, LinkingANewNodeMakesItsTypeFollowingInputs)
{
    Param* height = planet->GetParam(PlanetBody::HeightIndex);
    Function* terrain = height->GetFunction();
    auto* add = dynamic_cast<Function*>(core->Create(0x10003));
    ASSERT_NE(add, nullptr);
    ASSERT_EQ(add->NumParams(), 2);
    // The two slots are counted already but stay empty until the node's first link fixes their
    // type.
    EXPECT_EQ(add->GetParam(0), nullptr);

    ASSERT_EQ(height->SetFunction(add), 1);
    ASSERT_NE(add->GetParam(0), nullptr);
    ASSERT_NE(add->GetParam(1), nullptr);
    EXPECT_EQ(add->GetParam(0)->Type(), height->Type());
    EXPECT_EQ(add->GetParam(1)->GetName(), "Add 2");
    ASSERT_EQ(add->GetParam(0)->SetFunction(terrain), 1);
    add->GetParam(1)->Set(100.0, Ctx());
    const Vec3d p = camera->Position();
    // Puts the terrain back for a moment to measure the ground without the added node. The inputs
    // set above survive being unlinked, as the sum of before and 100 shows.
    height->SetFunction(terrain);
    const double before = core->PlanetHeight(p, 1.0);
    height->SetFunction(add);
    EXPECT_DOUBLE_EQ(core->PlanetHeight(p, 1.0), before + 100.0);
    // Unlinks the node first, so that the planet does not depend on it when it is deleted.
    height->SetFunction(terrain);
    core->Delete(add);
}

// The land's look: beach at the water's edge, grass (meadows and darker
// growth) above it, snow on the high ground and rock wherever the ground is
// steep.
TEST_F(DefaultWorld, TheLandIsBeachGrassSnowAndRock)
{
    Material* land = core->PlanetObject()->GetMaterial();
    ASSERT_NE(land, nullptr);
    const double sea = core->SeaLevel();
    const Color sand(0.76, 0.70, 0.50), meadow(0.33, 0.48, 0.18), forest(0.17, 0.31, 0.12),
        snow(0.94, 0.95, 0.98), rock(0.42, 0.40, 0.37);
    struct Spot
    {
        const char* what;
        double aboveSea;
        // One minus the cosine of the tilt: 0 is level, 0.05 about 18 degrees and 0.5 is 60
        // degrees.
        double slope;
        // Every channel lies between these two, give or take 0.02.
        Color from, to;
    };
    const Spot spots[] = {
        {"beach", 0.5, 0.0, sand, sand},
        {"grass", 400.0, 0.05, forest, meadow},
        {"grass further on", 900.0, 0.0, forest, meadow},
        {"snow", 3400.0, 0.05, snow, snow},
        {"rock on a cliff", 400.0, 0.5, rock, rock},
        {"rock above the snow line", 3400.0, 0.5, rock, rock},
    };
    for (const Spot& s : spots)
    {
        // The surface data is filled in by hand below, so the colours are tested without searching
        // the terrain for a suitable cliff or summit.
        FunContext ctx = *core->BaseFunContext();
        const Vec3d up(0.0, 0.6, 0.8);
        const double along = 1.0 - s.slope;
        ctx.verticalNormal = up;
        // The x axis is at right angles to up, so the result has length 1 and its dot product with
        // up is exactly along. A slope of 0.5 gives 0.5 upwards and about 0.87 sideways.
        ctx.normal = up * along + Vec3d(1.0, 0.0, 0.0) * std::sqrt(1.0 - along * along);
        ctx.altitude = sea + s.aboveSea;
        // Keeps the position in step with the altitude, in case the material reads either.
        ctx.position = up * (core->PlanetObject()->Radius() + ctx.altitude);
        const Color c = land->UnshadedColour(&ctx);
        const double got[] = {c.r, c.g, c.b};
        const double from[] = {s.from.r, s.from.g, s.from.b};
        const double to[] = {s.to.r, s.to.g, s.to.b};
        for (int k = 0; k < 3; ++k)
        {
            // The two colours are ordered channel by channel, since either may be the larger. Red
            // on grass may lie from 0.15 to 0.35.
            EXPECT_GE(got[k], std::min(from[k], to[k]) - 0.02) << s.what << " channel " << k;
            EXPECT_LE(got[k], std::max(from[k], to[k]) + 0.02) << s.what << " channel " << k;
        }
    }
}
