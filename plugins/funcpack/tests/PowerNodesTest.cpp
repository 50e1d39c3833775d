/*
 * Checks the power, square and square root nodes on several value types. Two helpers build a fresh
 * node, set its inputs and compare the result, so no state passes from one expectation to the
 * next. Texts pass through all three nodes unchanged.
 */
#include <limits>

#include "FPow.h"
#include "FSqr.h"
#include "FSqrt.h"
#include "FuncTestSupport.h"

using PowerNodesTest = FuncNodeTest;

namespace
{
// Base and expected value share the type T, which also decides the type the node is asked for; the
// exponent is a double throughout.
template <class T>
void ExpectPower(const T& base, double exponent, const T& expected)
{
    FPow n;
    SetInput(n, FPow::BaseIndex, base);
    SetInput(n, FPow::ExponentIndex, exponent);
    ExpectPointAndBlock(n, expected);
}

template <class Node, class T>
void ExpectOf(const T& v, const T& expected)
{
    Node n;
    SetInput(n, 0, v);
    ExpectPointAndBlock(n, expected);
}
} // namespace

TEST_F(PowerNodesTest, PowerOfEveryComponent)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ExpectPower(9.0, 0.5, 3.0);
    ExpectPower(9, 0.5, 3);
    // A negative base with a fractional exponent has no real result, so NaN is expected.
    ExpectPower(-8.0, 0.5, nan);
    ExpectPower(0.0, 0.0, 1.0);
    ExpectPower(0.0, -1.0, inf);
    ExpectPower(Quaternion(1, 2, 3, 4), 2.0, Quaternion(1, 4, 9, 16));
    ExpectPower(ColorA(4.0, 9.0, 16.0, 0.25), 0.5, ColorA(2.0, 3.0, 4.0, 0.5));
    ExpectPower(std::string("9"), 3.0, std::string("9"));
}

TEST_F(PowerNodesTest, NewPowerSquaresItsBase)
{
    FPow n;
    // The exponent exists from construction on, while "Base" is looked at after the node knows the
    // type it drives.
    auto* exponent = dynamic_cast<SParam<double>*>(n.GetParam(FPow::ExponentIndex));
    ASSERT_NE(nullptr, exponent);
    EXPECT_EQ("Exponent", exponent->GetName());
    EXPECT_EQ(2.0, exponent->Value());
    EXPECT_EQ(-1e50, exponent->minimum);
    EXPECT_EQ(1e50, exponent->maximum);
    SParam<double> target(nullptr, 0.0);
    n.SetOverriddenParam(&target);
    EXPECT_EQ("Base", n.GetParam(FPow::BaseIndex)->GetName());
    n.GetParam(FPow::BaseIndex)->Set(3.0, Base());
    ExpectPointAndBlock(n, 9.0);
    // Asking for a vector exponent keeps the existing double parameter, so the pointer held here
    // stays good.
    n.CreateDefaultParameter(FPow::ExponentIndex, PT_VEC3D);
    EXPECT_EQ(exponent, n.GetParam(FPow::ExponentIndex));
}

TEST_F(PowerNodesTest, SquareAndSquareRoot)
{
    // This is the quaternion product with itself, not a square per component: w = 4 gives 2·4·(1,
    // 2, 3) = (8, 16, 24) and 16 - 14 = 2.
    ExpectOf<FSqr>(Quaternion(1, 2, 3, 4), Quaternion(8, 16, 24, 2));
    ExpectOf<FSqr>(Quaternion(0, 0, 1, 0), Quaternion(0, 0, 0, -1));
    ExpectOf<FSqr>(Vec3d(1, -2, 3), Vec3d(1, 4, 9));
    // 2500000000 exceeds an int and wraps round by 2^32.
    ExpectOf<FSqr>(50000, -1794967296);
    ExpectOf<FSqr>(std::string("-3"), std::string("-3"));
    {
        FSqr n;
        SetInput(n, 0, 2.7);
        // The input becomes 2 before it is squared; squaring 2.7 first would give 7.
        EXPECT_EQ(4, EvalAs<int>(n));
    }

    ExpectOf<FSqrt>(16.0, 4.0);
    // Negative values come back unchanged instead of as NaN, also within a vector.
    ExpectOf<FSqrt>(-4.0, -4.0);
    ExpectOf<FSqrt>(17, 4);
    ExpectOf<FSqrt>(-9, -9);
    ExpectOf<FSqrt>(Vec2d(9, -1), Vec2d(3, -1));
    ExpectOf<FSqrt>(Quaternion(4, 9, 16, -1), Quaternion(2, 3, 4, -1));
    ExpectOf<FSqrt>(std::string("16"), std::string("16"));
}
