/*
 * Checks the text helpers for object names: ASCII case changes, skipping blanks, counting names up
 * and the random marker.
 */
#include "VornUtil/NameHelpers.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(NameHelpers, CaseAndReversal)
{
    EXPECT_EQ(ToLower("PNG"), "png");
    EXPECT_EQ(ToUpper("plan-et 7_b\xC3\xA9"), "PLAN-ET 7_B\xC3\xA9");
    // The literal is split because a hex escape takes every hex digit that follows, so the A would
    // join it.
    EXPECT_EQ(ToLower("\xC3\x89" "Ab"), "\xC3\x89" "ab");
    EXPECT_EQ(Reverse(""), "");
    EXPECT_EQ(Reverse("abc"), "cba");
}

TEST(NameHelpers, EatwhiteStopsBeforeTheNextCharacter)
{
    std::istringstream in("  \n\tx y");
    eatwhite(in);
    EXPECT_EQ(in.get(), 'x');
    std::istringstream blank(" \r\n");
    EXPECT_TRUE(eatwhite(blank).eof());
}

TEST(NameHelpers, IncrementName)
{
    // The trailing number goes up by one and is padded to two digits, whatever its old width. The
    // first character always stays part of the name, so "99" is "9" plus 9 and gives "910". The
    // last case exceeds 64 bits.
    const struct
    {
        const char* from;
        const char* to;
    } cases[] = {
        {"Planet7", "Planet08"},   {"Planet09", "Planet10"},  {"Planet99", "Planet100"},
        {"Planet007", "Planet08"}, {"Planet099", "Planet100"}, {"Planet", "Planet01"},
        {"99", "910"},             {"7", "701"},              {"", "01"},
        {"Moon00", "Moon01"},      {"Moon99999999999999999999", "Moon100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IncrementName(c.from), c.to) << c.from;
}

TEST(NameHelpers, ObjectBaseNameCountsPerExactName)
{
    EXPECT_EQ(ObjectBaseName("TestLight"), "TestLight");
    EXPECT_EQ(ObjectBaseName("testlight"), "testlight");
    EXPECT_EQ(ObjectBaseName("TestLight"), "TestLight01");
    EXPECT_EQ(ObjectBaseName("TestLight"), "TestLight02");
    // The counter lives on between calls: these 97 calls use up 03 to 99.
    for (int i = 3; i < 100; ++i)
        ObjectBaseName("TestLight");
    EXPECT_EQ(ObjectBaseName("TestLight"), "TestLight100");
}

TEST(NameHelpers, RandomMarker)
{
    const std::string marked = AddRandomExt("Lake");
    EXPECT_EQ(marked, "Lake [RAN]");
    EXPECT_EQ(AddRandomExt(marked), marked);
    EXPECT_TRUE(HasRandomExt(marked));
    EXPECT_EQ(RemoveRandomExt(marked), "Lake");
    EXPECT_EQ(RemoveRandomExt("Lake"), "Lake");
    // A marker with no name before it does not count as one.
    EXPECT_FALSE(HasRandomExt(" [RAN]"));
    EXPECT_EQ(AddRandomExt(" [RAN]"), " [RAN] [RAN]");
}
