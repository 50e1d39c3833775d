/*
 * Checks the fractal in which an octave's weight follows from the signal before it, by a formula
 * that depends on the input domain. Expected sums are built from scripted signals, with the
 * weights worked out separately in the tests. The cases cover the weights in all four domains, a
 * weight that reaches zero, and a roughness above 1, both stored and driven. The last test loads
 * version 1 and checks the answers for a version the node does not list as old.
 */
#include "FractalTestSupport.h"

namespace
{
enum
{
    MountainZeroOffset = 7,
    MountainGain = 8,
    MountainFixedCount = 10,
    MountainRotate = 11,
    MountainInputDomain = 12
};

const double MountainF1 = Weight(0.375, 1);
const double MountainF2 = Weight(0.375, 2);

// The tests' own clamp, so that expected weights do not come from the code under test.
double Clamp01(double t) { return t > 1.0 ? 1.0 : (t < 0.0 ? 0.0 : t); }
} // namespace

using MountainFracTest = FractalTest;

TEST_F(MountainFracTest, WeighsOctavesByTheSignalBefore)
{
    // Defaults: zero offset -0.4, gain 1; signals 1.0, 0.6, -0.1; weight 1.
    const std::vector<double> script = {0.6, 0.2, -0.5};
    struct Case
    {
        double count;
        // The zero offset is subtracted, so 0.6 gives the signal 1.0. The 0.8 in the last row is
        // octave 2's weight, (0.5 + 0.5 * 0.6) * 1 * 1, and the sum there is about 1.2624.
        double value;
        std::size_t octaves;
    } const cases[] = {
        {1.0, 1.0, 1},
        {1.5, 1.0 + 0.5 * MountainF1 * 0.6, 2},
        {2.0, 1.0 + MountainF1 * 0.6, 2},
        {2.5, 1.0 + MountainF1 * 0.6 + 0.5 * 0.8 * MountainF2 * -0.1, 3},
    };
    for (const Case& c : cases)
    {
        FMountainFrac node;
        const ScriptedRun run = RunScript(node, c.count, script);
        EXPECT_NEAR(c.value, run.value, 1e-14) << c.count;
        EXPECT_EQ(c.octaves, run.octaves) << c.count;
    }

    FMountainFrac node;
    const double fade = FadeOf(0.5);
    EXPECT_NEAR(fade * 1.0 + (1.0 - fade) * 0.25, RunScript(node, 0.5, script, 0.25).value, 1e-14);
}

TEST_F(MountainFracTest, FormsTheNextWeightByInputDomain)
{
    // Gain 0.5: first weight 0.5, second signal 0.6, third -0.1.
    const double w0 = 0.5, s1 = 0.6, s2 = -0.1, g = 0.5;
    struct Case
    {
        int domain;
        // Domain 1 feeds back the full contribution, spectral factor included, giving about 0.284.
        // Domains 2 and 4 leave the factor out, 0.65 * 0.5 = 0.325. Domain 3 uses the bare signal
        // and multiplies by the old weight instead, 0.8 * 0.5 * 0.5 = 0.2.
        double w1;
    } const cases[] = {
        {1, Clamp01((0.5 + 0.5 * MountainF1 * w0 * s1) * g)},
        {2, Clamp01((0.5 + 0.5 * w0 * s1) * g)},
        {3, Clamp01((0.5 + 0.5 * s1) * g * w0)},
        {4, Clamp01((0.5 + 0.5 * w0 * s1) * g)},
    };
    for (const Case& c : cases)
    {
        FMountainFrac node;
        SetValue(node, MountainInputDomain, c.domain);
        SetValue(node, MountainGain, g);
        EXPECT_NEAR(1.0 + MountainF1 * w0 * s1 + MountainF2 * c.w1 * s2, RunScript(node, 3.0, {0.6, 0.2, -0.5}).value,
                    1e-14)
            << c.domain;
    }
}

TEST_F(MountainFracTest, AZeroWeightStaysZeroOnlyInThreeDimensions)
{
    // A first signal of -1 makes the first weight 0.
    for (const int domain : {1, 2, 3, 4})
    {
        FMountainFrac node;
        SetValue(node, MountainInputDomain, domain);
        const double value = RunScript(node, 3.0, {-1.4, 0.6, 0.6}).value;
        // Domain 3 multiplies by the old weight, so 0 stays 0 and only the first signal of -1
        // remains. Elsewhere the next weight is (0.5 + 0.5 * 0) * 1 = 0.5, and octave 2 counts
        // again.
        EXPECT_NEAR(domain == 3 ? -1.0 : -1.0 + MountainF2 * 0.5 * 1.0, value, 1e-14) << domain;
    }
    FMountainFrac node;
    // The gain multiplies each new weight, so 0 leaves octave 0 alone, however many follow.
    SetValue(node, MountainGain, 0.0);
    EXPECT_NEAR(1.0, RunScript(node, 5.0, {0.6, 0.6, 0.6, 0.6, 0.6}).value, 1e-14);
}

TEST_F(MountainFracTest, GrowingWeightsFromAStoredRoughnessAndClampedDrivenOne)
{
    FMountainFrac node;
    SetValue(node, FractalNode::RoughnessIndex, 1.5);
    // A stored 1.5 is not clamped: its exponent is negative, so the weights rise with the octave.
    EXPECT_GT(node.SpectralWeight(2), node.SpectralWeight(1));
    EXPECT_NEAR(Weight(1.5, 2), node.SpectralWeight(2), 1e-15);

    // Constant signal 1 keeps every weight at 1: the sum is the factors' sum.
    ValueFunction driven(1.5);
    // The function takes over from the stored 1.5 and is clamped to 1. Unclamped, the sum would
    // exceed 3.
    ASSERT_TRUE(node.GetParam(FractalNode::RoughnessIndex)->SetFunction(&driven));
    EXPECT_NEAR(3.0, RunScript(node, 3.0, {0.6, 0.6, 0.6}).value, 1e-14);
}

TEST_F(MountainFracTest, ReadsVersionOne)
{
    FMountainFrac source;
    SetValue(source, MountainInputDomain, 4);
    SetValue(source, MountainGain, 0.7);
    FMountainFrac node;
    // Version 1 lacks only the rotation switch; starting at 0 shows that the load sets it to 1.
    SetValue(node, MountainRotate, 0);
    ASSERT_EQ(
        1, LoadBlock(node, ParamBlock(1, CopiesOf(source, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, MountainInputDomain}))));
    EXPECT_EQ(4, node.InputDomain());
    EXPECT_EQ(4, node.GetParam(MountainInputDomain)->GetInt(Base()));
    EXPECT_EQ(1, node.GetParam(MountainRotate)->GetInt(Base()));
    EXPECT_EQ(0.7, node.GetParam(MountainGain)->GetDouble(Base()));
    EXPECT_EQ(12, node.OldVersionNumParams(1));
    EXPECT_EQ(-1, node.OldVersionNumParams(2));
    // Eleven records keep their index and the twelfth, old index 11, moves past the rotation
    // switch to 12.
    EXPECT_EQ(MountainInputDomain, node.ParamVersionConvert(1, 11));
    EXPECT_EQ(-1, node.ParamVersionConvert(2, 11));

    // Version 2 has no old table, so the load reports 0.
    std::istringstream nothing;
    VornInputStream in(nothing);
    EXPECT_EQ(0, node.OldVersionParamLoad(2, in));
}
