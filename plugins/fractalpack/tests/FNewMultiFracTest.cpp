/*
 * Checks the fractal that cascades weighted signals: each is multiplied by the clamped product of
 * the previous one and the gain, and the spectral factors lag one octave behind. Scripted runs
 * cover partial counts and gains that stop or turn the cascade. Another test compares the
 * components of a vector result from the per-point and block paths. The last loads versions 1 and
 * 2, which differ in what they store and in how the fixed count is filled in.
 */
#include "FractalTestSupport.h"

namespace
{
enum
{
    NewMultiZeroOffset = 7,
    NewMultiGain = 8,
    NewMultiFixedCount = 10,
    NewMultiRotate = 11,
    NewMultiInputDomain = 12
};

// Must match the node's default lacunarity, because the expected factors are powers of it.
const double NewMultiL = std::exp(1.0) - 0.5;

double NewMultiClamp01(double t) { return t > 1.0 ? 1.0 : (t < 0.0 ? 0.0 : t); }
} // namespace

using NewMultiFracTest = FractalTest;

TEST_F(NewMultiFracTest, CascadesWeightedSignalsWithShiftedSpectralFactors)
{
    // Defaults: zero offset 0.01, gain 1, roughness 0.5 (H = 2/3); octaves 0
    // and 1 count in full, octave 2 carries L^(-2/3).
    FNewMultiFrac defaults;
    // Weight 1 serves octave 2, since octave i takes the factor of i - 1. Roughness 0.5 is
    // exponent 2/3, hence about 0.588.
    EXPECT_NEAR(std::pow(NewMultiL, -2.0 / 3.0), defaults.SpectralWeight(1), 1e-15);
    EXPECT_NEAR(0.588, defaults.SpectralWeight(1), 5e-4);

    const std::vector<double> script = {0.5, 0.3, 0.2};
    const double s0 = 0.51;
    // The zero offset is added in this node: 0.5 + 0.01 = 0.51, then 0.31 * 0.51 = 0.1581 and 0.21
    // * 0.1581, about 0.0332. The spectral factor stays out of the cascade and scales only what is
    // added to the sum.
    const double s1 = 0.31 * NewMultiClamp01(s0);
    const double s2 = 0.21 * NewMultiClamp01(s1);
    const double f2 = std::pow(NewMultiL, -2.0 / 3.0);
    struct Case
    {
        double count;
        double value;
        std::size_t octaves;
    } const cases[] = {
        {1.0, s0, 1},
        {1.5, s0 + 0.5 * s1, 2},
        {2.0, s0 + s1, 2},
        {2.5, s0 + s1 + 0.5 * f2 * s2, 3},
    };
    for (const Case& c : cases)
    {
        FNewMultiFrac node;
        const ScriptedRun run = RunScript(node, c.count, script);
        EXPECT_NEAR(c.value, run.value, 1e-14) << c.count;
        EXPECT_EQ(c.octaves, run.octaves) << c.count;
    }

    FNewMultiFrac node;
    const double fade = FadeOf(0.5);
    // The first signal carries the offset, but the average it fades to does not.
    EXPECT_NEAR(fade * s0 + (1.0 - fade) * 0.25, RunScript(node, 0.5, script, 0.25).value, 1e-14);
}

TEST_F(NewMultiFracTest, GainSteersTheCascade)
{
    struct Case
    {
        const char* what;
        double gain;
        std::vector<double> script;
        // In the second case the signal -0.29 * 0.51 is negative, so the next weight is 0 and the
        // later 0.9s add nothing. In the third, -0.49 * -1 gives the weight 0.49 and the signal
        // 0.245, whose own weight is then negative and clamped to 0.
        double value;
    } const cases[] = {
        {"gain 0: octave 0 alone", 0.0, {0.5, 0.9, 0.9, 0.9}, 0.51},
        {"a signal at or below 0 stops the cascade", 1.0, {0.5, -0.3, 0.9, 0.9}, 0.51 + (-0.29 * 0.51)},
        {"a negative gain turns a negative signal into a weight", -1.0, {-0.5, 0.49, 0.0, 0.0},
         -0.49 + 0.5 * 0.49},
    };
    for (const Case& c : cases)
    {
        FNewMultiFrac node;
        SetValue(node, NewMultiGain, c.gain);
        SetValue(node, FractalNode::RoughnessIndex, 1.0);   // every factor 1
        EXPECT_NEAR(c.value, RunScript(node, 4.0, c.script).value, 1e-14) << c.what;
    }
}

TEST_F(NewMultiFracTest, MovesComponentsAlongSuccessiveAxesOnlyPerPoint)
{
    struct Case
    {
        int domain;
        int equalA;
        int equalB;
    } const cases[] = {{1, 1, 2}, {2, 2, 3}};
    for (const Case& c : cases)
    {
        FNewMultiFrac node;
        SetValue(node, NewMultiInputDomain, c.domain);
        // The basis has to vary with position: a constant one would make the components equal
        // whatever their moves.
        node.SetSubPlug(0, new LinearBasis(0.2, Vec4d(0.3, 0.2, 0.1, 0.05)));
        CountFromDetail(node, 3.5);
        FunContext ctx = Point(0.0, 0.0, 0.0);
        Vec4d point;
        node.Eval(point, &ctx);
        // The move along an axis the loop does not use changes nothing.
        EXPECT_EQ(point[c.equalA], point[c.equalB]) << c.domain;
        EXPECT_NE(point[0], point[1]);

        Vec4d block;
        node.SIMDEval(&block, &ctx, 1, 1);
        // The block path moves its components differently: neighbours differ even in one
        // dimension.
        for (int k = 1; k < 4; ++k)
            EXPECT_NE(block[k - 1], block[k]) << c.domain << " component " << k;
    }
}

TEST_F(NewMultiFracTest, ReadsOldVersions)
{
    FNewMultiFrac source;
    SetValue(source, NewMultiRotate, 0);
    SetValue(source, NewMultiInputDomain, 1);
    SetValue(source, NewMultiZeroOffset, 0.3);

    // Version 1: the eleventh record is the rotation switch; the fixed count
    // keeps the node's flag and the domain its value.
    FNewMultiFrac v1;
    SetValue(v1, NewMultiFixedCount, 1);
    ASSERT_EQ(1, LoadBlock(v1, ParamBlock(1, CopiesOf(source, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, NewMultiRotate}))));
    EXPECT_EQ(0, v1.GetParam(NewMultiRotate)->GetInt(Base()));
    EXPECT_EQ(0, v1.RotatesPerOctave());
    EXPECT_EQ(1, v1.GetParam(NewMultiFixedCount)->GetInt(Base()));
    // The source's domain of 1 is not among the eleven records, so the node keeps its default of
    // 3.
    EXPECT_EQ(3, v1.InputDomain());
    EXPECT_EQ(0.3, v1.GetParam(NewMultiZeroOffset)->GetDouble(Base()));

    // Version 2: the twelfth record is the domain; the fixed count becomes 0.
    FNewMultiFrac v2;
    SetValue(v2, NewMultiFixedCount, 1);
    ASSERT_EQ(1, LoadBlock(v2, ParamBlock(2, CopiesOf(source, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, NewMultiRotate,
                                                               NewMultiInputDomain}))));
    // Version 2 stores no fixed count either, but here the node's 1 is replaced by 0, without
    // being marked as changed.
    EXPECT_EQ(0, v2.GetParam(NewMultiFixedCount)->GetInt(Base()));
    EXPECT_EQ(0, v2.GetParam(NewMultiFixedCount)->GetChanged());
    EXPECT_EQ(1, v2.InputDomain());
    EXPECT_EQ(11, v2.OldVersionNumParams(1));
    EXPECT_EQ(12, v2.OldVersionNumParams(2));
    EXPECT_EQ(-1, v2.OldVersionNumParams(3));
}
