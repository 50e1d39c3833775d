/*
 * Checks the fractal whose running value grows by a share of itself at each octave, against
 * results worked out in the tests. Scripted basis values take the place of noise, so RunScript can
 * compare both the value and the number of octaves it took. Two further tests cover a running
 * value that starts at zero and the clamping of stored and driven roughness. The last one loads
 * parameter blocks of versions 1 to 3 and follows their records to the current indices.
 */
#include "FractalTestSupport.h"

namespace
{
// Current indices of this node's own parameters. The load test needs them twice: to pick the
// records an old version held and to say where those must land.
enum
{
    HeteroZeroOffset = 7,
    HeteroFixedCount = 9,
    HeteroRotate = 10,
    HeteroInputDomain = 11
};

const double HeteroL = std::exp(1.0) - 0.5;
// A roughness of 0.375 means an exponent of 1, so the two factors are 1 / L, about 0.4508, and 1 /
// L^2, about 0.2032.
const double HeteroF1 = Weight(0.375, 1);
const double HeteroF2 = Weight(0.375, 2);
} // namespace

using HeterofractalTest = FractalTest;

TEST_F(HeterofractalTest, GrowsTheRunningValueByEachOctave)
{
    const std::vector<double> script = {0.5, 0.3, -0.4};
    // An octave adds running value * factor * signal: 0.5 + 0.5 * 0.4508 * 0.3 is about 0.5676.
    // Octave 2 then multiplies this v1, not the first 0.5.
    const double v1 = 0.5 + 0.5 * (HeteroF1 * 0.3);
    struct Case
    {
        double count;
        double value;
        std::size_t octaves;
    } const cases[] = {
        {1.0, 0.5, 1},
        {1.5, 0.5 + 0.5 * (HeteroF1 * (0.3 * 0.5)), 2},
        {2.0, v1, 2},
        {2.5, v1 + v1 * (HeteroF2 * (-0.4 * 0.5)), 3},
        {3.0, v1 + v1 * (HeteroF2 * -0.4), 3},
        {2.999999, v1 + v1 * (HeteroF2 * (-0.4 * 0.999999)), 3},
    };
    // The count of 2.999999 must keep two whole octaves and end on the fraction 0.999999. Rounding
    // it up to 3 would shift the value by about 5e-8, far more than the tolerance.
    for (const Case& c : cases)
    {
        FHeterofractal node;
        const ScriptedRun run = RunScript(node, c.count, script);
        EXPECT_NEAR(c.value, run.value, 1e-14) << c.count;
        EXPECT_EQ(c.octaves, run.octaves) << c.count;
    }

    FHeterofractal node;
    SetValue(node, HeteroZeroOffset, 0.1);
    // The zero offset is subtracted from the first basis value, 0.5 - 0.1 = 0.4, but not from the
    // average of 0.25 that the value fades to.
    const double fade = FadeOf(0.5);
    EXPECT_NEAR(fade * 0.4 + (1.0 - fade) * 0.25, RunScript(node, 0.5, script, 0.25).value, 1e-14);
}

TEST_F(HeterofractalTest, StaysAtZeroWhenTheFirstOctaveIsAtTheZeroOffset)
{
    FHeterofractal node;
    SetValue(node, HeteroZeroOffset, 0.3);
    // The first value is 0.3 - 0.3 = 0 and later octaves multiply it, so the result is exactly 0
    // and needs no tolerance. A count of 6.5 takes all seven script values.
    EXPECT_EQ(0.0, RunScript(node, 6.5, {0.3, 0.9, 0.9, -0.7, 0.9, 0.8, 0.1}).value);
}

TEST_F(HeterofractalTest, ClampsADrivenRoughnessButNotTheStoredOne)
{
    // Three octaves of a constant 0.5 with spectral factors g1 and g2.
    auto sum = [](double g1, double g2) {
        const double v1 = 0.5 + 0.5 * g1 * 0.5;
        return v1 + v1 * g2 * 0.5;
    };
    struct Case
    {
        const char* what;
        double roughness;
        bool driven;
        double value;
    } const cases[] = {
        {"stored 1: every factor 1", 1.0, false, sum(1.0, 1.0)},
        {"stored 0: L^-4i", 0.0, false, sum(std::pow(HeteroL, -4.0), std::pow(HeteroL, -8.0))},
        {"stored -0.2 is not clamped: L^-24i", -0.2, false, sum(std::pow(HeteroL, -24.0), std::pow(HeteroL, -48.0))},
        {"driven 1.7 counts as 1", 1.7, true, sum(1.0, 1.0)},
        {"driven -0.2 counts as 0", -0.2, true, sum(std::pow(HeteroL, -4.0), std::pow(HeteroL, -8.0))},
    };
    // The two -0.2 cases tell the paths apart. Stored, the exponent is 24 and the later octaves
    // nearly vanish, leaving about 0.5; driven, the roughness becomes 0, the exponent 4 and the
    // result about 0.5108.
    for (const Case& c : cases)
    {
        ValueFunction roughness(c.roughness);
        FHeterofractal node;
        if (c.driven)
            ASSERT_TRUE(node.GetParam(FractalNode::RoughnessIndex)->SetFunction(&roughness));
        else
            SetValue(node, FractalNode::RoughnessIndex, c.roughness);
        EXPECT_NEAR(c.value, RunScript(node, 3.0, {0.5, 0.5, 0.5}).value, 1e-12) << c.what;
    }
}

TEST_F(HeterofractalTest, ReadsOldVersions)
{
    struct Case
    {
        unsigned version;
        std::initializer_list<int> stored;
        // Version 1 meant the exponent 1.5 - r: a stored 1.5 was exponent 0, which is roughness 1
        // now, and a stored 0 was exponent 1.5, now 0.25.
        double storedRoughness;
        double roughness;
        int fixedCount;
    } const cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, HeteroInputDomain}, 1.5, 1.0, 0},
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, HeteroInputDomain}, 0.0, 0.25, 0},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, HeteroInputDomain}, 0.6, 0.6, 0},
        {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, HeteroFixedCount, HeteroInputDomain}, 0.6, 0.6, 1},
    };
    for (const Case& c : cases)
    {
        FHeterofractal source;
        SetValue(source, FractalNode::RoughnessIndex, c.storedRoughness);
        SetValue(source, HeteroFixedCount, 1);
        SetValue(source, HeteroInputDomain, 2);

        FHeterofractal node;
        // Rotation starts at 0 so that the 1 expected below can only come from the load, as none
        // of these versions stored it.
        SetValue(node, HeteroRotate, 0);
        SetValue(node, HeteroFixedCount, 1);
        ASSERT_EQ(1, LoadBlock(node, ParamBlock(c.version, CopiesOf(source, c.stored)))) << c.version;
        // The old index 9 (version 2) lands in "Input domain", which chooses the 2-D loop.
        EXPECT_EQ(2, node.InputDomain());
        EXPECT_DOUBLE_EQ(c.roughness, node.GetParam(FractalNode::RoughnessIndex)->GetDouble(Base()));
        EXPECT_DOUBLE_EQ(c.roughness, node.StoredRoughness());
        EXPECT_EQ(1, node.GetParam(HeteroRotate)->GetInt(Base()));
        EXPECT_EQ(c.fixedCount, node.GetParam(HeteroFixedCount)->GetInt(Base()));
    }
    FHeterofractal node;
    EXPECT_EQ(10, node.OldVersionNumParams(2));
    EXPECT_EQ(11, node.OldVersionNumParams(3));
    EXPECT_EQ(HeteroInputDomain, node.ParamVersionConvert(2, 9));
    // Old index 9 depends on the version: the input domain in version 2, moved to 11, but the
    // fixed count in version 3, which stays at 9.
    EXPECT_EQ(HeteroRotate - 1, node.ParamVersionConvert(3, 9));
}
