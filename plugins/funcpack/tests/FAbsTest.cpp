/*
 * Checks the absolute value node type by type, then how its one input comes to exist with the type
 * of the parameter it drives, and last what it gives without an input.
 */
#include <climits>
#include <cstdlib>

#include "FAbs.h"
#include "FuncTestSupport.h"

using FAbsTest = FuncNodeTest;

TEST_F(FAbsTest, AbsoluteValueInEveryType)
{
    {
        FAbs n;
        SetInput(n, 0, -5);
        ExpectPointAndBlock(n, 5);
    }
    {
        FAbs n;
        // INT_MIN has no positive counterpart in an int, so it must come back unchanged.
        SetInput(n, 0, INT_MIN);
        ExpectPointAndBlock(n, INT_MIN);
    }
    {
        FAbs n;
        SetInput(n, 0, -0.25);
        ExpectPointAndBlock(n, 0.25);
    }
    {
        FAbs n;
        SetInput(n, 0, Color(-0.5, 0.2, -1.0));
        ExpectPointAndBlock(n, Color(0.5, 0.2, 1.0));
    }
    {
        FAbs n;
        SetInput(n, 0, ColorA(-0.5, 0.2, -1.0, -0.75));
        ExpectPointAndBlock(n, ColorA(0.5, 0.2, 1.0, 0.75));
    }
    {
        FAbs n;
        SetInput(n, 0, Vec4d(-1.0, 2.0, -3.0, -4.0));
        ExpectPointAndBlock(n, Vec4d(1.0, 2.0, 3.0, 4.0));
    }
    {
        FAbs n;
        SetInput(n, 0, Quaternion(-1.0, -2.0, -3.0, -4.0));
        // In a quaternion only the last component loses its sign; the first three stay negative.
        ExpectPointAndBlock(n, Quaternion(-1.0, -2.0, -3.0, 4.0));
    }
    {
        FAbs n;
        // Text passes through as it is, even where it reads as a negative number.
        SetInput(n, 0, std::string("-12.5"));
        ExpectPointAndBlock(n, std::string("-12.5"));
    }
}

TEST_F(FAbsTest, InputFollowsTheTypeOfTheDrivenParameter)
{
    FAbs n;
    // The input does not exist until a driven parameter gives it a type, and a null one gives
    // none.
    EXPECT_EQ(nullptr, n.GetParam(0));
    n.SetOverriddenParam(nullptr);
    EXPECT_EQ(nullptr, n.GetParam(0));

    SParam<Color> target(nullptr, Color(0.0));
    n.SetOverriddenParam(&target);
    ASSERT_NE(nullptr, n.GetParam(0));
    EXPECT_EQ(PT_COLOR, n.GetParam(0)->Type());
    EXPECT_EQ("Abs point", n.GetParam(0)->GetName());
    EXPECT_EQ(&target, n.GetOverriddenParam());

    // An existing input keeps its type; asked for another type it converts.
    SParam<double> other(nullptr, 0.0);
    Param* before = n.GetParam(0);
    n.SetOverriddenParam(&other);
    EXPECT_EQ(before, n.GetParam(0));
    n.GetParam(0)->Set(Color(-2.5, -3.0, -4.5), Base());
    // The absolute value is taken after the input has converted its colour, so the expected values
    // go through the same getters.
    EXPECT_EQ(std::fabs(n.GetParam(0)->GetDouble(Base())), EvalAs<double>(n));
    EXPECT_EQ(std::abs(n.GetParam(0)->GetInt(Base())), EvalAs<int>(n));
    EXPECT_EQ(Vec2d(2.5, 3.0), EvalAs<Vec2d>(n));

    n.CreateDefaultParameter(1, PT_INT);
    EXPECT_EQ(1, n.NumParams());
    // Unlike a change of driven parameter, an explicit request does replace the type of the
    // existing input.
    n.CreateDefaultParameter(0, PT_VEC2D);
    EXPECT_EQ(PT_VEC2D, n.GetParam(0)->Type());
}

TEST_F(FAbsTest, MissingInputGivesZero)
{
    FAbs n;
    ExpectPointAndBlock(n, 0.0);
    ExpectPointAndBlock(n, Vec3d(0.0));
    ExpectPointAndBlock(n, std::string());
}
