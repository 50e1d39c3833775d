/*
 * Checks that the SIMD paths this processor supports give, bit for bit, the noise values and
 * octave steps of one point at a time. A fixed-seed point set, salted with infinities, NaN and
 * lattice points, goes through the block calls under each supported path and is compared by raw
 * bytes with the one-point results. The active path outlasts a test, so the fixture records it
 * before the body runs and puts it back afterwards. The last test covers names, refusals and the
 * start-up choice.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/GradientNoise.h"
#include "VornCore/OctaveStep.h"
#include "VornCore/SimdDispatch.h"

namespace
{
// Puts the start-up path back after a test that switches paths.
class SimdPaths : public ::testing::Test
{
protected:
    // Runs even when an ASSERT has ended the test body early, so a failed path does not stay
    // active for the next test.
    void TearDown() override { SimdDispatch::Use(startPath); }
    const SimdPath startPath = SimdDispatch::Active();
};

// The seed is fixed, so a failure can be repeated. The result holds 4099 + 15 = 4114 points, which
// leaves two over after groups of 4 or 8 and so also exercises the tail of a block.
std::vector<Vec4d> Points()
{
    std::mt19937_64 rng(4242);
    std::uniform_real_distribution<double> near(-300.0, 300.0), far(-4e9, 4e9);
    std::vector<Vec4d> p;
    for (int i = 0; i < 4099; ++i)   // not a multiple of any lane count
    {
        // Index 0 and each 97th after it, 43 points in total, draw from the far range, which goes
        // beyond what a signed 32-bit cell number can hold.
        auto& d = i % 97 == 0 ? far : near;
        p.emplace_back(d(rng), d(rng), d(rng), d(rng));
    }
    // Lattice points, negative cells, and what folds or counts as 0.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Vec4d odd[] = {Vec4d(0.0), Vec4d(-1.0, 2.0, -3.0, 4.0), Vec4d(-0.5, -0.25, -1e-300, 0.75),
                         Vec4d(inf, -inf, nan, 1e300), Vec4d(255.999, 256.0, -256.0, 1e9)};
    // Each pass inserts at a fixed position, so the five land in reverse order and the three
    // copies fill slots 0 to 14. An odd point sits at j, j + 5 and j + 10: for j = 0 that is lanes
    // 0, 1 and 2 of 4, or 0, 5 and 2 of 8.
    for (int k = 0; k < 3; ++k)
        for (const Vec4d& q : odd)
            p.insert(p.begin() + 5 * k, q);
    return p;
}

struct Results
{
    std::vector<double> d1, d2, d3, d4;
};

Results EvaluateBlocks(const std::vector<Vec4d>& points)
{
    const GradientNoise noise;
    std::vector<double> x;
    std::vector<Vec2d> p2;
    std::vector<Vec3d> p3;
    for (const Vec4d& q : points)
    {
        x.push_back(q.x);
        p2.emplace_back(q.x, q.y);
        p3.emplace_back(q.x, q.y, q.z);
    }
    const int n = static_cast<int>(points.size());
    // Sized up front because the block calls write through bare pointers.
    Results r{std::vector<double>(points.size()), std::vector<double>(points.size()),
              std::vector<double>(points.size()), std::vector<double>(points.size())};
    noise.Block1D(x.data(), r.d1.data(), n, nullptr);
    noise.Block2D(p2.data(), r.d2.data(), n, nullptr);
    noise.Block3D(p3.data(), r.d3.data(), n, nullptr);
    noise.Block4D(points.data(), r.d4.data(), n, nullptr);
    return r;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    // Bytes rather than ==: a NaN matches itself if its bits do, and 0.0 differs from -0.0. The
    // size test comes first so memcmp does not read past the shorter vector.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}
} // namespace

TEST_F(SimdPaths, EveryPathGivesThePointFormsBitsInBlocks)
{
    const std::vector<Vec4d> points = Points();
    const GradientNoise noise;
    // Computed once, under the start-up path, then held against the blocks of each path in turn.
    Results pointwise;
    for (const Vec4d& q : points)
    {
        pointwise.d1.push_back(noise.Value1D(q.x, nullptr));
        pointwise.d2.push_back(noise.Value2D(Vec2d(q.x, q.y), nullptr));
        pointwise.d3.push_back(noise.Value3D(Vec3d(q.x, q.y, q.z), nullptr));
        pointwise.d4.push_back(noise.Value4D(q, nullptr));
    }
    const std::vector<SimdPath> paths = SimdDispatch::SupportedPaths();
    ASSERT_EQ(SimdPath::Baseline, paths.front());
    for (const SimdPath path : paths)
    {
        SCOPED_TRACE(SimdDispatch::Name(path));
        ASSERT_TRUE(SimdDispatch::Use(path));
        EXPECT_EQ(path, SimdDispatch::Active());
        const Results blocks = EvaluateBlocks(points);
        EXPECT_TRUE(SameBits(pointwise.d1, blocks.d1));
        EXPECT_TRUE(SameBits(pointwise.d2, blocks.d2));
        EXPECT_TRUE(SameBits(pointwise.d3, blocks.d3));
        EXPECT_TRUE(SameBits(pointwise.d4, blocks.d4));
    }
}

// Positions stepped a whole run at once and one at a time (the one-point
// form), with and without the turn, in every dimension count.
TEST_F(SimdPaths, EveryPathStepsOctavesAsOnePositionAtATime)
{
    const std::vector<Vec4d> points = Points();
    constexpr double lacunarity = 2.1753;
    for (const SimdPath path : SimdDispatch::SupportedPaths())
    {
        ASSERT_TRUE(SimdDispatch::Use(path));
        for (const bool rotate : {false, true})
        {
            SCOPED_TRACE(std::string(SimdDispatch::Name(path)) + (rotate ? " turning" : " scaling"));
            std::vector<double> x1, x1One;
            std::vector<Vec2d> x2, x2One;
            std::vector<Vec3d> x3, x3One;
            std::vector<Vec4d> x4 = points, x4One = points;
            for (const Vec4d& q : points)
            {
                x1.push_back(q.x);
                x2.emplace_back(q.x, q.y);
                x3.emplace_back(q.x, q.y, q.z);
            }
            // Step works in place, so the one-at-a-time copies must be taken before the whole run
            // is stepped.
            x1One = x1;
            x2One = x2;
            x3One = x3;
            const int n = static_cast<int>(points.size());
            OctaveStep::Step(x1.data(), n, lacunarity);
            OctaveStep::Step(x2.data(), n, lacunarity, rotate);
            OctaveStep::Step(x3.data(), n, lacunarity, rotate);
            OctaveStep::Step(x4.data(), n, lacunarity, rotate);
            for (int i = 0; i < n; ++i)
            {
                OctaveStep::Step(&x1One[i], 1, lacunarity);
                OctaveStep::Step(&x2One[i], 1, lacunarity, rotate);
                OctaveStep::Step(&x3One[i], 1, lacunarity, rotate);
                OctaveStep::Step(&x4One[i], 1, lacunarity, rotate);
            }
            EXPECT_TRUE(SameBits(x1, x1One));
            EXPECT_EQ(0, std::memcmp(x2.data(), x2One.data(), x2.size() * sizeof(Vec2d)));
            EXPECT_EQ(0, std::memcmp(x3.data(), x3One.data(), x3.size() * sizeof(Vec3d)));
            EXPECT_EQ(0, std::memcmp(x4.data(), x4One.data(), x4.size() * sizeof(Vec4d)));
        }
    }
}

TEST_F(SimdPaths, NamesPathsAndRefusesOnesTheProcessorLacks)
{
    EXPECT_STREQ("baseline", SimdDispatch::Name(SimdPath::Baseline));
    EXPECT_STREQ("avx2", SimdDispatch::Name(SimdPath::Avx2));
    EXPECT_STREQ("avx512", SimdDispatch::Name(SimdPath::Avx512));
    EXPECT_TRUE(SimdDispatch::Supported(SimdPath::Baseline));
    for (const SimdPath path : {SimdPath::Avx2, SimdPath::Avx512})
    {
        // On a processor with both wide paths the loop checks nothing.
        if (SimdDispatch::Supported(path))
            continue;
        EXPECT_FALSE(SimdDispatch::Use(path));
        // No Use has succeeded in this test, so a refusal must leave the start-up path in place.
        EXPECT_EQ(startPath, SimdDispatch::Active());
    }
    // The start-up path is the widest, unless the environment asks for less.
    const char* forced = std::getenv(SimdDispatch::EnvironmentVariable);
    if (!forced)
    {
        // Relies on SupportedPaths listing the widest path last.
        EXPECT_EQ(SimdDispatch::SupportedPaths().back(), startPath);
    }
    else if (std::string(forced) == "baseline")
    {
        EXPECT_EQ(SimdPath::Baseline, startPath);
    }
}
