/*
 * Checks the fractal that adds its octaves independently, each basis value times its spectral
 * factor, with no octave weighing the next. Scripted basis values make the sums predictable, and
 * the same runs count the octaves taken. The other tests cover stored against driven roughness, a
 * detail that is not a number on the scalar, vector and block paths, and the loading of versions 1
 * to 3. The load test ends with a version 1 roughness that has no finite equivalent.
 */
#include <limits>

#include "FractalTestSupport.h"

namespace
{
enum
{
    MonoLacunarity = 7,
    MonoFixedCount = 8,
    MonoRotate = 9,
    MonoInputDomain = 10
};

// Has to equal the node's default lacunarity, e - 0.5 or about 2.218, because the tests leave that
// parameter alone.
const double MonoL = std::exp(1.0) - 0.5;
const double MonoF1 = Weight(0.375, 1);
const double MonoF2 = Weight(0.375, 2);
} // namespace

using MonofractalTest = FractalTest;

TEST_F(MonofractalTest, SumsIndependentOctaves)
{
    FMonofractal defaults;
    // With an exponent of 1 the weights are 1 / 2.218 = 0.4508 and its square, 0.2032.
    EXPECT_NEAR(0.4508, defaults.SpectralWeight(1), 5e-5);
    EXPECT_NEAR(0.2032, defaults.SpectralWeight(2), 5e-5);
    EXPECT_EQ("Rotate per octave", defaults.GetParam(MonoRotate)->GetName());

    // For a count of 2.5 the sum is 0.5 + 0.4508 * 0.3 + 0.5 * 0.2032 * -0.2, about 0.6149: only
    // the last octave is scaled by the fraction.
    const std::vector<double> script = {0.5, 0.3, -0.2};
    struct Case
    {
        double count;
        double value;
        std::size_t octaves;
    } const cases[] = {
        {1.0, 0.5, 1},
        {1.5, 0.5 + 0.5 * MonoF1 * 0.3, 2},
        {2.0, 0.5 + MonoF1 * 0.3, 2},
        {2.5, 0.5 + MonoF1 * 0.3 + 0.5 * MonoF2 * -0.2, 3},
        // Below one octave the sum shrinks; it does not blend towards the average.
        {0.5, FadeOf(0.5) * 0.5, 1},
    };
    for (const Case& c : cases)
    {
        FMonofractal node;
        // The average of 0.25 goes into each run so that a blend towards it would show in the case
        // of 0.5 octaves.
        const ScriptedRun run = RunScript(node, c.count, script, 0.25);
        EXPECT_NEAR(c.value, run.value, 1e-14) << c.count;
        // A started octave counts as a whole one, so 1.5 takes two, while exactly 2.0 must not ask
        // for a third.
        EXPECT_EQ(c.octaves, run.octaves) << c.count;
    }
}

TEST_F(MonofractalTest, SpectralFactorsFromStoredOrDrivenRoughness)
{
    struct Case
    {
        const char* what;
        double roughness;
        bool driven;
        double value;   // three octaves of a constant 1
    } const cases[] = {
        {"default: L^-i", 0.375, false, 1.0 + MonoF1 + MonoF2},
        {"stored 1: in full", 1.0, false, 3.0},
        {"stored -0.2: H = 24", -0.2, false, 1.0 + std::pow(MonoL, -24.0) + std::pow(MonoL, -48.0)},
        {"driven 1.5 counts as 1", 1.5, true, 3.0},
    };
    // Roughness 1 is exponent 0, so three octaves of 1 add up to 3. A driven 1.5 left unclamped
    // would have a negative exponent and factors above 1, giving more than 3.
    for (const Case& c : cases)
    {
        ValueFunction roughness(c.roughness);
        FMonofractal node;
        if (c.driven)
            ASSERT_TRUE(node.GetParam(FractalNode::RoughnessIndex)->SetFunction(&roughness));
        else
            SetValue(node, FractalNode::RoughnessIndex, c.roughness);
        EXPECT_NEAR(c.value, RunScript(node, 3.0, {1.0, 1.0, 1.0}).value, 1e-12) << c.what;
    }
}

TEST_F(MonofractalTest, GivesTheAverageForACountThatIsNotANumber)
{
    FMonofractal node;
    // A scale of 2 would turn the average of 0.25 into 0.5, so the 0.25 expected below shows that
    // this path returns the average unscaled.
    SetValue(node, FractalNode::ResultScaleIndex, 2.0);
    FunContext ctx = Point(0.1, 0.2, 0.3);
    SetValue(node, FractalNode::DetailIndex, std::numeric_limits<double>::quiet_NaN());
    // Starts away from the expected 0 so that an Eval that wrote nothing would be noticed.
    double value = 1.0;
    node.Eval(value, &ctx);
    EXPECT_EQ(0.0, value);

    node.SetSubPlug(0, new ConstantBasis(0.9, 0.25));
    node.Eval(value, &ctx);
    EXPECT_EQ(0.25, value);
    Vec3d v;
    node.Eval(v, &ctx);
    EXPECT_EQ(Vec3d(0.25), v);
    ctx.dP = std::numeric_limits<double>::quiet_NaN();
    Vec4d block;
    node.SIMDEval(&block, &ctx, 1, 1);
    // The block path fills three components with the average and leaves the fourth at 0.
    EXPECT_EQ(Vec4d(0.25, 0.25, 0.25, 0.0), block);
}

TEST_F(MonofractalTest, ReadsOldVersions)
{
    FMonofractal source;
    SetValue(source, MonoInputDomain, 2);
    SetValue(source, FractalNode::RoughnessIndex, 0.5);
    SetValue(source, MonoFixedCount, 1);

    // The source's 0.5 reads as exponent 1 in version 1 and so becomes 0.375. The missing rotation
    // switch becomes 1 for versions 1 and 2 but 0 for version 3.
    struct Case
    {
        unsigned version;
        std::initializer_list<int> stored;
        double roughness;
        int fixedCount;
        int rotate;
    } const cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7, MonoInputDomain}, 0.375, 0, 1},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, MonoInputDomain}, 0.5, 0, 1},
        {3, {0, 1, 2, 3, 4, 5, 6, 7, MonoFixedCount, MonoInputDomain}, 0.5, 1, 0},
    };
    for (const Case& c : cases)
    {
        FMonofractal node;
        SetValue(node, MonoFixedCount, 1);
        ASSERT_EQ(1, LoadBlock(node, ParamBlock(c.version, CopiesOf(source, c.stored)))) << c.version;
        EXPECT_EQ(2, node.InputDomain());
        EXPECT_DOUBLE_EQ(c.roughness, node.GetParam(FractalNode::RoughnessIndex)->GetDouble(Base()));
        EXPECT_EQ(c.fixedCount, node.GetParam(MonoFixedCount)->GetInt(Base()));
        EXPECT_EQ(c.rotate, node.GetParam(MonoRotate)->GetInt(Base()));
        EXPECT_EQ(c.rotate, node.RotatesPerOctave());
    }

    // A version-1 roughness of 2.5 would divide by zero: the top of the range.
    SetValue(source, FractalNode::RoughnessIndex, 2.5);
    FMonofractal node;
    ASSERT_EQ(1, LoadBlock(node, ParamBlock(1, CopiesOf(source, {0, 1, 2, 3, 4, 5, 6, 7, MonoInputDomain}))));
    // The old 2.5 is exponent 1.5 - 2.5 = -1. The result is held at 1, where the exponent is 0 and
    // even the weight of octave 9 is exactly 1.
    EXPECT_EQ(1.0, node.StoredRoughness());
    EXPECT_EQ(1.0, node.SpectralWeight(9));
}
