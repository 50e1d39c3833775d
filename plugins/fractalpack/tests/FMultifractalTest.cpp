/*
 * Checks the fractal in which an octave's weight is the previous contribution times the gain plus
 * the fine detail, held between -1 and 1. Scripted basis values give signals whose sums can be
 * followed by hand, for partial counts and for weights at both limits. The load tests read
 * versions 1 to 3 into a node with different settings and check parameters, cached values and
 * changed flags. A block with a bad record tag must be refused.
 */
#include "FractalTestSupport.h"

namespace
{
enum
{
    MultiZeroOffset = 7,
    MultiGain = 8,
    MultiFineDetail = 9,
    MultiFixedCount = 11,
    MultiRotate = 12,
    MultiInputDomain = 13
};

const double MultiF1 = Weight(0.375, 1);
const double MultiF2 = Weight(0.375, 2);
} // namespace

using MultifractalTest = FractalTest;

TEST_F(MultifractalTest, WeighsOctavesByTheContributionBefore)
{
    // Defaults: zero offset -0.2, gain 0.5, fine detail 0; a first basis
    // value of 0.8 gives s0 = 1 and a first weight of 0.5.
    const std::vector<double> script = {0.8, 0.3, -0.4};
    // Weight 0.5 times factor 0.4508 times the signal 0.3 + 0.2 = 0.5, about 0.1127. Unlike a
    // plain signal it includes the spectral factor, and it is this whole product that sets the
    // next weight.
    const double t1 = 0.5 * MultiF1 * 0.5;
    struct Case
    {
        double count;
        double value;
        std::size_t octaves;
    } const cases[] = {
        {1.0, 1.0, 1},
        {1.5, 1.0 + 0.5 * t1, 2},
        {2.0, 1.0 + t1, 2},
        {2.5, 1.0 + t1 + 0.5 * (t1 * 0.5) * MultiF2 * (-0.4 + 0.2), 3},
    };
    // At 2.5 the third weight is 0.1127 * 0.5, about 0.0564, and its signal is -0.2. Half of that
    // octave lowers the sum only from 1.1127 to about 1.1116.
    for (const Case& c : cases)
    {
        FMultifractal node;
        const ScriptedRun run = RunScript(node, c.count, script);
        EXPECT_NEAR(c.value, run.value, 1e-14) << c.count;
        EXPECT_EQ(c.octaves, run.octaves) << c.count;
    }

    // Below one octave it blends towards the average, which is not offset.
    FMultifractal node;
    const double fade = FadeOf(0.5);
    EXPECT_NEAR(fade * 1.0 + (1.0 - fade) * 0.25, RunScript(node, 0.5, script, 0.25).value, 1e-14);
}

TEST_F(MultifractalTest, ClampsWeightsFromGainAndFineDetail)
{
    const std::vector<double> script = {0.8, 0.8, 0.3};   // signals 1.0, 1.0, 0.5
    struct Case
    {
        const char* what;
        double gain;
        double fineDetail;
        // With gain -10 the first weight is -10, clamped to -1, which makes the contribution
        // -0.4508. Times -10 that is about 4.5, clamped to 1, so octave 1 is subtracted but octave
        // 2 is added. With gain 0 the fine detail alone is the weight, and -2 becomes -1.
        double value;
    } const cases[] = {
        {"no gain, no fine detail: octave 0 alone", 0.0, 0.0, 1.0},
        {"every weight 1: the plain sum", 0.0, 1.0, 1.0 + MultiF1 * 1.0 + MultiF2 * 0.5},
        {"every weight -1: later octaves subtracted", 0.0, -2.0, 1.0 - MultiF1 * 1.0 - MultiF2 * 0.5},
        {"a weight above 1 stays 1", 10.0, 0.0, 1.0 + MultiF1 + MultiF2 * 0.5},
        {"a weight below -1 stays -1", -10.0, 0.0, 1.0 - MultiF1 + MultiF2 * 0.5},
    };
    for (const Case& c : cases)
    {
        FMultifractal node;
        SetValue(node, MultiGain, c.gain);
        SetValue(node, MultiFineDetail, c.fineDetail);
        EXPECT_NEAR(c.value, RunScript(node, 3.0, script).value, 1e-14) << c.what;
    }
}

TEST_F(MultifractalTest, ReadsOldVersions)
{
    struct Case
    {
        unsigned version;
        std::initializer_list<int> stored;   // current indices, in stored order
        double storedRoughness;
        // Version 1's 0.5 is exponent 1, now 0.375. Its 2.5 is exponent -1, which no finite
        // roughness gives, and ends at this node's upper limit of 2.
        double roughness;
        int fixedCount;
    } const cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, MultiInputDomain}, 0.5, 0.375, 0},
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, MultiInputDomain}, 2.5, 2.0, 0},   // clamped, not infinite
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, MultiInputDomain}, 0.5, 0.5, 0},
        {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, MultiFixedCount, MultiInputDomain}, 0.5, 0.5, 1},
    };
    for (const Case& c : cases)
    {
        FMultifractal source;
        SetValue(source, FractalNode::LargestFeatureIndex, Vec4d(321.0));
        SetValue(source, FractalNode::RoughnessIndex, c.storedRoughness);
        SetValue(source, MultiFixedCount, 1);
        SetValue(source, MultiInputDomain, 2);

        FMultifractal node;
        // Set against the values expected after loading: rotation must become 1, and the fixed
        // count 0 where the version did not store it.
        SetValue(node, MultiRotate, 0);
        SetValue(node, MultiFixedCount, 1);
        ASSERT_EQ(1, LoadBlock(node, ParamBlock(c.version, CopiesOf(source, c.stored)))) << c.version;
        EXPECT_EQ(2, node.InputDomain());
        // The loaded input domain of 2 also decides the type of this parameter, which must become
        // a 2-D vector without losing its value. Reading y shows that the second component
        // survived.
        EXPECT_EQ(PT_VEC2D, node.GetParam(FractalNode::LargestFeatureIndex)->Type());
        EXPECT_EQ(321.0, node.GetParam(FractalNode::LargestFeatureIndex)->GetVec4d(Base()).y);
        EXPECT_DOUBLE_EQ(c.roughness, node.GetParam(FractalNode::RoughnessIndex)->GetDouble(Base()));
        EXPECT_DOUBLE_EQ(c.roughness, node.StoredRoughness());
        // The spectral weights are derived from the roughness, so they have to follow the
        // converted value and not the stored one.
        EXPECT_NEAR(Weight(c.roughness, 5), node.SpectralWeight(5), 1e-15);
        EXPECT_EQ(1, node.GetParam(MultiRotate)->GetInt(Base()));
        // A value filled in for a parameter the old version lacked must not count as a change.
        EXPECT_EQ(0, node.GetParam(MultiRotate)->GetChanged());
        EXPECT_EQ(c.fixedCount, node.GetParam(MultiFixedCount)->GetInt(Base()));
    }
}

TEST_F(MultifractalTest, RefusesABadRecordTagAndKeepsItsPositions)
{
    FMultifractal node;
    SetValue(node, FractalNode::OffsetIndex, Vec4d(5.0));
    std::string bytes = ParamBlock(2, CopiesOf(node, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, MultiInputDomain}));
    bytes[8] = 13;   // the first record's tag
    // A good block gives 1; the wrong tag makes the load give 0.
    EXPECT_EQ(0, LoadBlock(node, bytes));
    EXPECT_EQ(Vec3d(5.0), node.GetParam(FractalNode::OffsetIndex)->GetVec3d(Base()));
    EXPECT_EQ(-1, node.OldVersionNumParams(4));
    EXPECT_EQ(12, node.OldVersionNumParams(1));
    EXPECT_EQ(13, node.OldVersionNumParams(3));
    // Old index 11 is the input domain in version 2 but the fixed count in version 3, so the
    // version must be known before a record can be placed.
    EXPECT_EQ(MultiInputDomain, node.ParamVersionConvert(2, 11));
    EXPECT_EQ(MultiFixedCount, node.ParamVersionConvert(3, 11));
}
