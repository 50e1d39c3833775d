/*
 * Gives FMin, FMax and FMod two inputs of one type and states the result, for numbers, vectors,
 * colours, quaternions and texts. Vectors and colours are combined component by component, and
 * quaternions may be rescaled afterwards. Further tests attach switched-off functions to the
 * inputs, or name a driven parameter first and then look at the inputs the node has made for
 * itself.
 */
#include <climits>
#include <limits>

#include "FMax.h"
#include "FMin.h"
#include "FMod.h"
#include "FuncTestSupport.h"

using MinMaxModTest = FuncNodeTest;

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST_F(MinMaxModTest, MinimumAndMaximumPerComponent)
{
    ExpectCombination<FMin>(3, -5, -5);
    ExpectCombination<FMax>(3, -5, 3);
    ExpectCombination<FMin>(Vec3d(1, 5, 3), Vec3d(2, 4, 3), Vec3d(1, 4, 3));
    ExpectCombination<FMax>(Vec3d(1, 5, 3), Vec3d(2, 4, 3), Vec3d(2, 5, 3));
    ExpectCombination<FMin>(ColorA(1.0, 0.0, 1.0, 0.5), ColorA(0.0, 1.0, 1.0, 0.25), ColorA(0.0, 0.0, 1.0, 0.25));
    // NaN makes the operand order matter: the minimum keeps the first input and the maximum takes
    // the second, whichever of the two is NaN.
    ExpectCombination<FMin>(NaN, 1.0, NaN);
    ExpectCombination<FMin>(1.0, NaN, 1.0);
    ExpectCombination<FMax>(NaN, 1.0, 1.0);
    ExpectCombination<FMax>(1.0, NaN, NaN);
}

TEST_F(MinMaxModTest, QuaternionsAreScaledToUnitLengthAndZeroStaysZero)
{
    // The smaller components are (1, 2, 2, 0), of length 3, so the result is divided by 3.
    ExpectCombination<FMin>(Quaternion(1, 2, 2, 5), Quaternion(3, 4, 5, 0), Quaternion(1.0 / 3, 2.0 / 3, 2.0 / 3, 0));
    ExpectCombination<FMin>(Quaternion(0, 0, 0, 2), Quaternion(0, 0, 0, 4), Quaternion(0, 0, 0, 1));
    ExpectCombination<FMax>(Quaternion(0, 0, 0, -2), Quaternion(0, 0, 0, 0), Quaternion(0.0));
    // A tiny result still has a direction.
    ExpectCombination<FMax>(Quaternion(0, 0, 0, -2), Quaternion(0, 0, 0, 1e-300), Quaternion(0, 0, 0, 1));
}

// Texts compare in byte order, in points and blocks alike.
TEST_F(MinMaxModTest, TextsCompareInByteOrder)
{
    ExpectCombination<FMin>(std::string("apple"), std::string("Apple"), std::string("Apple"));
    ExpectCombination<FMax>(std::string("apple"), std::string("Apple"), std::string("apple"));
    ExpectCombination<FMod>(std::string("apple"), std::string("Apple"), std::string("apple"));
}

TEST_F(MinMaxModTest, SwitchedOffInputIsSkipped)
{
    // Declared ahead of the blocks so that it outlives the nodes whose parameters are given its
    // address.
    RampSource off;
    off.SetActiveFlag(0);
    {
        FMin n;
        SetInput(n, 0, Quaternion(1, 2, 3, 4));
        SetInput(n, 1, Quaternion(5, 6, 7, 8));
        ASSERT_TRUE(n.GetParam(0)->SetFunction(&off));
        // The remaining input passes through as it is: (5, 6, 7, 8) is not scaled to unit length,
        // as a real minimum would be.
        ExpectPointAndBlock(n, Quaternion(5, 6, 7, 8));
        n.Update(-1, Base());
        EXPECT_EQ(1, n.IsActive());
    }
    {
        FMax n;
        SetInput(n, 0, std::string("a"));
        SetInput(n, 1, std::string("z"));
        ASSERT_TRUE(n.GetParam(1)->SetFunction(&off));
        ExpectPointAndBlock(n, std::string("a"));
    }
    {
        RampSource alsoOff;
        alsoOff.SetActiveFlag(0);
        FMin n;
        SetInput(n, 0, 1.0);
        SetInput(n, 1, 2.0);
        ASSERT_TRUE(n.GetParam(0)->SetFunction(&off));
        ASSERT_TRUE(n.GetParam(1)->SetFunction(&alsoOff));
        // With both inputs off, the node answers what the second input's function gives, and after
        // Update it counts as inactive itself.
        EXPECT_EQ(EvalAs<double>(alsoOff), EvalAs<double>(n));
        n.Update(-1, Base());
        EXPECT_EQ(0, n.IsActive());
    }
}

TEST_F(MinMaxModTest, RemainderHasTheSignOfTheValueAndZeroBaseGivesZero)
{
    ExpectCombination<FMod>(7, 3, 1);
    ExpectCombination<FMod>(-7, 3, -1);
    ExpectCombination<FMod>(7, -3, 1);
    ExpectCombination<FMod>(7, 0, 0);
    // The quotient does not fit an int, and C++ leaves INT_MIN % -1 undefined, so the node has to
    // answer 0 without that division.
    ExpectCombination<FMod>(INT_MIN, -1, 0);
    ExpectCombination<FMod>(5.5, 2.0, 1.5);
    ExpectCombination<FMod>(-5.5, 2.0, -1.5);
    ExpectCombination<FMod>(5.5, 0.0, 0.0);
    ExpectCombination<FMod>(5.5, NaN, 0.0);
    ExpectCombination<FMod>(Vec2d(5, 7), Vec2d(2, 0), Vec2d(1, 0));
    // Unlike a minimum, a remainder is not rescaled: (1, 0, -1, 1) has length √3. The zero base
    // affects its own component alone.
    ExpectCombination<FMod>(Quaternion(5, 7, -3, 9), Quaternion(2, 0, 2, 4), Quaternion(1, 0, -1, 1));
}

TEST_F(MinMaxModTest, InputsFollowTheDrivenType)
{
    SParam<Color> target(nullptr, Color(0.0));
    FMod n;
    // Both inputs exist once the driven parameter is known, and they take its type.
    n.SetOverriddenParam(&target);
    ASSERT_TRUE(n.GetParam(0) && n.GetParam(1));
    EXPECT_EQ("Modulo Value", n.GetParam(0)->GetName());
    EXPECT_EQ("Modulo Base", n.GetParam(1)->GetName());
    EXPECT_EQ(PT_COLOR, n.GetParam(1)->Type());
    // No default of its own: the core's zero colour.
    EXPECT_EQ(Color(0.0), ReadInput<Color>(n.GetParam(1), Base()));
}
