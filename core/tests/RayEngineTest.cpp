/*
 * Checks the ray engine on small scenes whose answers can mostly be worked out by hand. The
 * fixture gives each test a new engine with an open scene; the test adds meshes or grids, calls
 * Commit, and then asks Intersect for the nearest hit or Occluded for a plain yes or no. Mesh
 * numbers follow the order of adding, and a mesh that is refused still uses up its number. One
 * test has several threads share an engine and compares their answers with those of a single
 * thread.
 */
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "render/EmbreeRayEngine.h"
#include "CoreTestSupport.h"

namespace
{
// The ray starts at its origin (near limit 0) and by default has no practical end. With a
// direction of length 1, hit.t and far are plain distances.
EngineRay Ray(float ox, float oy, float oz, float dx, float dy, float dz, float far = 1e30f)
{
    return EngineRay{{ox, oy, oz}, {dx, dy, dz}, 0.0f, far};
}

class RayEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = EmbreeRayEngine::Create();
        ASSERT_NE(engine, nullptr);
        engine->InitRayEngine();
    }

    // The unit right triangle in the plane z = height.
    unsigned AddTriangle(float height)
    {
        // With the corners in this order, the weights of a hit are its own coordinates: u belongs
        // to the second corner and equals x, v belongs to the third and equals y.
        const float xyz[] = {0.0f, 0.0f, height, 1.0f, 0.0f, height, 0.0f, 1.0f, height};
        const std::uint32_t indices[] = {0, 1, 2};
        return engine->AddMesh(xyz, 3, indices, 1);
    }

    std::unique_ptr<EmbreeRayEngine> engine;
};
} // namespace

TEST_F(RayEngineTest, ATriangleIsHitMissedAndOccludes)
{
    const unsigned low = AddTriangle(0.0f);
    const unsigned high = AddTriangle(2.0f);
    EXPECT_EQ(low, 0u);
    EXPECT_EQ(high, 1u);
    engine->Commit();

    EngineHit hit{};
    // From above, the nearer triangle is the one found, with its weights.
    ASSERT_TRUE(engine->Intersect(Ray(0.25f, 0.5f, 5.0f, 0.0f, 0.0f, -1.0f), hit));
    EXPECT_EQ(hit.mesh, high);
    EXPECT_EQ(hit.triangle, 0u);
    // From z = 5 down to the plane z = 2.
    EXPECT_FLOAT_EQ(hit.t, 3.0f);
    EXPECT_NEAR(hit.u, 0.25f, 1e-6f);
    EXPECT_NEAR(hit.v, 0.5f, 1e-6f);
    // From between them, looking down: only the low one.
    ASSERT_TRUE(engine->Intersect(Ray(0.25f, 0.25f, 1.0f, 0.0f, 0.0f, -1.0f), hit));
    EXPECT_EQ(hit.mesh, low);
    EXPECT_FLOAT_EQ(hit.t, 1.0f);

    // The triangle covers x + y <= 1, and here the sum is 1.5.
    EXPECT_FALSE(engine->Intersect(Ray(0.75f, 0.75f, 5.0f, 0.0f, 0.0f, -1.0f), hit)) << "outside the hypotenuse";
    EXPECT_FALSE(engine->Intersect(Ray(0.25f, 0.25f, 5.0f, 0.0f, 0.0f, 1.0f), hit)) << "looking away";
    // The nearer triangle is 3 away, so a ray that ends after 2.5 stops at z = 2.5, above both.
    EXPECT_FALSE(engine->Intersect(Ray(0.25f, 0.25f, 5.0f, 0.0f, 0.0f, -1.0f, 2.5f), hit)) << "too short";

    EXPECT_TRUE(engine->Occluded(Ray(0.25f, 0.25f, 5.0f, 0.0f, 0.0f, -1.0f)));
    EXPECT_FALSE(engine->Occluded(Ray(0.25f, 0.25f, 5.0f, 0.0f, 0.0f, -1.0f, 2.5f)));
    EXPECT_FALSE(engine->Occluded(Ray(0.75f, 0.75f, 5.0f, 0.0f, 0.0f, -1.0f)));
}

TEST_F(RayEngineTest, CloseEmptiesTheSceneAndBadMeshesAreLeftOut)
{
    AddTriangle(0.0f);
    // An index past the vertices: the mesh keeps its number but holds nothing.
    const float xyz[] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f};
    const std::uint32_t bad[] = {0, 1, 3};
    EXPECT_EQ(engine->AddMesh(xyz, 3, bad, 1), 1u);
    engine->Commit();
    EngineHit hit{};
    // The refused triangle would lie at z = 1, nearer to the eye than mesh 0 at z = 0. A hit on
    // mesh 0 therefore shows that nothing of it entered the scene.
    ASSERT_TRUE(engine->Intersect(Ray(0.25f, 0.25f, 5.0f, 0.0f, 0.0f, -1.0f), hit));
    EXPECT_EQ(hit.mesh, 0u);

    engine->CloseRayEngine();
    // Rays asked of a closed engine must answer no instead of failing.
    EXPECT_FALSE(engine->Intersect(Ray(0.25f, 0.25f, 5.0f, 0.0f, 0.0f, -1.0f), hit));
    EXPECT_FALSE(engine->Occluded(Ray(0.25f, 0.25f, 5.0f, 0.0f, 0.0f, -1.0f)));

    // A new scene numbers its meshes from 0 again.
    engine->InitRayEngine();
    EXPECT_EQ(AddTriangle(1.0f), 0u);
    engine->Commit();
    ASSERT_TRUE(engine->Intersect(Ray(0.25f, 0.25f, 5.0f, 0.0f, 0.0f, -1.0f), hit));
    EXPECT_FLOAT_EQ(hit.t, 4.0f);
}

TEST_F(RayEngineTest, ManyThreadsGetTheAnswersOfOne)
{
    // A bumpy grid of 64 x 64 squares.
    constexpr int G = 65;
    std::vector<float> xyz;
    for (int j = 0; j < G; ++j)
        for (int i = 0; i < G; ++i)
            xyz.insert(xyz.end(), {static_cast<float>(i), static_cast<float>(j),
                                   static_cast<float>(std::sin(i * 0.7) * std::cos(j * 0.45))});
    std::vector<std::uint32_t> indices;
    for (int j = 0; j + 1 < G; ++j)
        for (int i = 0; i + 1 < G; ++i)
        {
            // The two triangles of a square share the diagonal from a to a + G + 1. For the first
            // square they are 0, 1, 66 and 0, 66, 65.
            const std::uint32_t a = j * G + i;
            indices.insert(indices.end(), {a, a + 1, a + G + 1, a, a + G + 1, a + G});
        }
    engine->AddMesh(xyz.data(), xyz.size() / 3, indices.data(), indices.size() / 3);
    engine->Commit();

    constexpr int Rays = 20000;
    const auto rayOf = [](int k) {
        // 200 rays to a row and 100 rows: x runs from 0.5 to about 63.6 and y to about 62.9, so
        // the starts lie over the grid, which spans 0 to 64.
        const float x = 0.5f + static_cast<float>(k % 200) * 0.3171f;
        const float y = 0.5f + static_cast<float>(k / 200) * 0.6301f;
        return Ray(x, y, 4.0f, 0.05f * std::sin(static_cast<float>(k)), 0.1f, -1.0f);
    };
    std::vector<EngineHit> expected(Rays);
    std::vector<char> expectedHit(Rays), expectedBlocked(Rays);
    for (int k = 0; k < Rays; ++k)
    {
        expectedHit[k] = engine->Intersect(rayOf(k), expected[k]);
        expectedBlocked[k] = engine->Occluded(rayOf(k));
    }

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // Eight threads start at 0 to 7 and step by 3, so apart from the first few rays each
            // one is asked by two or three threads.
            for (int k = t; k < Rays; k += 3)
            {
                EngineHit hit{};
                const bool found = engine->Intersect(rayOf(k), hit);
                // The floats are compared exactly: sharing the engine may not change even the last
                // bit. The weights and t count only when something was hit.
                if (found != static_cast<bool>(expectedHit[k]) ||
                    engine->Occluded(rayOf(k)) != static_cast<bool>(expectedBlocked[k]) ||
                    (found && (hit.t != expected[k].t || hit.triangle != expected[k].triangle ||
                               hit.u != expected[k].u || hit.v != expected[k].v)))
                    ++mismatches;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(mismatches.load(), 0);
    // Without this, a scene that every ray misses would pass the comparison.
    EXPECT_GT(std::count(expectedHit.begin(), expectedHit.end(), 1), Rays / 2);
}

TEST_F(CoreTest, TheCoreKeepsOneRayEngine)
{
    RayEngine* engine = core->GetRayEngine();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(core->GetRayEngine(), engine);
}

TEST_F(RayEngineTest, GridsAreHitWhereTheyLieAndRefusedPastTheirVertices)
{
    // A 3 x 2 grid in the plane z = 1 over x 0..2, y 0..1, in a row stride
    // of 4 (the fourth vertex of each row is not part of it), read in place.
    std::vector<float> xyz;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            xyz.insert(xyz.end(), {float(x), float(y), x < 3 ? 1.0f : 9.0f});
    // Embree may load 16 bytes for a vertex of 12, so a buffer read in place needs one more float
    // after the last vertex.
    xyz.push_back(0.0f);
    // First vertex, row stride, width and height. The second grid lies on the left cell of the
    // first, so the ray at x = 1.5 below can only meet grid 0.
    const EngineGrid grids[] = {{0, 4, 3, 2}, {0, 4, 2, 2}};
    const unsigned mesh = engine->AddGrids(xyz.data(), 8, grids, 2);
    // Past the last vertex: a mesh without ground.
    const EngineGrid outside[] = {{2, 4, 3, 2}};
    EXPECT_EQ(engine->AddGrids(xyz.data(), 8, outside, 1), mesh + 1);
    engine->Commit();

    EngineHit hit{};
    ASSERT_TRUE(engine->Intersect(Ray(1.5f, 0.25f, 5.0f, 0.0f, 0.0f, -1.0f), hit));
    EXPECT_EQ(hit.mesh, mesh);
    EXPECT_EQ(hit.triangle, 0u);
    EXPECT_FLOAT_EQ(hit.t, 4.0f);
    // The weights run across the whole grid, not one cell: 1.5 of a width of 2 is 0.75, and 0.25
    // of a height of 1 is 0.25.
    EXPECT_NEAR(hit.u, 0.75f, 1e-5f);
    EXPECT_NEAR(hit.v, 0.25f, 1e-5f);
    // Only the grids' cells are ground; the fourth column is not.
    EXPECT_FALSE(engine->Intersect(Ray(2.5f, 0.5f, 5.0f, 0.0f, 0.0f, -1.0f), hit));
    EXPECT_TRUE(engine->Occluded(Ray(0.5f, 0.5f, 5.0f, 0.0f, 0.0f, -1.0f)));
}
