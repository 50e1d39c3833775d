/*
 * Checks the four arithmetic nodes on numbers, vectors, colours, quaternions and strings, mostly
 * through helpers that compare an expected result with what a node gives. Beyond plain sums it
 * pins the edge cases: integer wrap-around, division by zero, the values new inputs start with,
 * and when a node counts as active.
 */
#include <climits>
#include <limits>

#include "FAdd.h"
#include "FDivide.h"
#include "FMultiply.h"
#include "FSubtract.h"
#include "FuncTestSupport.h"

using ArithmeticNodesTest = FuncNodeTest;

TEST_F(ArithmeticNodesTest, CombineTwoInputsInEveryType)
{
    // Integer results wrap around: one more than INT_MAX is INT_MIN. Signed overflow is undefined
    // in C++, so a node cannot rely on a plain int addition for this.
    ExpectCombination<FAdd>(INT_MAX, 1, INT_MIN);
    ExpectCombination<FAdd>(1.5, 2.25, 3.75);
    ExpectCombination<FAdd>(Vec3d(1, 2, 3), Vec3d(10, 20, 30), Vec3d(11, 22, 33));
    // The expected channels are written as sums because 0.2 + 0.1 is not exactly the double 0.3.
    ExpectCombination<FAdd>(ColorA(0.1, 0.2, 0.3, 0.5), ColorA(0.1, 0.1, 0.1, 0.25), ColorA(0.1 + 0.1, 0.2 + 0.1, 0.3 + 0.1, 0.75));
    ExpectCombination<FAdd>(Quaternion(1, 2, 3, 4), Quaternion(1, 1, 1, 1), Quaternion(2, 3, 4, 5));
    ExpectCombination<FAdd>(std::string("ab"), std::string("cd"), std::string("abcd"));

    ExpectCombination<FSubtract>(INT_MIN, 1, INT_MAX);
    ExpectCombination<FSubtract>(Vec2d(5, 7), Vec2d(1, 9), Vec2d(4, -2));
    // Only addition joins strings; the other three operations give back the first input.
    ExpectCombination<FSubtract>(std::string("ab"), std::string("cd"), std::string("ab"));

    // The product is 2 to the power 32, whose low 32 bits are all zero.
    ExpectCombination<FMultiply>(65536, 65536, 0);
    ExpectCombination<FMultiply>(Color(0.5, 2.0, 3.0), Color(2.0, 0.5, -1.0), Color(1.0, 1.0, -3.0));
    // Components are in the order x, y, z, w. The two products differ only in the order of their
    // factors and in the sign of z, so swapping the inputs would be noticed.
    ExpectCombination<FMultiply>(Quaternion(1, 0, 0, 0), Quaternion(0, 1, 0, 0), Quaternion(0, 0, 1, 0));
    ExpectCombination<FMultiply>(Quaternion(0, 1, 0, 0), Quaternion(1, 0, 0, 0), Quaternion(0, 0, -1, 0));
    ExpectCombination<FMultiply>(std::string("ab"), std::string("cd"), std::string("ab"));

    // Integer division truncates toward zero: -3.5 becomes -3, not -4.
    ExpectCombination<FDivide>(7, -2, -3);
    ExpectCombination<FDivide>(3.0, 4.0, 0.75);
    // The length of a divisor quaternion does not scale the result: w stays 2 for a divisor of 4
    // and of 1e-300. The square of 1e-300 underflows to 0, so a zero test on the squared length
    // would wrongly catch it.
    ExpectCombination<FDivide>(Quaternion(0, 0, 0, 2), Quaternion(0, 0, 0, 4), Quaternion(0, 0, 0, 2));
    ExpectCombination<FDivide>(Quaternion(0, 0, 0, 2), Quaternion(0, 0, 0, 1e-300), Quaternion(0, 0, 0, 2));
    ExpectCombination<FDivide>(std::string("ab"), std::string("cd"), std::string("ab"));
}

// A zero divisor gives 0 per point and per block alike, and the quotients
// that would trap or make not-a-number stay defined.
TEST_F(ArithmeticNodesTest, DivisionByZeroGivesZeroInPointsAndBlocks)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ExpectCombination<FDivide>(7, 0, 0);
    // The true quotient, 2147483648, does not fit an int and wraps back to INT_MIN.
    ExpectCombination<FDivide>(INT_MIN, -1, INT_MIN);
    ExpectCombination<FDivide>(1.0, 0.0, 0.0);
    // A not-a-number divisor counts as zero.
    ExpectCombination<FDivide>(1.0, nan, 0.0);
    // The rule holds for each component on its own: only 2 / 4 has a usable divisor, and its
    // neighbours become 0.
    ExpectCombination<FDivide>(Vec3d(1, 2, 3), Vec3d(0, 4, 0), Vec3d(0, 0.5, 0));
    ExpectCombination<FDivide>(ColorA(1.0, 1.0, 1.0, 1.0), ColorA(0.0, 2.0, nan, 4.0), ColorA(0.0, 0.5, 0.0, 0.25));
    ExpectCombination<FDivide>(Quaternion(1, 2, 3, 4), Quaternion(0.0), Quaternion(0.0));
}

TEST_F(ArithmeticNodesTest, NewInputsTakeTheNodeDefault)
{
    // The overridden parameter holds 0, yet the product is 1: new inputs start at the operation's
    // neutral value, 1 for multiplying and 0 for adding.
    SParam<double> target(nullptr, 0.0);
    FMultiply multiply;
    multiply.SetOverriddenParam(&target);
    ExpectPointAndBlock(multiply, 1.0);
    FAdd add;
    add.SetOverriddenParam(&target);
    ExpectPointAndBlock(add, 0.0);

    // The default goes through the input's own conversion.
    FDivide divide;
    divide.CreateDefaultParameter(1, PT_VEC3D);
    EXPECT_EQ(Vec3d(1.0), ReadInput<Vec3d>(divide.GetParam(1), Base()));
    // Input names count from 1, so index 1 is called 2.
    EXPECT_EQ("Divide 2", divide.GetParam(1)->GetName());
    FSubtract subtract;
    subtract.CreateDefaultParameter(0, PT_QUATERNION);
    EXPECT_EQ(Quaternion(0.0), ReadInput<Quaternion>(subtract.GetParam(0), Base()));
    // Index 2 lies past the two inputs, and asking for it must not add a third.
    subtract.CreateDefaultParameter(2, PT_INT);
    EXPECT_EQ(2, subtract.NumParams());
}

// The node goes inactive only once both inputs are driven and both drivers are off; an input with
// a plain value keeps it on.
TEST_F(ArithmeticNodesTest, SwitchesOffWhenBothDriversAreOff)
{
    RampSource first, second;
    FAdd n;
    SetInput(n, 0, 1.0);
    SetInput(n, 1, 2.0);
    ASSERT_TRUE(n.GetParam(0)->SetFunction(&first));
    n.Update(-1, Base());
    EXPECT_EQ(1, n.IsActive());

    first.SetActiveFlag(0);
    n.Update(0, Base());
    EXPECT_EQ(1, n.IsActive()) << "input 1 is not driven";

    ASSERT_TRUE(n.GetParam(1)->SetFunction(&second));
    n.Update(1, Base());
    EXPECT_EQ(1, n.IsActive()) << "one driver is on";

    second.SetActiveFlag(0);
    n.Update(1, Base());
    EXPECT_EQ(0, n.IsActive());

    // The second driver is still off, so one active driver is enough to bring the node back.
    first.SetActiveFlag(1);
    n.Update(-1, Base());
    EXPECT_EQ(1, n.IsActive());
}
