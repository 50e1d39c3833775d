/*
 * Checks quaternion arithmetic with the scalar part last, in w. Rotation builds the unit
 * quaternions, and tables pair each computed value with the one wanted. Simple operators are
 * compared exactly on small whole numbers, while results that pass through sines, cosines or
 * logarithms get a tolerance of 1e-12. The values in a table are computed while it is being built,
 * before the loop sets its trace, so the trace names a wrong result but not a crash inside an
 * operation.
 */
#include <cmath>
#include <type_traits>

#include "ValueTestSupport.h"

// Quaternion compound assignments hand back a copy, not the left operand.
static_assert(std::is_same_v<decltype(std::declval<Quaternion&>() += Quaternion()), Quaternion>);
static_assert(std::is_same_v<decltype(std::declval<Quaternion&>() *= Quaternion()), Quaternion>);
static_assert(std::is_same_v<decltype(std::declval<Quaternion&>() /= 2.0), Quaternion>);
static_assert(sizeof(Quaternion) == 4 * sizeof(double));

namespace
{
const double halfTurn = 3.14159265358979323846;

Quaternion Rotation(double angle, double x, double y, double z)
{
    // The root divides out the length of the axis, so any axis but zero will do. Half the angle
    // goes in: a half turn about z gives (0, 0, 1, 0) up to rounding.
    const double s = std::sin(angle / 2) / std::sqrt(x * x + y * y + z * z);
    return Quaternion(x * s, y * s, z * s, std::cos(angle / 2));
}

// A unit quaternion whose dot product with itself rounds to just above 1.
const Quaternion roundsAboveOne(0.4319149689796209, -0.8199168099486934, -0.08993472994463075, 0.3648254770224771);
} // namespace

TEST(Quaternion, Operators)
{
    const Quaternion q(1, 2, 3, 4);
    const Quaternion i(1, 0, 0, 0), j(0, 1, 0, 0), k(0, 0, 1, 0), one(0, 0, 0, 1);
    struct Case
    {
        const char* name;
        Quaternion got, want;
    };
    // The products of i, j and k fix the order of the operands. In the general product x is 4·5 +
    // 1·8 + 2·7 - 3·6 = 24 and w is 4·8 - 5 - 12 - 21 = -6.
    const Case cases[] = {
        {"scalar constructor fills w too", Quaternion(2.0), Quaternion(2, 2, 2, 2)},
        {"unary minus is the conjugate", -q, Quaternion(-1, -2, -3, 4)},
        {"plus scalar includes w", q + 1.0, Quaternion(2, 3, 4, 5)},
        {"minus scalar", q - 1.0, Quaternion(0, 1, 2, 3)},
        {"times scalar", q * 2.0, Quaternion(2, 4, 6, 8)},
        {"divided by scalar", q / 2.0, Quaternion(0.5, 1, 1.5, 2)},
        {"sum", q + i, Quaternion(2, 2, 3, 4)},
        {"difference", q - j, Quaternion(1, 1, 3, 4)},
        {"i j = k", i * j, k},
        {"j i = -k", j * i, Quaternion(0, 0, -1, 0)},
        {"j k = i", j * k, i},
        {"k i = j", k * i, j},
        {"i i = -1", i * i, Quaternion(0, 0, 0, -1)},
        {"identity on the right", q * one, q},
        {"identity on the left", one * q, q},
        {"general Hamilton product", q * Quaternion(5, 6, 7, 8), Quaternion(24, 48, 48, -6)},
        {"divisor normalised to identity", q / Quaternion(0, 0, 0, 2), q},
        {"unit divisor multiplies", q / k, q * k},
        {"divisor normalised, not inverted", q / Quaternion(0, 0, 3, 0), q * k},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(Quaternion, CompoundAssignmentsUpdateAndReturnTheValue)
{
    const Quaternion a(1, 2, 3, 4), b(5, 6, 7, 8);
    // Each operator changes q, so q is set back to a before the next one. Where q is compared
    // again afterwards, the stored value is checked as well as the returned copy.
    Quaternion q = a;
    EXPECT_EQ(q *= b, a * b);
    EXPECT_EQ(q, a * b);
    q = a;
    EXPECT_EQ(q /= Quaternion(0, 0, 2, 0), a * Quaternion(0, 0, 1, 0));
    q = a;
    EXPECT_EQ(q += b, a + b);
    q = a;
    EXPECT_EQ(q -= b, a - b);
    q = a;
    EXPECT_EQ(q += 1.0, a + 1.0);
    q = a;
    EXPECT_EQ(q -= 1.0, a - 1.0);
    q = a;
    EXPECT_EQ(q *= 3.0, a * 3.0);
    q = Quaternion(2, 4, 6, 8);
    EXPECT_EQ(q /= 2.0, a);
    EXPECT_EQ(q, a);
    EXPECT_EQ(Quaternion(1, 2, 3, 4).Length2(), 30.0);
    Quaternion n(0, 3, 0, 4);
    n.Normalize();
    EXPECT_EQ(n, Quaternion(0, 0.6, 0, 0.8));
}

TEST(Quaternion, InvertExpLogDoubleBisect)
{
    struct Case
    {
        const char* name;
        Quaternion got, want;
    };
    const Quaternion r = Rotation(0.8, 1, 2, 2);
    // Invert divides the conjugate by the squared length: (0, 2, 0, 2) has 8, which gives (0,
    // -0.25, 0, 0.25). log returns half the rotation angle along the axis, so 0.6 gives 0.3, and
    // exp takes that half angle back. Double carries p as far beyond q as it was before it: angles
    // 0 and 0.5 give 1.0.
    const Case cases[] = {
        {"Invert of zero is zero", Invert(Quaternion(0, 0, 0, 0)), Quaternion(0, 0, 0, 0)},
        {"Invert of a scalar", Invert(Quaternion(0, 0, 0, 2)), Quaternion(0, 0, 0, 0.5)},
        {"Invert of i", Invert(Quaternion(1, 0, 0, 0)), Quaternion(-1, 0, 0, 0)},
        {"Invert of a non-unit", Invert(Quaternion(0, 2, 0, 2)), Quaternion(0, -0.25, 0, 0.25)},
        {"Invert times itself is one", Invert(Quaternion(1, 2, 3, 4)) * Quaternion(1, 2, 3, 4), Quaternion(0, 0, 0, 1)},
        {"exp ignores the scalar part", exp(Quaternion(0, 0, 0, 5)), Quaternion(0, 0, 0, 1)},
        {"exp of a quarter turn", exp(Quaternion(0, 0, halfTurn / 4, 7)),
         Quaternion(0, 0, std::sin(halfTurn / 4), std::cos(halfTurn / 4))},
        {"log of one", log(Quaternion(0, 0, 0, 1)), Quaternion(0, 0, 0, 0)},
        {"log of minus one", log(Quaternion(0, 0, 0, -1)), Quaternion(0, 0, 0, 0)},
        {"log of a rotation", log(Rotation(0.6, 0, 1, 0)), Quaternion(0, 0.3, 0, 0)},
        {"exp undoes log", exp(log(r)), r},
        {"Double reflects p through q", Double(Quaternion(1, 0, 0, 0), Quaternion(0, 0, 0, 1)), Quaternion(-1, 0, 0, 0)},
        {"Double of q through itself", Double(r, r), r},
        {"Double of perpendicular rotations", Double(Rotation(0, 0, 0, 1), Rotation(0.5, 0, 0, 1)),
         Rotation(1.0, 0, 0, 1)},
        {"Bisect halves the angle", Bisect(Rotation(0, 0, 0, 1), Rotation(1.2, 0, 0, 1)), Rotation(0.6, 0, 0, 1)},
        {"Bisect normalises the sum", Bisect(Quaternion(0, 0, 0, 3), Quaternion(0, 0, 0, 1)), Quaternion(0, 0, 0, 1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(c.got, c.want, 1e-12));
    }
}

TEST(Quaternion, Slerp)
{
    const Quaternion a = Rotation(0.0, 0, 0, 1);
    const Quaternion b = Rotation(halfTurn / 2, 0, 0, 1);
    struct Case
    {
        const char* name;
        Quaternion got, want;
    };
    // Equal operands have no angle between them, and the usual formula divides by the sine of that
    // angle, so they must give b for any t. Values of t beyond 1 continue the turn: t = 2 doubles
    // the quarter turn to a half turn.
    const Case cases[] = {
        {"t = 0 gives a", Slerp(a, b, 0.0), a},
        {"t = 1 gives b", Slerp(a, b, 1.0), b},
        {"half way", Slerp(a, b, 0.5), Rotation(halfTurn / 4, 0, 0, 1)},
        {"a quarter", Slerp(a, b, 0.25), Rotation(halfTurn / 8, 0, 0, 1)},
        {"t is not clamped", Slerp(a, b, 2.0), Rotation(halfTurn, 0, 0, 1)},
        {"same operands at t = 0.3", Slerp(b, b, 0.3), b},
        {"same operands at t = 7", Slerp(b, b, 7.0), b},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(c.got, c.want, 1e-12));
    }

    // A dot product that rounds just above 1 is clamped instead of giving NaN.
    const Quaternion& u = roundsAboveOne;
    // Stops the test if the sum does not round above 1 on this build, because the checks below
    // would then prove nothing about the clamp.
    ASSERT_GT(u.x * u.x + u.y * u.y + u.z * u.z + u.w * u.w, 1.0);
    EXPECT_EQ(Slerp(u, u, 0.5), u);
    const Quaternion minusU = u * -1.0;
    const Quaternion opposite = Slerp(u, minusU, 0.5);
    // Between opposite quaternions no arc is preferred, so only the absence of NaN is required,
    // not a particular value.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(std::isnan(opposite[i])) << "component " << i;

    // No shortest-arc correction: with a negative dot product the longer arc is taken.
    const Quaternion far = b * -1.0;
    // The dot product of a and far is -cos(pi/4), an angle of 3·pi/4, so the middle lies 3·pi/8
    // from a. Flipping the sign of far first would give pi/8.
    const Quaternion mid = Slerp(a, far, 0.5);
    const double dot = mid.x * a.x + mid.y * a.y + mid.z * a.z + mid.w * a.w;
    EXPECT_NEAR(dot, std::cos(3 * halfTurn / 8), 1e-12);
}
