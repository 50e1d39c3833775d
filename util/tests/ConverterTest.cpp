/*
 * Drives the overloads of Converter::convert between numbers, vectors, a quaternion, colours and
 * text, mostly from tables. A variant holds a value of whichever type a row names: FromText parses
 * into it, Convert passes it on to the target type and ToText writes the result for comparison.
 * The conversion matrix therefore leans on the text conversions, which TextIn and TextOut check as
 * well. The last test switches the process-wide locale and has to restore it before it ends.
 */
#include <clocale>
#include <cstdio>
#include <locale>
#include <string>
#include <variant>

#include "ValueTestSupport.h"

namespace
{
using Value = std::variant<int, double, Vec2d, Vec3d, Vec4d, Quaternion, Color, ColorA>;

// Every target starts as this sentinel, so a field a rule leaves alone shows.
const char* const sentinel = "7 7 7 7";

// The type of the value assigned selects the variant's alternative: 0 makes it an int, 0.0 a
// double. The text then overwrites as many fields as it supplies. PT_STRING has no alternative, so
// v stays the default int.
Value FromText(PTYPE type, const std::string& text)
{
    Value v;
    switch (type)
    {
    case PT_INT: v = 0; break;
    case PT_DOUBLE: v = 0.0; break;
    case PT_VEC2D: v = Vec2d(0.0); break;
    case PT_VEC3D: v = Vec3d(0.0); break;
    case PT_VEC4D: v = Vec4d(0.0); break;
    case PT_QUATERNION: v = Quaternion(0.0); break;
    case PT_COLOR: v = Color(0.0); break;
    case PT_COLORA: v = ColorA(0.0); break;
    case PT_STRING: break;
    }
    std::visit([&](auto& target) { Converter::convert(text, target); }, v);
    return v;
}

std::string ToText(const Value& v)
{
    std::string text;
    std::visit([&](const auto& source) { Converter::convert(source, text); }, v);
    return text;
}

// The target starts as sevens, of which it takes as many as it has fields. Visiting two variants
// builds a call for each of the 8 x 8 pairs, so an overload has to accept the whole square or the
// test does not compile.
Value Convert(const Value& source, PTYPE targetType)
{
    Value target = FromText(targetType, sentinel);
    std::visit([](const auto& s, auto& t) { Converter::convert(s, t); }, source, target);
    return target;
}

// One row: source is read as type from, converted to type to and compared with expected. Results
// carry six decimals, so smaller differences go unseen here.
struct ConversionCase
{
    PTYPE from;
    const char* source;
    PTYPE to;
    const char* expected;
};

// The whole conversion matrix, sources and results written as text.
const ConversionCase conversions[] = {
    {PT_INT, "51", PT_INT, "51"},
    {PT_INT, "51", PT_DOUBLE, "51.000000"},
    {PT_INT, "51", PT_VEC2D, "51.000000 51.000000"},
    {PT_INT, "51", PT_VEC3D, "51.000000 51.000000 51.000000"},
    {PT_INT, "51", PT_VEC4D, "51.000000 51.000000 51.000000 51.000000"},
    {PT_INT, "51", PT_QUATERNION, "0.000000 0.000000 0.000000 51.000000"},
    {PT_INT, "51", PT_COLOR, "0.200000 0.200000 0.200000"},
    {PT_INT, "51", PT_COLORA, "0.200000 0.200000 0.200000 1.000000"},
    {PT_INT, "255", PT_COLOR, "1.000000 1.000000 1.000000"},

    {PT_DOUBLE, "-2.9", PT_INT, "-2"},
    {PT_DOUBLE, "2.9", PT_INT, "2"},
    {PT_DOUBLE, "1e300", PT_INT, "2147483647"},
    {PT_DOUBLE, "nan", PT_INT, "0"},
    {PT_DOUBLE, "-2.9", PT_DOUBLE, "-2.900000"},
    {PT_DOUBLE, "-2.9", PT_VEC2D, "-2.900000 -2.900000"},
    {PT_DOUBLE, "-2.9", PT_VEC3D, "-2.900000 -2.900000 -2.900000"},
    {PT_DOUBLE, "-2.9", PT_VEC4D, "-2.900000 -2.900000 -2.900000 -2.900000"},
    {PT_DOUBLE, "-2.9", PT_QUATERNION, "0.000000 0.000000 0.000000 -2.900000"},
    {PT_DOUBLE, "0.5", PT_COLOR, "0.500000 0.500000 0.500000"},
    {PT_DOUBLE, "0.5", PT_COLORA, "0.500000 0.500000 0.500000 1.000000"},

    {PT_VEC2D, "3.7 1", PT_INT, "3"},
    {PT_VEC2D, "0.25 0.75", PT_DOUBLE, "0.250000"},
    {PT_VEC2D, "0.25 0.75", PT_VEC2D, "0.250000 0.750000"},
    {PT_VEC2D, "0.25 0.75", PT_VEC3D, "0.250000 0.750000 0.000000"},
    {PT_VEC2D, "0.25 0.75", PT_VEC4D, "0.250000 0.750000 0.000000 0.000000"},
    {PT_VEC2D, "0.25 0.75", PT_QUATERNION, "0.000000 0.000000 0.000000 0.250000"},
    {PT_VEC2D, "0.25 0.75", PT_COLOR, "0.250000 0.750000 0.000000"},
    {PT_VEC2D, "0.25 0.75", PT_COLORA, "0.250000 0.250000 0.250000 0.750000"},

    {PT_VEC3D, "-1.5 0.2 0.3", PT_INT, "-1"},
    {PT_VEC3D, "-1.5 0.2 0.3", PT_DOUBLE, "-1.500000"},
    {PT_VEC3D, "-1.5 0.2 0.3", PT_VEC2D, "-1.500000 0.200000"},
    {PT_VEC3D, "-1.5 0.2 0.3", PT_VEC3D, "-1.500000 0.200000 0.300000"},
    {PT_VEC3D, "-1.5 0.2 0.3", PT_VEC4D, "-1.500000 0.200000 0.300000 0.000000"},
    {PT_VEC3D, "-1.5 0.2 0.3", PT_QUATERNION, "-1.500000 0.200000 0.300000 0.000000"},
    {PT_VEC3D, "-1.5 0.2 0.3", PT_COLOR, "-1.500000 0.200000 0.300000"},
    {PT_VEC3D, "-1.5 0.2 0.3", PT_COLORA, "-1.500000 0.200000 0.300000 1.000000"},

    {PT_VEC4D, "2.5 0.2 0.3 0.4", PT_INT, "2"},
    {PT_VEC4D, "2.5 0.2 0.3 0.4", PT_DOUBLE, "2.500000"},
    {PT_VEC4D, "2.5 0.2 0.3 0.4", PT_VEC2D, "2.500000 0.200000"},
    {PT_VEC4D, "2.5 0.2 0.3 0.4", PT_VEC3D, "2.500000 0.200000 0.300000"},
    {PT_VEC4D, "2.5 0.2 0.3 0.4", PT_VEC4D, "2.500000 0.200000 0.300000 0.400000"},
    {PT_VEC4D, "2.5 0.2 0.3 0.4", PT_QUATERNION, "2.500000 0.200000 0.300000 0.400000"},
    {PT_VEC4D, "2.5 0.2 0.3 0.4", PT_COLOR, "2.500000 0.200000 0.300000"},
    {PT_VEC4D, "2.5 0.2 0.3 0.4", PT_COLORA, "2.500000 0.200000 0.300000 0.400000"},

    {PT_QUATERNION, "0.9 0 0 1", PT_INT, "0"},
    {PT_QUATERNION, "0.9 0 0 1", PT_DOUBLE, "0.785398"},
    {PT_QUATERNION, "1.5 0.2 0.3 0.4", PT_INT, "1"},
    {PT_QUATERNION, "1.5 0.2 0.3 0.4", PT_VEC2D, "1.500000 0.200000"},
    {PT_QUATERNION, "1.5 0.2 0.3 0.4", PT_VEC3D, "1.500000 0.200000 0.300000"},
    {PT_QUATERNION, "1.5 0.2 0.3 0.4", PT_VEC4D, "1.500000 0.200000 0.300000 0.400000"},
    {PT_QUATERNION, "1.5 0.2 0.3 0.4", PT_QUATERNION, "1.500000 0.200000 0.300000 0.400000"},
    {PT_QUATERNION, "1.5 0.2 0.3 0.4", PT_COLOR, "1.500000 0.200000 0.300000"},
    {PT_QUATERNION, "1.5 0.2 0.3 0.4", PT_COLORA, "1.500000 0.200000 0.300000 0.400000"},

    {PT_COLOR, "1 1 1", PT_INT, "255"},
    {PT_COLOR, "0.2 0.2 0.2", PT_INT, "51"},
    {PT_COLOR, "0.1 0.2 0.6", PT_DOUBLE, "0.300000"},
    {PT_COLOR, "0.1 0.2 0.3", PT_VEC2D, "0.100000 0.200000"},
    {PT_COLOR, "0.1 0.2 0.3", PT_VEC3D, "0.100000 0.200000 0.300000"},
    {PT_COLOR, "0.1 0.2 0.3", PT_VEC4D, "0.100000 0.200000 0.300000 0.000000"},
    {PT_COLOR, "0.1 0.2 0.3", PT_QUATERNION, "0.100000 0.200000 0.300000 0.000000"},
    {PT_COLOR, "0.1 0.2 0.3", PT_COLOR, "0.100000 0.200000 0.300000"},
    {PT_COLOR, "0.1 0.2 0.3", PT_COLORA, "0.100000 0.200000 0.300000 1.000000"},

    {PT_COLORA, "1 1 1 0.5", PT_INT, "127"},
    {PT_COLORA, "1 1 1 0.5", PT_DOUBLE, "0.500000"},
    {PT_COLORA, "0.1 0.2 0.3 0.4", PT_VEC2D, "0.100000 0.200000"},
    {PT_COLORA, "0.1 0.2 0.3 0.4", PT_VEC3D, "0.100000 0.200000 0.300000"},
    {PT_COLORA, "0.1 0.2 0.3 0.4", PT_VEC4D, "0.100000 0.200000 0.300000 0.400000"},
    {PT_COLORA, "0.1 0.2 0.3 0.4", PT_QUATERNION, "0.100000 0.200000 0.300000 0.400000"},
    {PT_COLORA, "0.1 0.2 0.3 0.4", PT_COLOR, "0.100000 0.200000 0.300000"},
    {PT_COLORA, "0.1 0.2 0.3 0.4", PT_COLORA, "0.100000 0.200000 0.300000 0.400000"},
};

// Unlike the matrix, the text goes straight into the target, to show which fields a short or
// broken text leaves alone.
struct ParseCase
{
    PTYPE to;
    const char* text;
    const char* expected; // starting from "7 8 9 10"
};

// Reading stops at the first piece that is no number, and the remaining fields keep their start
// values: in '1,5 2' the 1 is taken, the comma ends it, and 8 and 9 stay. Hexadecimal is accepted,
// 0x1p-2 being 1 / 4. Ints follow the C prefixes, so 010 is 8, and 09 yields the 0 before the
// invalid octal digit. Too large an int sticks at the limit, too large a double becomes infinite.
const ParseCase parses[] = {
    {PT_VEC3D, "1 2", "1.000000 2.000000 9.000000"},
    {PT_VEC3D, "abc", "7.000000 8.000000 9.000000"},
    {PT_VEC3D, "", "7.000000 8.000000 9.000000"},
    {PT_VEC3D, "  4\t5\n6 extra", "4.000000 5.000000 6.000000"},
    {PT_VEC3D, "1,5 2", "1.000000 8.000000 9.000000"},
    {PT_VEC3D, "+1.5 -2e1 .25", "1.500000 -20.000000 0.250000"},
    {PT_VEC3D, "0x10 0x1p-2 5.", "16.000000 0.250000 5.000000"},
    {PT_VEC3D, "1e999 -1e999 1e-999", "inf -inf 0.000000"},
    {PT_VEC3D, "-- 1 2", "7.000000 8.000000 9.000000"},
    {PT_VEC3D, "1 +-2 3", "1.000000 8.000000 9.000000"},
    {PT_VEC2D, "0.5 0.25 99", "0.500000 0.250000"},
    {PT_VEC4D, "1 2 3 4", "1.000000 2.000000 3.000000 4.000000"},
    {PT_QUATERNION, "0 0 1", "0.000000 0.000000 1.000000 10.000000"},
    {PT_COLOR, "0.5", "0.500000 8.000000 9.000000"},
    {PT_COLORA, "0.1 0.2 0.3 0.4", "0.100000 0.200000 0.300000 0.400000"},
    {PT_DOUBLE, "0.5", "0.500000"},
    {PT_DOUBLE, "-", "7.000000"},
    {PT_DOUBLE, "1.2.3", "1.200000"},
    {PT_INT, "010", "8"},
    {PT_INT, "0x1A", "26"},
    {PT_INT, "-0x1a", "-26"},
    {PT_INT, "  42abc", "42"},
    {PT_INT, "+5", "5"},
    {PT_INT, "09", "0"},
    {PT_INT, "2.9", "2"},
    {PT_INT, "abc", "7"},
    {PT_INT, "", "7"},
    {PT_INT, "99999999999", "2147483647"},
    {PT_INT, "-99999999999", "-2147483648"},
};

std::string Describe(PTYPE type) { return GetTypeName(type); }
} // namespace

TEST(Converter, ConversionMatrix)
{
    // Some rules the rows fix: an int becomes a grey level over 255, 51 / 255 = 0.2; a Vec2d
    // becomes grey and alpha in a ColorA; a double is cut towards zero, -2.9 to -2, and held to
    // the int range. White at alpha 0.5 gives 127, because the averaging stays a hair below 1 and
    // 127.5 is therefore not quite reached.
    for (const ConversionCase& c : conversions)
    {
        // The rows share one assertion, so the trace says which of them failed.
        SCOPED_TRACE(Describe(c.from) + " '" + c.source + "' to " + Describe(c.to));
        const Value source = FromText(c.from, c.source);
        EXPECT_EQ(ToText(Convert(source, c.to)), c.expected);
    }
}

// A level through a colour and back is itself again, also where the
// near-third and 1/255 leave the product just below it.
TEST(Converter, EveryLevelSurvivesTheWayThroughAColour)
{
    for (int v = 0; v < 256; ++v)
    {
        Color grey;
        Converter::convert(v, grey);
        // A value outside 0 to 255, so a conversion that wrote nothing would fail.
        int level = -1;
        Converter::convert(grey, level);
        EXPECT_EQ(level, v);
        ColorA greyA;
        Converter::convert(v, greyA);
        // Set back, or the result of the first colour could stand in for the second.
        level = -1;
        Converter::convert(greyA, level);
        EXPECT_EQ(level, v);
    }
}

TEST(Converter, AveragingConstantsAreNotExactThirds)
{
    double grey = 0;
    Converter::convert(Color(1.0, 1.0, 1.0), grey);
    // The expected value repeats the constant's own rounding; 1.0 would not match.
    EXPECT_EQ(grey, 3 * 0.3333333333333);
    EXPECT_LT(grey, 1.0);
    int level = 0;
    Converter::convert(Color(1.0, 1.0, 1.0), level);
    EXPECT_EQ(level, 255) << "the level is rounded, so the near-third costs nothing";
    Converter::convert(ColorA(1.0, 1.0, 1.0, 1.0), grey);
    EXPECT_EQ(grey, 3 * 0.3333333333333);
    double angle = 0;
    Converter::convert(Quaternion(0.9, 0, 0, 1), angle);
    // asin(1) is pi / 2, so the angle is pi / 4, the 0.785398 of the matrix.
    EXPECT_DOUBLE_EQ(angle, 0.5 * std::asin(1.0));
}

TEST(Converter, TextIn)
{
    for (const ParseCase& c : parses)
    {
        SCOPED_TRACE(Describe(c.to) + " from '" + c.text + "'");
        Value target = FromText(c.to, "7 8 9 10");
        std::visit([&](auto& t) { Converter::convert(std::string(c.text), t); }, target);
        EXPECT_EQ(ToText(target), c.expected);
    }

    std::string copy = "old";
    Converter::convert(std::string("new text"), copy);
    EXPECT_EQ(copy, "new text");
}

TEST(Converter, TextOut)
{
    struct Case
    {
        Value value;
        const char* expected;
    };
    // Rounding to six decimals turns 4e-7 into 0 and keeps the sign of -1e-7. The lowest int is
    // written as a difference because 2147483648 does not fit an int literal, and the negated
    // wider type would not be the variant's int.
    const Case cases[] = {
        {Vec3d(1, 2, 3), "1.000000 2.000000 3.000000"},
        {0.5, "0.500000"},
        {4e-7, "0.000000"},
        {-1e-7, "-0.000000"},
        {0.0000015, "0.000002"},
        {-5, "-5"},
        {-2147483647 - 1, "-2147483648"},
        {Color(0.25, 0.5, 1.0), "0.250000 0.500000 1.000000"},
        {ColorA(0.25, 0.5, 1.0, 0.75), "0.250000 0.500000 1.000000 0.750000"},
        {Quaternion(0, 0, 0, 1), "0.000000 0.000000 0.000000 1.000000"},
        {Vec2d(123456.1234567, -0.5), "123456.123457 -0.500000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToText(c.value), c.expected);

    // The widest values of the default range, and beyond, are written whole.
    std::string text;
    // -1e50 takes a sign, 51 digits, a point and six decimals, 59 characters; four of them and
    // three spaces make 239.
    Converter::convert(Vec4d(-1e50), text);
    EXPECT_EQ(text.size(), 239u);
    // 1e300 has 301 digits, with point and decimals 308 characters; the negative one adds a sign.
    Converter::convert(ColorA(1e300, -1e300, 1e300, 1e300), text);
    EXPECT_EQ(text.size(), 4 * 308u + 1 + 3);
    ColorA back(0.0);
    Converter::convert(text, back);
    EXPECT_EQ(back, ColorA(1e300, -1e300, 1e300, 1e300));
}

// Text forms use a point whatever the process locale says.
TEST(Converter, GermanLocaleStillUsesAPoint)
{
    // A copy, because the next setlocale call may overwrite the string the pointer refers to.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    const std::locale previousCpp;
    // The set-up installs it; without it this test would prove nothing.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale de_DE.UTF-8 is missing";
    // Covers code that takes its format from C++ streams, as setlocale does for the printf family.
    std::locale::global(std::locale("de_DE.UTF-8"));

    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    const std::string localDecimal = probe;

    std::string text;
    Converter::convert(Vec2d(0.5, -1.25), text);
    Vec3d parsed(0.0);
    Converter::convert(std::string("1.5 2.25 3"), parsed);
    double single = 0;
    // With a point as the decimal mark, reading ends at the comma and yields 0; following the
    // locale would give 0.75.
    Converter::convert(std::string("0,75"), single);

    // Both locales go back before the assertions, since a failing ASSERT leaves the test at once
    // and later tests would inherit German. The C locale comes second because std::locale::global
    // may set it too.
    std::locale::global(previousCpp);
    std::setlocale(LC_ALL, previousC.c_str());

    ASSERT_EQ(localDecimal, "0,5") << "the German locale did not take effect";
    EXPECT_EQ(text, "0.500000 -1.250000");
    EXPECT_EQ(parsed, Vec3d(1.5, 2.25, 3));
    EXPECT_EQ(single, 0.0);
}
