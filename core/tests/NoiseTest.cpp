/*
 * Tests gradient noise in one to four dimensions: its range and mean over random points, its zeros
 * on the lattice, its smoothness, and its block calls against single ones. The value tests work on
 * a noise object made directly, with a null last argument and no core. Only the last test starts a
 * core, to make the same noise through the registry and check how it presents itself.
 */
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/GradientNoise.h"

namespace
{
// Running extremes and sum of a series. The extremes start far outside the noise's range, so the
// first value replaces both; at least one value must be added before the mean is taken.
struct Stats
{
    double lo = 1e9, hi = -1e9, sum = 0.0;
    int n = 0;
    void Add(double v)
    {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
        ++n;
    }
};
} // namespace

TEST(GradientNoise, ValuesStayInRangeAverageZeroAndUseTheRange)
{
    GradientNoise noise;
    // A fixed seed, so a failure shows up again on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> u(-300.0, 300.0);
    Stats s[4];
    for (int i = 0; i < 200000; ++i)
    {
        const double a = u(random), b = u(random), c = u(random), d = u(random);
        s[0].Add(noise.Value1D(a, nullptr));
        s[1].Add(noise.Value2D(Vec2d(a, b), nullptr));
        s[2].Add(noise.Value3D(Vec3d(a, b, c), nullptr));
        s[3].Add(noise.Value4D(Vec4d(a, b, c, d), nullptr));
    }
    for (int k = 0; k < 4; ++k)
    {
        SCOPED_TRACE(k + 1);
        EXPECT_GE(s[k].lo, -1.0);
        EXPECT_LE(s[k].hi, 1.0);
        // Staying within -1 and 1 would also hold for a noise that is nearly flat; these two ask
        // that the range is really used.
        EXPECT_LT(s[k].lo, -0.6);
        EXPECT_GT(s[k].hi, 0.6);
        // For values within -1 and 1 the mean of 200000 samples has a standard error of at most 1
        // / sqrt(200000), about 0.0022, so 0.01 leaves ample room for chance.
        EXPECT_NEAR(s[k].sum / s[k].n, noise.Average(), 0.01);
    }
    EXPECT_EQ(noise.Average(), 0.0);
}

TEST(GradientNoise, IsZeroOnTheLatticeAndContinuous)
{
    GradientNoise noise;
    EXPECT_EQ(noise.Value3D(Vec3d(3.0, -7.0, 12.0), nullptr), 0.0);
    EXPECT_EQ(noise.Value4D(Vec4d(1.0, 2.0, 3.0, 4.0), nullptr), 0.0);
    const Vec3d p(10.3, -4.7, 0.55);
    const double v = noise.Value3D(p, nullptr);
    // A step of 1e-6 may change the value by at most 1e-5, so a jump between neighbouring points
    // would fail here.
    EXPECT_NEAR(noise.Value3D(p + Vec3d(1e-6, 0.0, 0.0), nullptr), v, 1e-5);
    EXPECT_NE(noise.Value3D(p + Vec3d(0.5, 0.0, 0.0), nullptr), v);
    EXPECT_EQ(noise.Value3D(p, nullptr), v) << "deterministic";
    EXPECT_DOUBLE_EQ(noise.Evaluate2D(1.25, 2.5), noise.Value2D(Vec2d(1.25, 2.5), nullptr));
}

TEST(GradientNoise, BlocksEqualPointsAndOddInputIsSafe)
{
    GradientNoise noise;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN, infinities and -1e300 fit no integer type, so turning them straight into a cell index
    // would be undefined. The result must still be finite.
    Vec3d p[5] = {Vec3d(0.1, 0.2, 0.3), Vec3d(-5.5, 1e12, 3.0), Vec3d(nan, 0.5, 0.5), Vec3d(inf, -inf, 0.0),
                  Vec3d(-1e300, 2.5, 7.75)};
    double out[5];
    noise.Block3D(p, out, 5, nullptr);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(out[i], noise.Value3D(p[i], nullptr)) << i;
        EXPECT_TRUE(std::isfinite(out[i])) << i;
    }
    Vec4d q[2] = {Vec4d(0.3, 0.6, 0.9, 1.2), Vec4d(nan, 1.0, 2.0, inf)};
    double out4[2];
    noise.Block4D(q, out4, 2, nullptr);
    EXPECT_EQ(out4[0], noise.Value4D(q[0], nullptr));
    EXPECT_TRUE(std::isfinite(out4[1]));
    double x[2] = {0.4, -17.6};
    double out1[2];
    noise.Block1D(x, out1, 2, nullptr);
    EXPECT_EQ(out1[1], noise.Value1D(-17.6, nullptr));
    Vec2d v2[1] = {Vec2d(0.4, 0.9)};
    double out2[1];
    noise.Block2D(v2, out2, 1, nullptr);
    EXPECT_EQ(out2[0], noise.Value2D(v2[0], nullptr));
}

TEST(GradientNoise, IsABasisMadeByTheCore)
{
    Core* core = VornInitialize(std::string());
    std::unique_ptr<Plugged> made(core->Registry().Create(GradientNoise::ID));
    auto* noise = dynamic_cast<Noise*>(made.get());
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(noise->ObjectType(), OT_BASIS);
    EXPECT_EQ(noise->ObjectTypeFamily(), 0u);
    EXPECT_EQ(noise->ObjectID(), 0x60002u);
    EXPECT_EQ(noise->Name(), "Gradient Noise");
    Plugin* factory = core->Registry().GetByID(0x60002);
    EXPECT_EQ(factory->ObjectType(), OT_BASIS);
    EXPECT_EQ(factory->Name(), "Gradient Noise");
    // The noise has to go before the core that made it is shut down.
    made.reset();
    VornUninitialize(core);
}
