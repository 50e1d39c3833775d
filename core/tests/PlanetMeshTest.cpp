#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/FunContext.h"
#include "terrain/CubeSphere.h"
#include "terrain/PlanetMesh.h"
#include "terrain/TerrainPatch.h"

namespace
{
Vec3d At(const TerrainPatch& p, int index)
{
    const PatchVertex& v = p.Vertices()[static_cast<std::size_t>(index)];
    return p.Centre() + Vec3d(v.x, v.y, v.z);
}

// Gently rolling ground: a few hundred metres of relief.
double Rolling(const Vec3d& p) { return 300.0 * std::sin(p.x * 1e-4) * std::cos(p.y * 1.3e-4) + 50.0; }

void RollingBlock(FunContext* block, int nx, int ny, double* out)
{
    for (int k = 0; k < nx * ny; ++k)
        out[k] = Rolling(block[k].position);
}
} // namespace

TEST(CubeSphere, FacesMeetAtTheCubeCorners)
{
    const double corner = 1.0 / std::sqrt(3.0);
    for (int face = 0; face < 6; ++face)
        for (double u : {-1.0, 1.0})
            for (double v : {-1.0, 1.0})
            {
                const Vec3d d = CubeFaceDirection(face, u, v);
                EXPECT_NEAR(d.Length(), 1.0, 1e-12);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(std::fabs(d[k]), corner, 1e-12);
            }
    // Neighbouring faces share their edge points.
    EXPECT_NEAR((CubeFaceDirection(0, 1.0, 0.3) - CubeFaceDirection(2, -1.0, 0.3)).Length(), 0.0, 1e-12);
}

TEST(TerrainPatch, GroundFacesOutwardAndSkirtsHangBelowTheEdges)
{
    const PatchKey key{4, 3, 2, 5};
    std::vector<FunContext> samples(TerrainPatch::SampleCount);
    TerrainLook look;
    look.ocean = false;
    TerrainPatch::FillSamples(key, look.radius, FunContext(), samples.data());
    std::vector<double> heights(samples.size());
    RollingBlock(samples.data(), TerrainPatch::SampleSide, TerrainPatch::SampleSide, heights.data());
    TerrainPatch patch(key);
    patch.Build(heights.data(), look);

    const std::vector<std::uint16_t>& indices = TerrainPatch::Indices();
    const int N = TerrainPatch::PatchSide;
    const std::size_t gridIndices = static_cast<std::size_t>((N - 1) * (N - 1) * 6);
    ASSERT_EQ(indices.size(), gridIndices + static_cast<std::size_t>(4 * (N - 1) * 6));
    for (std::size_t t = 0; t < indices.size(); t += 3)
    {
        const Vec3d a = At(patch, indices[t]), b = At(patch, indices[t + 1]), c = At(patch, indices[t + 2]);
        const Vec3d n = (b - a) ^ (c - a);
        if (t < gridIndices)
            EXPECT_GT(n % (a / a.Length()), 0.0) << "ground triangle " << t / 3;
        else
            // A wall faces away from the patch's middle.
            EXPECT_GT(n % (a - patch.Centre()), 0.0) << "skirt triangle " << t / 3;
    }
    for (int k = 0; k < N * N; ++k)
    {
        const Vec3d p = At(patch, k);
        const PatchVertex& v = patch.Vertices()[static_cast<std::size_t>(k)];
        // Positions are floats relative to the patch's centre.
        EXPECT_NEAR(p.Length() - look.radius, Rolling(p / p.Length() * look.radius), 1e-7 * patch.BoundRadius());
        EXPECT_NEAR(Vec3d(v.nx, v.ny, v.nz).Length(), 1.0, 1e-5);
        EXPECT_LE((p - patch.Centre()).Length(), patch.BoundRadius());
    }
}

TEST(TerrainPatch, GroundUnderTheSeaIsDrawnAtSeaLevel)
{
    const PatchKey key{0, 2, 1, 1};
    std::vector<FunContext> samples(TerrainPatch::SampleCount);
    TerrainLook look;
    look.seaLevel = 100.0;
    TerrainPatch::FillSamples(key, look.radius, FunContext(), samples.data());
    std::vector<double> heights(samples.size(), -250.0);
    TerrainPatch patch(key);
    patch.Build(heights.data(), look);
    const Vec3d p = At(patch, 7);
    EXPECT_NEAR(p.Length(), look.radius + 100.0, 1e-7 * patch.BoundRadius());
    const PatchVertex& v = patch.Vertices()[7];
    EXPECT_GT(v.b, v.r); // water blue
}

class PlanetMeshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TerrainLook look;
        look.ocean = false;
        mesh.SetLook(look);
        where = Vec3d(0.6, 0.48, 0.64);
        where.Normalize();
        const Vec3d ground = where * (look.radius + Rolling(where * look.radius));
        camera.SetPosition(ground + where * 100.0, nullptr);
        Vec3d ahead = Vec3d(0.0, 0.0, 1.0) - where * where.z;
        camera.SetOrientation(ahead, where, nullptr);
        camera.SetAspect(4.0 / 3.0, nullptr);
    }

    int blocks = 0;
    PlanetMesh mesh{[this](FunContext* block, int nx, int ny, double* out) {
        ++blocks;
        EXPECT_EQ(nx, TerrainPatch::SampleSide);
        EXPECT_EQ(ny % TerrainPatch::SampleSide, 0);
        RollingBlock(block, nx, ny, out);
    }};
    Camera camera;
    Vec3d where;
};

TEST_F(PlanetMeshTest, DetailArrivesOverSeveralFramesAndIsFinestNearTheCamera)
{
    // A tiny budget builds one block per frame.
    mesh.SetBuildBudget(std::chrono::microseconds(1));
    mesh.Update(camera, FunContext(), false);
    EXPECT_GT(mesh.DrawnPatches(), 0) << "the roots are there from the first frame";
    const int first = mesh.Pending();
    EXPECT_GT(first, 0);
    int frames = 1;
    while (mesh.Pending() > 0 && frames < 500)
    {
        mesh.Update(camera, FunContext(), false);
        ++frames;
    }
    EXPECT_EQ(mesh.Pending(), 0);
    EXPECT_GT(frames, 5);
    EXPECT_LT(mesh.DrawnPatches(), 600);

    // Frozen: nothing more is built.
    mesh.Invalidate();
    const int before = blocks;
    mesh.Update(camera, FunContext(), true);
    EXPECT_EQ(blocks, before + 1) << "only the roots";
}

TEST_F(PlanetMeshTest, CloserGroundGetsFinerPatches)
{
    mesh.SetBuildBudget(std::chrono::seconds(5));
    for (int k = 0; k < 20 && (k == 0 || mesh.Pending() > 0); ++k)
        mesh.Update(camera, FunContext(), false);
    ASSERT_EQ(mesh.Pending(), 0);
    const std::vector<PatchKey> drawn = mesh.DrawnKeys();
    int nearLevel = 0, farLevel = 99;
    for (const PatchKey& key : drawn)
    {
        const Vec3d centre = CubeFaceDirection(key.face, -1.0 + (key.i + 0.5) * 2.0 / (1 << key.level),
                                               -1.0 + (key.j + 0.5) * 2.0 / (1 << key.level));
        const double distance = std::acos(std::min(1.0, centre % where)) * 6.0e6;
        if (distance < 2000.0)
            nearLevel = std::max(nearLevel, key.level);
        if (distance > 200000.0)
            farLevel = std::min(farLevel, key.level);
    }
    EXPECT_GE(nearLevel, 12);
    EXPECT_LE(farLevel, 8);
    EXPECT_GT(nearLevel, farLevel + 4);
}
