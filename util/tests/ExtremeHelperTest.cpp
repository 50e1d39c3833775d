/*
 * Pins the two halves of ExtremeHelper for numbers, vectors, quaternions, colours and strings.
 * GetExtremes writes the default range of a type into two references, and ClampValue pulls its
 * third argument into a given range in place and returns whether it altered it. The tests share
 * nothing but a NaN constant, which shows that an unordered value ends at the minimum.
 */
#include <limits>
#include <string>

#include "ValueTestSupport.h"

namespace
{
const double quietNaN = std::numeric_limits<double>::quiet_NaN();
}

TEST(ExtremeHelper, DefaultRanges)
{
    int imin = 0, imax = 0;
    ExtremeHelper::GetExtremes(imin, imax);
    // The int bounds are a third of the type's limits, 2147483647 / 3 = 715827882 rounded down, so
    // maximum minus minimum is 1431655764 and still fits in an int.
    EXPECT_EQ(imin, -715827882);
    EXPECT_EQ(imax, 715827882);

    double dmin = 0, dmax = 0;
    ExtremeHelper::GetExtremes(dmin, dmax);
    EXPECT_EQ(dmin, -1e50);
    EXPECT_EQ(dmax, 1e50);

    Vec2d v2min(0.0), v2max(0.0);
    ExtremeHelper::GetExtremes(v2min, v2max);
    EXPECT_EQ(v2min, Vec2d(-1e50));
    EXPECT_EQ(v2max, Vec2d(1e50));

    Vec3d v3min(0.0), v3max(0.0);
    ExtremeHelper::GetExtremes(v3min, v3max);
    EXPECT_EQ(v3min, Vec3d(-1e50));
    EXPECT_EQ(v3max, Vec3d(1e50));

    Vec4d v4min(0.0), v4max(0.0);
    ExtremeHelper::GetExtremes(v4min, v4max);
    EXPECT_EQ(v4min, Vec4d(-1e50));
    EXPECT_EQ(v4max, Vec4d(1e50));

    Quaternion qmin(0.0), qmax(0.0);
    ExtremeHelper::GetExtremes(qmin, qmax);
    EXPECT_EQ(qmin, Quaternion(-1, -1, -1, -1));
    EXPECT_EQ(qmax, Quaternion(1, 1, 1, 1));

    // Colours start from 5.0, not 0.0, because their minimum is 0 and a call that wrote nothing
    // would otherwise pass.
    Color cmin(5.0), cmax(5.0);
    ExtremeHelper::GetExtremes(cmin, cmax);
    EXPECT_EQ(cmin, Color(0.0));
    EXPECT_EQ(cmax, Color(1e50));

    ColorA camin(5.0), camax(5.0);
    ExtremeHelper::GetExtremes(camin, camax);
    EXPECT_EQ(camin, ColorA(0.0, 0.0, 0.0, 0.0));
    EXPECT_EQ(camax, ColorA(1e50, 1e50, 1e50, 1e50));

    std::string smin = "a", smax = "z";
    ExtremeHelper::GetExtremes(smin, smax);
    EXPECT_EQ(smin, "a");
    EXPECT_EQ(smax, "z");
}

TEST(ExtremeHelper, ClampScalars)
{
    struct Case
    {
        const char* name;
        double minimum, maximum, value, result;
        bool changed;
    };
    // The minimum is tested first, which only shows in an inverted range: with 10 and 0, the value
    // 5 is below 10 and becomes 10, while 20 is not and falls to 0.
    const Case cases[] = {
        {"above", 0, 10, 15, 10, true},
        {"at the maximum", 0, 10, 10, 10, false},
        {"at the minimum", 0, 10, 0, 0, false},
        {"below", 0, 10, -1, 0, true},
        {"inside", 0, 10, 3, 3, false},
        {"NaN takes the minimum", 0, 10, quietNaN, 0, true},
        {"inverted range, below the minimum", 10, 0, 5, 10, true},
        {"inverted range, otherwise the maximum", 10, 0, 20, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        double d = c.value;
        EXPECT_EQ(ExtremeHelper::ClampValue(c.minimum, c.maximum, d), c.changed);
        EXPECT_EQ(d, c.result);

        // Only NaN differs from itself. Converting it to int is undefined, so that row skips the
        // int half.
        if (c.value != c.value)
            continue;
        int i = int(c.value);
        EXPECT_EQ(ExtremeHelper::ClampValue(int(c.minimum), int(c.maximum), i), c.changed);
        EXPECT_EQ(i, int(c.result));
    }
}

TEST(ExtremeHelper, ClampComponentsEachAgainstTheirOwnBounds)
{
    Vec3d v(5, 20, -3);
    EXPECT_TRUE(ExtremeHelper::ClampValue(Vec3d(0, 0, -5), Vec3d(10, 10, 5), v));
    EXPECT_EQ(v, Vec3d(5, 10, -3));
    EXPECT_FALSE(ExtremeHelper::ClampValue(Vec3d(0, 0, -5), Vec3d(10, 10, 5), v));

    Vec2d v2(quietNaN, 0.5);
    EXPECT_TRUE(ExtremeHelper::ClampValue(Vec2d(-1), Vec2d(1), v2));
    EXPECT_EQ(v2, Vec2d(-1, 0.5));

    Vec4d v4(0, 0, 0, 9);
    EXPECT_TRUE(ExtremeHelper::ClampValue(Vec4d(-1), Vec4d(1), v4));
    EXPECT_EQ(v4, Vec4d(0, 0, 0, 1));

    Quaternion q(-2, 0, quietNaN, 0.5);
    EXPECT_TRUE(ExtremeHelper::ClampValue(Quaternion(-1), Quaternion(1), q));
    EXPECT_EQ(q, Quaternion(-1, 0, -1, 0.5));

    Color c(-0.5, 0.5, 2.0);
    EXPECT_TRUE(ExtremeHelper::ClampValue(Color(0.0), Color(1.0), c));
    EXPECT_EQ(c, Color(0.0, 0.5, 1.0));

    ColorA a(0.5, 0.5, 0.5, 3.0);
    EXPECT_TRUE(ExtremeHelper::ClampValue(ColorA(0.0, 0.0, 0.0, 0.0), ColorA(1.0, 1.0, 1.0, 1.0), a));
    EXPECT_EQ(a, ColorA(0.5, 0.5, 0.5, 1.0));
    EXPECT_FALSE(ExtremeHelper::ClampValue(ColorA(0.0, 0.0, 0.0, 0.0), ColorA(1.0, 1.0, 1.0, 1.0), a));

    // Strings are left alone, even though "zzz" sorts after the upper bound "b".
    std::string s = "zzz";
    EXPECT_FALSE(ExtremeHelper::ClampValue(std::string("a"), std::string("b"), s));
    EXPECT_EQ(s, "zzz");
}
