/*
 * Checks the colours stored in the vertices of a planet's terrain patches, with a height function
 * and a material whose answers the tests can work out again for themselves. The fixture plugs both
 * into a planet with a sea at 0, and Settle updates it for the camera until no patch is pending,
 * which has to come before vertices are compared. Other tests change or break the material and
 * watch FollowMaterialChanges, which reports a change once and then answers false until the next.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/Material.h"
#include "VornCore/TextureLeaf.h"
#include "VornCore/POcean.h"
#include "terrain/PlanetMesh.h"
#include "terrain/TerrainPatch.h"

namespace
{
constexpr double Radius = 6000000.0;

// Ground that rolls a few hundred metres, dipping under a sea at 0.
class RollingHeight : public Function
{
public:
    // Sine times cosine stays within -1..1, so heights run from -300 to 500 and there is both dry
    // and wet ground.
    void Eval(double& result, FunContext* ctx) override
    {
        const Vec3d& p = ctx->position;
        result = 400.0 * std::sin(p.y * 1e-3) * std::cos(p.z * 1.3e-3) + 100.0;
    }
};

// A material whose colour tells where it was asked: the height, the
// ground's tilt and the place along y.
class ProbeMaterial : public Material
{
public:
    Color UnshadedColour(FunContext* ctx) override
    {
        if (ctx == nullptr)
            return Color(0.0);
        // Only red is no number. Mending that channel alone would leave green at 0.2, or 51 as a
        // byte, so the grey test can tell that the whole colour was replaced.
        if (broken)
            return Color(std::numeric_limits<double>::quiet_NaN(), 0.2, 0.2);
        return Expected(ctx->altitude, ctx->normal % ctx->verticalNormal, ctx->position.y);
    }
    // ExpectLandColours calls this directly, without a context. Red clamps only beyond 600 either
    // way, so heights from -300 to 500 give 0.25 to about 0.92 and stay distinct.
    Color Expected(double altitude, double tilt, double y) const
    {
        return Color(std::clamp(altitude / 1200.0 + 0.5, 0.0, 1.0), std::clamp(tilt, 0.0, 1.0),
                     0.5 + 0.5 * std::sin(y * 1e-3 + phase));
    }
    double phase = 0.0;
    bool broken = false;
};

class NoNumber : public Function
{
public:
    void Eval(double& result, FunContext*) override { result = std::numeric_limits<double>::quiet_NaN(); }
};

Color VertexColour(const PatchVertex& v) { return Color(v.r / 255.0, v.g / 255.0, v.b / 255.0); }

// The tolerance is one and a half byte steps: half a step for rounding to a byte, the rest for
// small differences in the recomputed height and position.
void ExpectColour(const Color& got, const Color& want, const char* what)
{
    EXPECT_NEAR(got.r, want.r, 1.5 / 255.0) << what;
    EXPECT_NEAR(got.g, want.g, 1.5 / 255.0) << what;
    EXPECT_NEAR(got.b, want.b, 1.5 / 255.0) << what;
}
class LandColourWorld : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        planet = MakeCameraAndSmoothPlanet(Radius, camera);
        planet->GetParam(PlanetBody::HeightIndex)->SetFunction(&height);
        planet->Update(PlanetBody::HeightIndex, Ctx());
        ocean = dynamic_cast<POcean*>(core->Create(POcean::ID));
        ocean->GetParam(0)->Set(0.0, Ctx());
        RenderObject::SetMaterial(planet, &material);
        camera->SetAspect(4.0 / 3.0, Ctx());
        camera->SetPosition(Vec3d(Radius + 3000.0, 0.0, 0.0), Ctx());
        camera->SetOrientation(Vec3d(-1.0, 0.3, 0.0), Vec3d(0.0, 0.0, 1.0), Ctx());
        planet->Mesh().SetBuildBudget(std::chrono::seconds(5));
    }
    // The height function and the material are members of the fixture, so the planet has to let go
    // of both before the base class tears down.
    void TearDown() override
    {
        RenderObject::SetMaterial(planet, nullptr);
        planet->GetParam(PlanetBody::HeightIndex)->SetFunction(nullptr);
        CoreTest::TearDown();
    }

    // Updates at least once even with nothing pending, because a fresh change may not have been
    // picked up yet. The limit of 60 rounds makes a mesh that never finishes fail instead of hang.
    void Settle()
    {
        for (int k = 0; k < 60 && (k == 0 || planet->Mesh().Pending() > 0); ++k)
            planet->UpdateForCamera(camera, Ctx());
        ASSERT_EQ(planet->Mesh().Pending(), 0);
    }
    // Takes a unit vector and samples at the bare radius, without the height added. Straight along
    // x the sine is 0 and the height is 100.
    double GroundHeight(const Vec3d& up)
    {
        FunContext ctx;
        ctx.position = up * Radius;
        double h = 0.0;
        height.Eval(h, &ctx);
        return h;
    }
    // Every grid vertex of the drawn patches, wet or dry, against its own
    // kind of colour; there are both.
    void ExpectLandColours()
    {
        constexpr int N = TerrainPatch::PatchSide;
        int dry = 0;
        int wet = 0;
        for (const PatchKey& key : planet->Mesh().DrawnKeys())
        {
            const TerrainPatch& patch = *planet->Mesh().Find(key);
            for (int k = 0; k < N * N; ++k)
            {
                const PatchVertex& v = patch.Vertices()[static_cast<std::size_t>(k)];
                const Vec3d p = patch.Centre() + Vec3d(v.x, v.y, v.z);
                const Vec3d up = p / p.Length();
                const double ground = GroundHeight(up);
                // Vertices within half a unit of sea level count as neither, since a small error
                // in the recomputed height could put them on the wrong side.
                if (ground < -0.5)
                {
                    ++wet;
                    ExpectColour(VertexColour(v), TerrainColour(ground, 1.0, planet->Mesh().Look(), true), "wet");
                }
                else if (ground > 0.5)
                {
                    ++dry;
                    // The tilt comes from the normal stored in the vertex, so this shows that
                    // colour and normal agree, not that the normal is right.
                    ExpectColour(VertexColour(v), material.Expected(ground, Vec3d(v.nx, v.ny, v.nz) % up, p.y), "dry");
                }
            }
        }
        // Without these counts the loop would pass with nothing drawn or with one kind of ground
        // missing.
        EXPECT_GT(dry, 1000);
        EXPECT_GT(wet, 1000);
    }
    Camera* camera = nullptr;
    PlanetBody* planet = nullptr;
    POcean* ocean = nullptr;
    RollingHeight height;
    ProbeMaterial material;
};

} // namespace

TEST_F(LandColourWorld, DryVerticesShowTheMaterialAtTheirGroundAndWetOnesTheWater)
{
    Settle();
    ExpectLandColours();
}

TEST_F(LandColourWorld, AMaterialChangeRecoloursThePlanetWithoutDroppingItsPatches)
{
    Settle();
    const int drawn = planet->Mesh().DrawnPatches();
    const unsigned long generation = planet->Mesh().Generation();
    EXPECT_FALSE(planet->FollowMaterialChanges());
    camera->Update(-1, Ctx());
    EXPECT_FALSE(planet->FollowMaterialChanges()) << "a change elsewhere";

    material.phase = 1.3;
    material.Update(-1, Ctx());
    // One microsecond leaves next to no time for building, so the checks below look at the planet
    // in the middle of its recolouring.
    planet->Mesh().SetBuildBudget(std::chrono::microseconds(1));
    planet->UpdateForCamera(camera, Ctx());
    EXPECT_GT(planet->Mesh().Generation(), generation);
    EXPECT_GE(planet->Mesh().DrawnPatches(), drawn * 3 / 4) << "the planet stays drawn while it recolours";
    planet->Mesh().SetBuildBudget(std::chrono::seconds(5));
    Settle();
    // Expected now uses the new phase, so a patch left in its old colours fails: at y = 0 blue
    // goes from 0.5 to about 0.98.
    ExpectLandColours();

    // Another material, and none: each recolours.
    ProbeMaterial other;
    RenderObject::SetMaterial(planet, &other);
    EXPECT_TRUE(planet->FollowMaterialChanges());
    RenderObject::SetMaterial(planet, nullptr);
    EXPECT_TRUE(planet->FollowMaterialChanges());
    RenderObject::SetMaterial(planet, &material);
}

TEST_F(LandColourWorld, AMaterialGivingNoNumberPaintsMidGrey)
{
    material.broken = true;
    Settle();
    int checked = 0;
    for (const PatchKey& key : planet->Mesh().DrawnKeys())
    {
        const TerrainPatch& patch = *planet->Mesh().Find(key);
        for (int k = 0; k < TerrainPatch::SkirtStart; ++k)
        {
            const PatchVertex& v = patch.Vertices()[static_cast<std::size_t>(k)];
            const Vec3d p = patch.Centre() + Vec3d(v.x, v.y, v.z);
            if (GroundHeight(p / p.Length()) > 0.5)
            {
                ASSERT_EQ(v.r, 128);
                ASSERT_EQ(v.g, 128);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// A world whose sea level, rock colour and material give no number settles:
// the frames after it are built change nothing.
TEST_F(LandColourWorld, AWorldGivingNoNumberSettlesAndStaysSettled)
{
    NoNumber noNumber;
    ocean->GetParam(0)->SetFunction(&noNumber);
    ocean->Update(0, Ctx());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // No number is unequal even to itself, so a plain comparison with the last frame's values
    // would see a change every frame and the planet would never settle.
    planet->SetDisplayColour(Color(nan, nan, nan));
    material.broken = true;
    Settle();
    const unsigned long generation = planet->Mesh().Generation();
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_EQ(planet->UpdateForCamera(camera, Ctx()), 1) << frame;
        EXPECT_FALSE(planet->FollowMaterialChanges()) << frame;
        EXPECT_FALSE(planet->FollowHeightChanges()) << frame;
    }
    EXPECT_EQ(planet->Mesh().Generation(), generation);
    EXPECT_EQ(planet->Mesh().Look().seaLevel, 0.0) << "no number is no sea level";
    // noNumber is local to this test and must be unplugged before it goes.
    ocean->GetParam(0)->SetFunction(nullptr);
}

// The default world's land: a material tree whose grass is a texture leaf.
TEST_F(PluggedWorldTest, EditsAnywhereInTheLandsMaterialRecolourThePlanetAndOnlyThose)
{
    PlanetBody* planet = core->PlanetObject();
    ASSERT_NE(planet, nullptr);
    auto* land = dynamic_cast<MUIMaterial*>(planet->GetMaterial());
    ASSERT_NE(land, nullptr);
    ASSERT_GT(core->TextureLeaves().Count(), 0);
    MUITextureFunction* leaf = core->TextureLeaves().GetAt(0);
    // Uses up whatever change making the world has left, so that the first check starts from none.
    planet->FollowMaterialChanges();

    planet->Update(PlanetBody::HeightIndex, core->BaseFunContext());
    core->GetCurrentCamera()->Update(-1, core->BaseFunContext());
    EXPECT_FALSE(planet->FollowMaterialChanges()) << "heights and camera are no part of the land's colours";

    Material* snow = land->GetMaterial(land->GetNumMats() - 1);
    ASSERT_NE(snow, nullptr);
    snow->GetParam(0)->Set(Color(0.9, 0.2, 0.2), core->BaseFunContext());
    snow->Update(0, core->BaseFunContext());
    EXPECT_TRUE(planet->FollowMaterialChanges()) << "a leaf's colour";

    ASSERT_NE(leaf->GetFractal(), nullptr);
    // FollowMaterialChanges has used up the edit before, so each true answer from here on belongs
    // to the one edit just above it.
    leaf->GetFractal()->Update(-1, core->BaseFunContext());
    EXPECT_TRUE(planet->FollowMaterialChanges()) << "the texture leaf's fractal";
    leaf->Update(-1, core->BaseFunContext());
    EXPECT_TRUE(planet->FollowMaterialChanges()) << "the texture leaf";
    land->GetBlend(0)->Update(-1, core->BaseFunContext());
    EXPECT_TRUE(planet->FollowMaterialChanges()) << "a blend";
    EXPECT_FALSE(planet->FollowMaterialChanges());
}
