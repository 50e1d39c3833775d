/*
 * Checks UTF-8 slicing by character and number conversion that ignores the user's locale.
 * Positions in utf8pos count characters, while Offset turns them into byte offsets. In classicnum,
 * ReadInt and ReadReal take the leading number and ignore the rest, ParseReal insists on the whole
 * text, and FormatReal writes a full stop. The locale tests change process-wide state and put it
 * back at their end.
 */
#include "VornUI/ClassicNumbers.h"
#include "VornUI/Utf8Positions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

// "añ€b": 1, 2, 3 and 1 bytes.
const std::string Mixed = "a\xC3\xB1\xE2\x82\xAC" "b";

TEST(Utf8Positions, SlicesNeverSplitACharacter)
{
    EXPECT_EQ(utf8pos::Length(Mixed), 4);
    // Two characters take 1 + 2 = 3 bytes. A position past the end gives the size of the text.
    EXPECT_EQ(utf8pos::Offset(Mixed, 2), 3u);
    EXPECT_EQ(utf8pos::Offset(Mixed, 99), Mixed.size());
    EXPECT_EQ(utf8pos::Left(Mixed, 2), "a\xC3\xB1");
    EXPECT_EQ(utf8pos::Mid(Mixed, 2, 1), "\xE2\x82\xAC");
    EXPECT_EQ(utf8pos::Mid(Mixed, 4, 3), "");
    EXPECT_EQ(utf8pos::Right(Mixed, 2), "\xE2\x82\xAC" "b");
    EXPECT_EQ(utf8pos::Right(Mixed, 10), Mixed);
    EXPECT_EQ(utf8pos::Erase(Mixed, 1, 3), "ab");
    EXPECT_EQ(utf8pos::Insert(Mixed, 3, "|"), "a\xC3\xB1\xE2\x82\xAC|b");
    // Broken sequences: every stray byte is a character of its own.
    EXPECT_EQ(utf8pos::Length("\x80\x80" "a"), 3);
    // A lead byte with part of its sequence counts as one character, unlike the two stray
    // continuation bytes above.
    EXPECT_EQ(utf8pos::Length("\xE2\x82"), 1);
}

TEST(Utf8Positions, TypableCharactersLowerCaseAndEncoding)
{
    EXPECT_TRUE(utf8pos::IsTypable('a'));
    EXPECT_TRUE(utf8pos::IsTypable(0xE9));
    // Refused are the control codes 0x7F and 0x85, the surrogate 0xD800 and the noncharacter
    // 0xFFFF.
    EXPECT_FALSE(utf8pos::IsTypable(0x7F));
    EXPECT_FALSE(utf8pos::IsTypable(0x85));
    EXPECT_FALSE(utf8pos::IsTypable(0xD800));
    EXPECT_FALSE(utf8pos::IsTypable(0xFFFF));
    EXPECT_EQ(utf8pos::Encode(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(utf8pos::Encode(0x1F600), "\xF0\x9F\x98\x80");
    // Lower casing reaches beyond ASCII. The literals are split because a hex escape would swallow
    // a following letter such as C.
    EXPECT_EQ(utf8pos::Lower("\xC3\x89" "CLAIR"), "\xC3\xA9" "clair");
}

TEST(ClassicNumbers, ReadsLikeTheCConversionsInTheCLocale)
{
    EXPECT_EQ(classicnum::ReadInt(" 42x"), 42);
    EXPECT_EQ(classicnum::ReadInt("+7"), 7);
    EXPECT_EQ(classicnum::ReadInt("-12.9"), -12);
    EXPECT_EQ(classicnum::ReadInt("abc"), 0);
    EXPECT_EQ(classicnum::ReadInt("+-3"), 0);
    // Numbers too large for int stop at its limits, even when they would not fit into 64 bits
    // either.
    EXPECT_EQ(classicnum::ReadInt("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(classicnum::ReadInt("-99999999999999999999"), std::numeric_limits<int>::min());
    EXPECT_DOUBLE_EQ(classicnum::ReadReal(" 1e3"), 1000.0);
    // Reading stops at the comma, so 2 is left.
    EXPECT_DOUBLE_EQ(classicnum::ReadReal("2,5"), 2.0);
    EXPECT_DOUBLE_EQ(classicnum::ReadReal(".5"), 0.5);
    EXPECT_DOUBLE_EQ(classicnum::ReadReal("x"), 0.0);
    EXPECT_TRUE(std::isinf(classicnum::ReadReal("1e999")));
    EXPECT_EQ(classicnum::ReadReal("1e-999"), 0.0);
}

// Typed numbers are taken only when the whole text is one finite number,
// whatever the user's locale.
TEST(ClassicNumbers, ParsesWholeNumbersStrictly)
{
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // returned.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Blanks around the number are allowed. "2,5" and "1e999" are refused here, where ReadReal
    // returns 2 and infinity.
    const struct
    {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"2.5", true, 2.5},  {"  -1e3 ", true, -1000.0}, {"+7", true, 7.0}, {".5", true, 0.5},
                 {"2,5", false, 0},   {"2.5x", false, 0},         {"", false, 0},     {"  ", false, 0},
                 {"abc", false, 0},   {"1e999", false, 0},        {"nan", false, 0},  {"inf", false, 0},
                 {"+-3", false, 0},   {"1 2", false, 0}};
    for (const auto& c : cases)
    {
        // No case expects -42, so an output written on failure would be noticed.
        double out = -42.0;
        EXPECT_EQ(classicnum::ParseReal(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : -42.0) << c.text << ": out is set only on success";
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(ClassicNumbers, FormatsWithAFullStopWhateverTheLocale)
{
    EXPECT_EQ(classicnum::FormatReal("%.2f", 3.14159), "3.14");
    EXPECT_EQ(classicnum::FormatReal("%f", -0.5), "-0.500000");
    // 1e300 has 301 digits before the point, so the result must not be cut to a short buffer.
    EXPECT_EQ(classicnum::FormatReal("%.0f", 1e300).size(), 301u);
    // A locale with a decimal comma, when the system has one.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // This call also switches the locale; if it fails, the locale stays as it was and the check is
    // skipped.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr)
    {
        EXPECT_EQ(classicnum::FormatReal("%.2f", 2.5), "2.50");
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}
