/*
 * Checks Color, fColor, ColorA and Color24bit against each other and against worked values:
 * construction, arithmetic, black and clamping tests, and the way to HSV and back. Ints given to a
 * colour are byte levels, while doubles are taken as they are, so the type of a literal picks the
 * constructor. Larger sets of cases sit in named tables, and SCOPED_TRACE puts the name of the
 * failing row into the message.
 */
#include <cmath>
#include <limits>
#include <type_traits>

#include "ValueTestSupport.h"

// The fields lie without padding or a hidden pointer; a virtual function added to one of these
// types would break the sizes.
static_assert(sizeof(Color24bit) == 3);
static_assert(sizeof(Color) == 3 * sizeof(double) && sizeof(ColorA) == 4 * sizeof(double));
// Compound operators return the type itself, not a base, so that chains such as (f *= 2.0) -= b
// keep working on the same object.
static_assert(std::is_same_v<decltype(std::declval<Color&>() += 1.0), Color&>);
static_assert(std::is_same_v<decltype(std::declval<ColorA&>() *= ColorA()), ColorA&>);
static_assert(std::is_same_v<decltype(std::declval<fColor&>() /= 2.0f), fColor&>);

namespace
{
const double notANumber = std::numeric_limits<double>::quiet_NaN();
}

TEST(Color, ConstructorsAndBytes)
{
    EXPECT_EQ(Color(255, 128, 0), Color(1.0, 128 * 0.00392156862745098, 0.0));
    EXPECT_NEAR(Color(255, 128, 0).g, 0.50196, 1e-5);
    EXPECT_EQ(Color(Vec3d(0.1, 0.2, 0.3)), Color(0.1, 0.2, 0.3));
    EXPECT_EQ(fColor(255, 0, 51), fColor(1.0f, 0.0f, 0.2f));
    EXPECT_EQ(fColor(Color(0.1, 0.2, 0.3)), fColor(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(ColorA(0.25), ColorA(0.25, 0.25, 0.25, 1.0));
    EXPECT_EQ(ColorA(Color(0.1, 0.2, 0.3)), ColorA(0.1, 0.2, 0.3, 1.0));
    EXPECT_EQ(ColorA(fColor(0.5f, 0.25f, 1.0f)), ColorA(0.5, 0.25, 1.0, 1.0));
    EXPECT_EQ(ColorA(Vec4d(1, 2, 3, 4)), ColorA(1.0, 2.0, 3.0, 4.0));
    // Four ints scale the alpha too: 51 / 255 = 0.2.
    EXPECT_EQ(ColorA(0, 0, 255, 51), ColorA(0.0, 0.0, 1.0, 0.2));

    // Set has the same split: ints are divided by 255, doubles stored unchanged.
    Color set;
    set.Set(255, 0, 0);
    EXPECT_EQ(set, Color(1.0, 0.0, 0.0));
    set.Set(0.5, 0.25, 0.125);
    EXPECT_EQ(set, Color(0.5, 0.25, 0.125));

    // The byte of 255·value rounds to nearest and wraps; it never clamps.
    struct Case
    {
        const char* name;
        Color24bit got, want;
    };
    // 0.5 gives 127.5, rounded to 128; 1.2 gives 306, less 256 is 50; -0.4 gives -102, plus 256 is
    // 154. Ints skip the scaling and lose their high bits: 300 becomes 44. NaN and 1e300 have no
    // integer value, so converting them directly would be undefined.
    const Case cases[] = {
        {"default is black", Color24bit(), Color24bit(0, 0, 0)},
        {"rounding", Color24bit(Color(1.0, 0.5, 0.997)), Color24bit(255, 128, 254)},
        {"alpha ignored", Color24bit(ColorA(1.0, 0.5, 0.997, 0.0)), Color24bit(255, 128, 254)},
        {"three doubles", Color24bit(0.2, 0.4, 0.6), Color24bit(51, 102, 153)},
        {"above one wraps", Color24bit(1.2), Color24bit(50)},
        {"negative wraps", Color24bit(-0.4), Color24bit(154)},
        {"ints keep the low byte", Color24bit(300, -1, 256), Color24bit(44, 255, 0)},
        {"NaN gives zero", Color24bit(notANumber), Color24bit(0)},
        {"beyond 64 bits gives zero", Color24bit(1e300), Color24bit(0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }

    Color24bit c(10, 20, 30);
    EXPECT_EQ(c.ToColorA().a, 1.0);
    EXPECT_EQ(c.ToColor(), Color(10, 20, 30));
    EXPECT_EQ(c.ToColorA(), ColorA(10, 20, 30, 255));
    // The index writes into the field itself, so c[1] and c.g are one byte.
    c[1] = 7;
    EXPECT_EQ(c.g, 7);
    EXPECT_FALSE(c.IsBlack());
    EXPECT_TRUE(Color24bit(0).IsBlack());
    EXPECT_NE(c, Color24bit(10, 20, 30));
}

// Each byte comes back from its colour as itself, also where 255 x (b / 255)
// lies just below b (33, 37, ...).
TEST(Color, EveryByteSurvivesTheWayThroughAColour)
{
    for (int v = 0; v < 256; ++v)
    {
        // The middle channel runs the other way, so swapped channels would show.
        const Color24bit bytes(v, 255 - v, v);
        EXPECT_EQ(Color24bit(bytes.ToColor()), bytes) << v;
        EXPECT_EQ(Color24bit(bytes.ToColorA()), bytes) << v;
        EXPECT_EQ(Color24bit(Color(v, v, v)), Color24bit(v)) << v;
    }
}

TEST(Color, ArithmeticIncludesAlpha)
{
    // Sums, products and quotients of these powers of two are exact in binary, so no rounding
    // blurs the comparison.
    const ColorA c(0.5, 0.25, 1.0, 0.5), d(0.25, 0.5, 0.5, 0.25);
    EXPECT_EQ(c + d, ColorA(0.75, 0.75, 1.5, 0.75));
    EXPECT_EQ(c - d, ColorA(0.25, -0.25, 0.5, 0.25));
    EXPECT_EQ(c * d, ColorA(0.125, 0.125, 0.5, 0.125));
    EXPECT_EQ(c / d, ColorA(2.0, 0.5, 2.0, 2.0));
    EXPECT_EQ(c * 0.5, ColorA(0.25, 0.125, 0.5, 0.25));
    EXPECT_EQ(c / 2.0, c * 0.5);
    EXPECT_EQ(c + 1.0, ColorA(1.5, 1.25, 2.0, 1.5));
    ColorA e = c;
    e -= 0.25;
    EXPECT_EQ(e, ColorA(0.25, 0.0, 0.75, 0.25));
    // With d added this is (0.5, 0.5, 1.25, 0.5), times d (0.125, 0.25, 0.625, 0.125), and
    // dividing by 0.5 doubles it.
    e += d;
    e *= d;
    e /= 0.5;
    EXPECT_EQ(e, ColorA(0.25, 0.5, 1.25, 0.25));

    const Color a(0.5, 0.25, 1.0), b(0.25, 0.5, 0.5);
    EXPECT_EQ(a + b, Color(0.75, 0.75, 1.5));
    EXPECT_EQ(a * b, Color(0.125, 0.125, 0.5));
    EXPECT_EQ(a / b, Color(2.0, 0.5, 2.0));
    EXPECT_EQ(a - 0.25, Color(0.25, 0.0, 0.75));
    EXPECT_EQ(a / 4.0, Color(0.125, 0.0625, 0.25));
    Color f = a;
    (f *= 2.0) -= b;
    EXPECT_EQ(f, Color(0.75, 0.0, 1.5));
    // (0.75, 0, 1.5) / b is (3, 0, 3), and 1 on top gives (4, 1, 4).
    f /= b;
    f += 1.0;
    EXPECT_EQ(f, Color(4.0, 1.0, 4.0));

    const fColor g(0.5f, 0.25f, 1.0f), h(0.25f, 0.5f, 0.5f);
    EXPECT_EQ(g + h, fColor(0.75f, 0.75f, 1.5f));
    EXPECT_EQ(g / 2.0f, fColor(0.25f, 0.125f, 0.5f));
    fColor k = g;
    k *= h;
    k -= 0.125f;
    EXPECT_EQ(k, fColor(0.0f, 0.0f, 0.375f));
}

TEST(Color, BlackAndClamping)
{
    struct BlackCase
    {
        Color c;
        bool black;
    };
    // The limit is strict: 1e-11 is still black, 1e-10 no longer. A negative channel, here -5,
    // counts as black too.
    const BlackCase blacks[] = {
        {{1e-11, 0.0, 0.0}, true},
        {{1e-10, 0.0, 0.0}, false},
        {{-5.0, 0.0, 0.0}, true},
        {{0.0, 0.0, 0.5}, false},
    };
    for (const BlackCase& b : blacks)
    {
        EXPECT_EQ(b.c.IsBlack(), b.black) << ::testing::PrintToString(b.c);
        EXPECT_EQ(fColor(b.c).IsBlack(), b.black) << ::testing::PrintToString(b.c);
    }

    struct ClampCase
    {
        const char* name;
        ColorA in, clamped, positive;
    };
    // Clamp holds the channels and alpha in 0 to 1, while ClampPositive cuts at 0 and leaves 2.0
    // and 3.0 alone. NaN is neither below 0 nor above 1, so two plain comparisons would let it
    // through; the result must be 0.
    const ClampCase cases[] = {
        {"alpha takes part", {-1.0, 0.5, 2.0, 3.0}, {0.0, 0.5, 1.0, 1.0}, {0.0, 0.5, 2.0, 3.0}},
        {"negative alpha", {-1.0, 0.5, 2.0, -3.0}, {0.0, 0.5, 1.0, 0.0}, {0.0, 0.5, 2.0, 0.0}},
        {"NaN never passes", {notANumber, 0.5, notANumber, 1.0}, {0.0, 0.5, 0.0, 1.0}, {0.0, 0.5, 0.0, 1.0}},
    };
    for (const ClampCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ColorA a = c.in;
        a.Clamp();
        EXPECT_EQ(a, c.clamped);
        // Clamping works in place, so the input is taken afresh.
        a = c.in;
        a.ClampPositive();
        EXPECT_EQ(a, c.positive);

        Color rgb(c.in.r, c.in.g, c.in.b);
        rgb.Clamp();
        EXPECT_EQ(rgb, Color(c.clamped.r, c.clamped.g, c.clamped.b));
        rgb = Color(c.in.r, c.in.g, c.in.b);
        rgb.ClampPositive();
        EXPECT_EQ(rgb, Color(c.positive.r, c.positive.g, c.positive.b));

        fColor f = Color(c.in.r, c.in.g, c.in.b);
        f.Clamp();
        EXPECT_EQ(f, fColor(Color(c.clamped.r, c.clamped.g, c.clamped.b)));
        f = Color(c.in.r, c.in.g, c.in.b);
        f.ClampPositive();
        EXPECT_EQ(f, fColor(Color(c.positive.r, c.positive.g, c.positive.b)));
    }
}

TEST(Color, HsvConversions)
{
    struct Case
    {
        const char* name;
        Color hsv, rgb;
    };
    // Hue counts whole turns, split into six sectors. 1.25 wraps to 0.25, times 6 is 1.5: halfway
    // through sector 1, where red has fallen to 0.5. The hue -1e-20 plus 1 rounds to exactly 1.0,
    // which must land in sector 0 and not in a seventh.
    const Case toRgb[] = {
        {"red", {0.0, 1.0, 1.0}, {1.0, 0.0, 0.0}},
        {"green", {1.0 / 3.0, 1.0, 1.0}, {0.0, 1.0, 0.0}},
        {"hue above one wraps", {1.25, 1.0, 1.0}, {0.5, 1.0, 0.0}},
        {"negative hue wraps", {-0.25, 1.0, 1.0}, {0.5, 0.0, 1.0}},
        {"whole turn is red", {1.0, 1.0, 1.0}, {1.0, 0.0, 0.0}},
        {"tiny negative hue is red", {-1e-20, 1.0, 1.0}, {1.0, 0.0, 0.0}},
        {"saturation 0 is grey", {0.6, 0.0, 0.3}, {0.3, 0.3, 0.3}},
        {"sector 2", {0.4, 1.0, 1.0}, {0.0, 1.0, 0.4}},
        {"sector 3", {0.625, 0.5, 0.8}, {0.4, 0.5, 0.8}},
        {"sector 5", {0.9, 1.0, 0.5}, {0.5, 0.0, 0.3}},
        {"sector 4", {0.75, 1.0, 1.0}, {0.5, 0.0, 1.0}},
    };
    for (const Case& c : toRgb)
    {
        SCOPED_TRACE(c.name);
        Color got = c.hsv;
        got.HSVtoRGB();
        EXPECT_TRUE(Near(got, c.rgb, 3, 1e-12)) << ::testing::PrintToString(got);
    }

    // Grey and black have no hue, so hue and saturation come out as 0. Magenta has red and blue
    // level at the top; red's rule gives -60 degrees, moved up to 300.
    const Case toHsv[] = {
        {"black", {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
        {"magenta wraps from -60 degrees", {300.0 / 360.0, 1.0, 1.0}, {1.0, 0.0, 1.0}},
        {"grey", {0.0, 0.0, 0.4}, {0.4, 0.4, 0.4}},
        {"green rule", {1.0 / 3.0, 1.0, 1.0}, {0.0, 1.0, 0.0}},
        {"blue rule", {0.625, 0.5, 0.8}, {0.4, 0.5, 0.8}},
        {"red rule", {0.9, 1.0, 0.5}, {0.5, 0.0, 0.3}},
    };
    for (const Case& c : toHsv)
    {
        SCOPED_TRACE(c.name);
        Color got = c.rgb;
        got.RGBtoHSV();
        EXPECT_TRUE(Near(got, c.hsv, 3, 1e-12)) << ::testing::PrintToString(got);
    }

    // HSV touches three fields; the alpha 0.3 must come through both ways.
    ColorA withAlpha(0.75, 1.0, 1.0, 0.3);
    withAlpha.HSVtoRGB();
    EXPECT_TRUE(Near(withAlpha, ColorA(0.5, 0.0, 1.0, 0.3), 4, 1e-12));
    withAlpha.RGBtoHSV();
    EXPECT_TRUE(Near(withAlpha, ColorA(0.75, 1.0, 1.0, 0.3), 4, 1e-12));
}
