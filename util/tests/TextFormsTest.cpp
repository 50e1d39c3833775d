/*
 * Checks the text forms of times, dates, angles and altitudes, and the parsers that read them
 * back. Two tables hold a function, its input and the expected result, and CheckAll runs both. It
 * runs once in the current locale and once in a German one, so a dependence on the decimal comma
 * shows up. A last test sends values through a formatter and its parser and expects them back.
 * Angles are radians inside and degrees in the text, with north and west positive.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <string>

#include "VornUtil/TextForms.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;
const std::string kDeg = "\xC2\xB0";

double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

struct FormatCase
{
    // The function's name for the failure message, since a std::function cannot tell what it
    // holds.
    const char* what;
    std::function<std::string(double)> make;
    double value;
    std::string text;
};

struct ParseCase
{
    const char* what;
    std::function<double(std::string)> parse;
    std::string text;
    double value;
};

// Times and dates are fractions of a day and of a 365-day year: 0.0625 · 24 is 1.5 hours, or 1:30
// am, and 0.2 · 365 is 73 full days, which leads to March 15th. Most dates are set at half days,
// so rounding cannot move them to a neighbour. Rounding has to carry over: 59.7 minutes becomes
// the next degree, and 999.996 m would print as 1000.00, so it moves up to 1.00 Km.
const FormatCase kFormats[] = {
    {"MakeTime", MakeTime, 0.0, "Midnight"},
    {"MakeTime", MakeTime, 0.5, "Noon"},
    {"MakeTime", MakeTime, 0.25, "6:00 am"},
    {"MakeTime", MakeTime, 0.75, "6:00 pm"},
    {"MakeTime", MakeTime, 0.0625, "1:30 am"},
    {"MakeTime", MakeTime, 0.5625, "1:30 pm"},
    {"MakeTime", MakeTime, 1.0, "12:00 pm"},
    {"MakeTime", MakeTime, (6 * 60 + 5) / 1440.0, "6:05 am"},
    {"MakeTime", MakeTime, 1 / 1440.0, "12:01 am"},
    {"MakeTime", MakeTime, (12 * 60 + 30) / 1440.0, "12:30 pm"},
    {"MakeTime", MakeTime, (23 * 60 + 59) / 1440.0, "11:59 pm"},
    {"MakeDate", MakeDate, 0.0, "January 1st"},
    {"MakeDate", MakeDate, 1.0, "December 31st"},
    {"MakeDate", MakeDate, 0.2, "March 15th"},
    {"MakeDate", MakeDate, 0.5, "July 2nd"},
    {"MakeDate", MakeDate, 2.5 / 365, "January 3rd"},
    {"MakeDate", MakeDate, 10.5 / 365, "January 11th"},
    {"MakeDate", MakeDate, 11.5 / 365, "January 12th"},
    {"MakeDate", MakeDate, 12.5 / 365, "January 13th"},
    {"MakeDate", MakeDate, 20.5 / 365, "January 21st"},
    {"MakeDate", MakeDate, 21.5 / 365, "January 22nd"},
    {"MakeDate", MakeDate, 22.5 / 365, "January 23rd"},
    {"MakeDate", MakeDate, 31.5 / 365, "February 1st"},
    {"MakeLat", MakeLat, 0.5, "28" + kDeg + " 39' N"},
    {"MakeLat", MakeLat, -0.5, "28" + kDeg + " 39' S"},
    {"MakeLat", MakeLat, 0.0, "0" + kDeg + " 00' N"},
    {"MakeLat", MakeLat, Radians(10 + 59.7 / 60), "11" + kDeg + " 00' N"},
    {"MakeLong", MakeLong, 0.5, "28" + kDeg + " 39' W"},
    {"MakeLong", MakeLong, Radians(-(45 + 5.2 / 60)), "45" + kDeg + " 05' E"},
    {"MakeInputTextLat", MakeInputTextLat, 0.5, "28,38,52,N"},
    {"MakeInputTextLat", MakeInputTextLat, -0.5, "28,38,52,S"},
    {"MakeInputTextLat", MakeInputTextLat, Radians(10 + 59 / 60.0 + 59.7 / 3600), "11,0,0,N"},
    {"MakeInputTextLong", MakeInputTextLong, Radians(10.5), "10,30,0,W"},
    {"MakeInputTextLong", MakeInputTextLong, Radians(-10.5), "10,30,0,E"},
    {"MakeDeg", MakeDeg, 12.5, "12.50" + kDeg},
    {"MakeInuptTextDeg", MakeInuptTextDeg, -3.14159, "-3.14"},
    {"MakeAltDisplay", MakeAltDisplay, 2500, "2.50 Km"},
    {"MakeAltDisplay", MakeAltDisplay, 999.99, "999.99 m"},
    {"MakeAltDisplay", MakeAltDisplay, 999.996, "1.00 Km"},
    {"MakeAltDisplay", MakeAltDisplay, -5000, "-5.00 Km"},
    {"MakeAltDisplay", MakeAltDisplay, 0, "0.00 m"},
    {"MakeAltDisplay", MakeAltDisplay, 3.25e6, "3.25 Mm"},
    {"MakeAltDisplay", MakeAltDisplay, 7e9, "7.00 Gm"},
    {"MakeAltDisplay", MakeAltDisplay, 2.5e12, "2.50 Tm"},
    {"MakeAltDisplay", MakeAltDisplay, 1.5e15, "1.50 Pm"},
    {"MakeAltDisplay", MakeAltDisplay, 1e18, "1000.00 Pm"}, // the ladder ends at Pm
    {"GetUnitTextFromNum", GetUnitTextFromNum, 999.996e3, "Mm"},
    {"GetUnitTextFromNum", GetUnitTextFromNum, 999.996, "Km"},
    {"GetUnitTextFromNum", GetUnitTextFromNum, -2e9, "Gm"},
};

// The sign of an angle comes from the letter alone: n or w in either case, straight after the
// comma, is positive, and anything else is negative. Degrees beyond the range are clamped, 95 to
// 90 and 200 to 180. Units ignore case too, so "3 mm" means 3e6, and an unknown unit counts as
// metres.
const ParseCase kParses[] = {
    {"GetLongFromInputText", GetLongFromInputText, "10,30,0,W", Radians(10.5)},
    {"GetLongFromInputText", GetLongFromInputText, "10,30,0,e", -Radians(10.5)},
    {"GetLongFromInputText", GetLongFromInputText, "10,30,0", -Radians(10.5)},
    {"GetLongFromInputText", GetLongFromInputText, "10,30,0,x", -Radians(10.5)},
    {"GetLongFromInputText", GetLongFromInputText, "200,0,0,w", Radians(180)},
    {"GetLatFromInputText", GetLatFromInputText, "95,0,0,N", Radians(90)},
    {"GetLatFromInputText", GetLatFromInputText, " 10 , 20 , 30 ,n", Radians(10 + 20 / 60.0 + 30 / 3600.0)},
    {"GetLatFromInputText", GetLatFromInputText, "10,20,30, N", -Radians(10 + 20 / 60.0 + 30 / 3600.0)},
    {"GetLatFromInputText", GetLatFromInputText, "-10,0,0,N", Radians(10)},
    {"GetLatFromInputText", GetLatFromInputText, "abc,,,N", 0.0},
    {"GetDegFromInputText", GetDegFromInputText, "12.5abc", 12.5},
    {"GetDegFromInputText", GetDegFromInputText, "  -7", -7.0},
    {"GetDegFromInputText", GetDegFromInputText, "abc", 0.0},
    {"GetAltFromDisplayText", GetAltFromDisplayText, "2.5 Km", 2500},
    {"GetAltFromDisplayText", GetAltFromDisplayText, "2.5km", 2500},
    {"GetAltFromDisplayText", GetAltFromDisplayText, "3 mm", 3e6},
    {"GetAltFromDisplayText", GetAltFromDisplayText, "7", 7},
    {"GetAltFromDisplayText", GetAltFromDisplayText, "7 feet", 7},
    {"GetAltFromDisplayText", GetAltFromDisplayText, "Km", 0},
    {"GetAltFromDisplayText", GetAltFromDisplayText, "2.50 Tm", 2.5e12},
    {"GetAltFromDisplayText", GetAltFromDisplayText, "  -1.5 Pm", -1.5e15},
    {"GetUnitFromText", GetUnitFromText, "k", 1},
    {"GetUnitFromText", GetUnitFromText, "GM", 1e9},
    {"GetUnitFromText", GetUnitFromText, "Kilometres", 1}, // only the first two letters count
    {"GetUnitFromText", GetUnitFromText, "kmh", 1000},
};

void CheckAll()
{
    for (const FormatCase& c : kFormats)
        EXPECT_EQ(c.make(c.value), c.text) << c.what << "(" << c.value << ")";
    // The tolerance grows with the value: near zero it is 1e-12, while at 2.5e12 it allows about
    // 2.5.
    for (const ParseCase& c : kParses)
        EXPECT_NEAR(c.parse(c.text), c.value, 1e-12 * (1.0 + std::abs(c.value))) << c.what << "(\"" << c.text << "\")";
}
} // namespace

TEST(TextFormsTest, EveryFormInBothDirections)
{
    CheckAll();
}

TEST(TextFormsTest, NumbersIgnoreTheUserLocale)
{
    // Copied into a string because the next setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The set-up installs it; without it this test would prove nothing.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale de_DE.UTF-8 is missing";
    // A decimal comma would turn "12.50" into "12,50" and make a parser stop at the point. The
    // checks inside do not end the test on failure, so the old locale is restored below.
    CheckAll();
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(TextFormsTest, DisplayAndInputFormsAgree)
{
    // Each value fits two decimals in its unit, so the display form loses nothing.
    for (const double metres : {2.5, 2500.0, 2.5e6, 2.5e9, 2.5e12, 2.5e15})
        EXPECT_DOUBLE_EQ(GetAltFromDisplayText(MakeAltDisplay(metres)), metres);
    // Every angle, doubled or not, is a whole number of minutes, so rounding to seconds costs
    // nothing. One second is about 4.8e-6 radians, far above the tolerance of 1e-9.
    for (const double degrees : {-89.5, -10.25, 0.0, 33.75, 89.0})
    {
        EXPECT_NEAR(GetLatFromInputText(MakeInputTextLat(Radians(degrees))), Radians(degrees), 1e-9);
        EXPECT_NEAR(GetLongFromInputText(MakeInputTextLong(Radians(2 * degrees))), Radians(2 * degrees), 1e-9);
    }
    // The unit is chosen from the rounded size without its sign, so 999.996 already counts in
    // thousands.
    EXPECT_EQ(GetUnitFromNum(999.996), 1000.0);
    EXPECT_EQ(GetUnitFromNum(-2e9), 1e9);
    EXPECT_EQ(GetUnitFromDisplayText("12.00 Km"), "Km");
    EXPECT_EQ(GetUnitFromDisplayText("12"), "m");
    // The number has to open the text; digits after a letter are not searched for.
    EXPECT_EQ(GetNumFromDisplayText("x12"), 0.0);
}
