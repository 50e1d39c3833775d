/*
 * Checks a node that turns RGB into HSL and one that turns HSL back into RGB, first against known
 * colours, then by a round trip, then in the other result types. Convert evaluates a node at one
 * point and over a block, requires every block result to equal the point's, and hands back the
 * point's value for the test to judge. Hues count in turns: red is 0, green 1/3 and blue 2/3.
 */
#include "FHsl2Rgb.h"
#include "FRgb2Hsl.h"
#include "FuncTestSupport.h"
#include "ZarnDiffBlend.h"

using ColourConversionTest = FuncNodeTest;

namespace
{
template <class Node>
Color Convert(const Color& c)
{
    Node n;
    SetInput(n, 0, c);
    const Color point = EvalAs<Color>(n);
    for (const Color& b : BlockAs<Color>(n))
        EXPECT_TRUE(Same(point, b));
    return point;
}

void ExpectNear(const Color& expected, const Color& actual)
{
    // The tolerance absorbs the rounding of hues such as 1/3. Cases that must come out exactly use
    // EXPECT_EQ instead.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(expected[i], actual[i], 1e-12) << "channel " << i << " of " << Show(actual);
}
} // namespace

TEST_F(ColourConversionTest, RgbToHsl)
{
    ExpectNear(Color(0.0, 1.0, 0.5), Convert<FRgb2Hsl>(Color(1.0, 0.0, 0.0)));
    ExpectNear(Color(1.0 / 3.0, 1.0, 0.5), Convert<FRgb2Hsl>(Color(0.0, 1.0, 0.0)));
    ExpectNear(Color(2.0 / 3.0, 1.0, 0.5), Convert<FRgb2Hsl>(Color(0.0, 0.0, 1.0)));
    ExpectNear(Color(1.0 / 6.0, 1.0, 0.5), Convert<FRgb2Hsl>(Color(1.0, 1.0, 0.0)));
    // With a largest channel of 0.5 and a smallest of 0.25, lightness is 0.75 / 2 = 0.375 and
    // saturation 0.25 / 0.75 = 1/3.
    ExpectNear(Color(0.0, 1.0 / 3.0, 0.375), Convert<FRgb2Hsl>(Color(0.5, 0.25, 0.25)));
    // Blue above green puts the hue just below red, at -0.5 / 6 = -1/12, which must wrap to 11/12
    // and not stay negative.
    ExpectNear(Color(11.0 / 12.0, 1.0, 0.5), Convert<FRgb2Hsl>(Color(1.0, 0.0, 0.5)));
    // Greys have neither hue nor saturation.
    EXPECT_EQ(Color(0.0, 0.0, 0.0), Convert<FRgb2Hsl>(Color(0.0, 0.0, 0.0)));
    EXPECT_EQ(Color(0.0, 0.0, 0.75), Convert<FRgb2Hsl>(Color(0.75, 0.75, 0.75)));
    EXPECT_EQ(Color(0.0, 0.0, 1.0), Convert<FRgb2Hsl>(Color(1.0, 1.0, 1.0)));
}

TEST_F(ColourConversionTest, HslToRgb)
{
    ExpectNear(Color(1.0, 0.0, 0.0), Convert<FHsl2Rgb>(Color(0.0, 1.0, 0.5)));
    // Half saturation at half lightness spreads the channels by 0.25 either side of 0.5; half a
    // turn from red is cyan, so red gets the low value.
    ExpectNear(Color(0.25, 0.75, 0.75), Convert<FHsl2Rgb>(Color(0.5, 0.5, 0.5)));
    // Hues wrap by whole turns.
    ExpectNear(Color(1.0, 0.0, 0.0), Convert<FHsl2Rgb>(Color(1.0, 1.0, 0.5)));
    ExpectNear(Color(0.25, 0.75, 0.75), Convert<FHsl2Rgb>(Color(-0.5, 0.5, 0.5)));
    // Zero lightness gives black whatever the hue, and zero saturation gives the grey of the
    // lightness.
    EXPECT_EQ(Color(0.0, 0.0, 0.0), Convert<FHsl2Rgb>(Color(0.3, 0.8, 0.0)));
    EXPECT_EQ(Color(0.6, 0.6, 0.6), Convert<FHsl2Rgb>(Color(0.3, 0.0, 0.6)));
}

TEST_F(ColourConversionTest, RoundTripsThroughHsl)
{
    const Color colours[] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.5}, {0.2, 0.4, 0.9}, {0.9, 0.85, 0.1},
                             {0.0, 0.0, 0.0}, {0.5, 0.5, 0.5}, {1.0, 1.0, 1.0}, {0.3, 0.1, 0.2}};
    for (const Color& c : colours)
        ExpectNear(c, Convert<FHsl2Rgb>(Convert<FRgb2Hsl>(c)));
}

TEST_F(ColourConversionTest, OtherTypesFromTheConvertedColour)
{
    FHsl2Rgb n;
    // The alpha of 0.25 must pass through the conversion unchanged.
    SetInput(n, 0, ColorA(0.0, 1.0, 0.5, 0.25));
    ExpectPointAndBlock(n, ColorA(1.0, 0.0, 0.0, 0.25));
    ExpectPointAndBlock(n, 85);
    // The grey level uses a third cut to thirteen digits, so 1.0 / 3.0 would not be the same
    // number.
    ExpectPointAndBlock(n, 1.0 * 0.3333333333333);
    ExpectPointAndBlock(n, Vec4d(1, 0, 0, 0));
    ExpectPointAndBlock(n, Quaternion(1, 0, 0, 0));
    ExpectPointAndBlock(n, Vec2d(1, 0));
    ExpectPointAndBlock(n, Vec3d(1, 0, 0));

    FRgb2Hsl text;
    SetInput(text, 0, std::string("not a colour"));
    ExpectPointAndBlock(text, std::string("not a colour"));
    EXPECT_EQ("RGB", text.GetParam(0)->GetName());
    // Index 1 lies past the only input, so the request must add nothing.
    text.CreateDefaultParameter(1, PT_COLOR);
    EXPECT_EQ(1, text.NumParams());
    FHsl2Rgb made;
    made.CreateDefaultParameter(0, PT_VEC3D);
    EXPECT_EQ("HSL", made.GetParam(0)->GetName());
    EXPECT_EQ(PT_VEC3D, made.GetParam(0)->Type());
}

// A colour becomes an int by the converter's rule, whichever node made it:
// the grey level rounded, so a full channel over three is 85, not the 84
// that truncating 84.99999999999915 would give.
TEST_F(ColourConversionTest, IntsTakeTheConvertersGreyLevel)
{
    FHsl2Rgb hslToRgb;
    SetInput(hslToRgb, 0, Color(0.0, 1.0, 0.5));  // red
    FRgb2Hsl rgbToHsl;
    SetInput(rgbToHsl, 0, Color(1.0, 1.0, 1.0));  // white: lightness 1 alone
    ZarnDiffBlend blend;
    // With only Color1 set, the blend gives that red.
    SetInput(blend, ZarnDiffBlend::Color1, Color(1.0, 0.0, 0.0));
    const struct
    {
        Function* node;
        Color colour;
    } cases[] = {{&hslToRgb, Color(1.0, 0.0, 0.0)}, {&rgbToHsl, Color(0.0, 0.0, 1.0)}, {&blend, Color(1.0, 0.0, 0.0)}};
    for (const auto& c : cases)
    {
        int level = 0;
        Converter::convert(c.colour, level);
        EXPECT_EQ(85, level);
        ExpectPointAndBlock(*c.node, level);
    }
}
