/*
 * Typed degrees become a fraction of a turn in [0, 1) through ReadTurn, and Format turns that
 * fraction back into degrees with two decimals. ReadTurn answers whether the text was one finite
 * number, and on a refusal leaves the caller's value alone.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "browse/panels/DegreeText.h"

TEST(DegreeText, TypedDegreesWrapIntoOneTurn)
{
    // A negative turn means only the range is checked, a null shown skips the text. 450 wraps to
    // 90, so 0.25. -1e-30 and 359.999999999 would round to a full 1.0f and must become 0.
    const struct
    {
        const char* typed;
        float turn;
        const char* shown;
    } cases[] = {
        {"90", 0.25f, "90.00"},       {"450", 0.25f, "90.00"},   {"-90", 0.75f, "270.00"},
        {"360", 0.0f, "0.00"},        {"-720", 0.0f, "0.00"},    {" 12.5 ", 12.5f / 360.0f, "12.50"},
        {"-1e-30", 0.0f, "0.00"},     {"1e300", -1.0f, nullptr}, {"359.999999999", 0.0f, "0.00"},
    };
    for (const auto& c : cases)
    {
        // Outside the valid range, so a ReadTurn that wrote nothing would fail the checks.
        float turn = -2.0f;
        ASSERT_TRUE(degreetext::ReadTurn(c.typed, turn)) << c.typed;
        EXPECT_GE(turn, 0.0f) << c.typed;
        EXPECT_LT(turn, 1.0f) << c.typed;
        if (c.turn >= 0.0f)
            EXPECT_FLOAT_EQ(turn, c.turn) << c.typed;
        if (c.shown != nullptr)
            EXPECT_EQ(degreetext::Format(turn), c.shown) << c.typed;
    }
}

TEST(DegreeText, TextThatIsNotOneFiniteNumberIsRefused)
{
    for (const char* typed : {"", "abc", "nan", "NaN", "inf", "-inf", "12abc", "1,5", "90 90", "0x"})
    {
        float turn = 0.5f;
        EXPECT_FALSE(degreetext::ReadTurn(typed, turn)) << typed;
        EXPECT_EQ(turn, 0.5f) << typed << ": left as it was";
    }
}
