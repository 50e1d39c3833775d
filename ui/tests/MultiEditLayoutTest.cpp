#include "VornUI/MultiEditLayout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// Every character 10 pixels wide, a piece the sum of its characters.
int Tens(const wxString& piece)
{
    return 10 * static_cast<int>(piece.length());
}

using Ranges = std::vector<std::pair<int, int>>;

Ranges Lines(const wxString& text, int width)
{
    MultiEditLayout layout;
    layout.Rebuild(text, width, Tens);
    Ranges ranges;
    for (int k = 0; k < layout.LineCount(); ++k)
        ranges.emplace_back(layout.LineStart(k), layout.LineEnd(k));
    return ranges;
}
} // namespace

TEST(MultiEditLayout, LinesEndAtNewlinesAndBeforeTokensThatDoNotFit)
{
    struct Case
    {
        const char* text;
        int width;
        Ranges lines;
    };
    const std::vector<Case> cases = {
        {"", 100, {{0, 0}}},
        // Two words in a wide area: one line, the first token carries the space.
        {"ab cd", 100, {{0, 5}}},
        // A newline at the end opens an empty last line.
        {"ab cd\n", 100, {{0, 5}, {6, 6}}},
        {"a\n\nb", 100, {{0, 1}, {2, 2}, {3, 4}}},
        // "aaa " and "bbb " do not fit in 65 together: the second starts line 1.
        {"aaa bbb ccc", 65, {{0, 4}, {4, 8}, {8, 11}}},
        {"aaa bbb ccc", 75, {{0, 4}, {4, 11}}},
        // A word reaching the width is cut before the character that reaches it.
        {"abcdefghij", 35, {{0, 3}, {3, 6}, {6, 9}, {9, 10}}},
        // A word that fits only without its space stays on a line of its own.
        {"abc d", 35, {{0, 4}, {4, 5}}},
        {"     ", 20, {{0, 2}, {2, 4}, {4, 5}}},
        // Areas narrower than a character, or none at all: one per line.
        {"abc", 5, {{0, 1}, {1, 2}, {2, 3}}},
        {"ab", 0, {{0, 1}, {1, 2}}},
        {"ab", -40, {{0, 1}, {1, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << "'" << c.text << "' in " << c.width;
}

TEST(MultiEditLayout, CaretPositionsBelongToOneLineEach)
{
    MultiEditLayout layout;
    const wxString text = "aaa bbb ccc\nd";
    layout.Rebuild(text, 65, Tens);
    ASSERT_EQ(layout.LineCount(), 4);
    // The break characters: the spaces the wraps fell on, then the newline.
    EXPECT_EQ(layout.Breaks(), (std::vector<int>{3, 7, 11}));
    // A position shared by a wrap and the next line is on the next line; the
    // position before a newline is on the newline's line.
    const std::vector<std::pair<int, int>> lineOf = {{0, 0}, {3, 0}, {4, 1}, {8, 2}, {11, 2}, {12, 3}, {13, 3},
                                                     {-5, 0}, {99, 3}};
    for (const auto& [position, line] : lineOf)
        EXPECT_EQ(layout.LineOf(position), line) << position;
    EXPECT_EQ(layout.LastPosition(0), 3) << "before the space the wrap fell on";
    EXPECT_EQ(layout.LastPosition(2), 11) << "before the newline";
    EXPECT_EQ(layout.LastPosition(3), 13);
    EXPECT_EQ(layout.XOf(text, 6, Tens), 20);
    EXPECT_EQ(layout.XOf(text, 12, Tens), 0);
    // Hit tests: the left half of a character is the position before it.
    const std::vector<std::pair<int, int>> hits = {{-10, 4}, {0, 4}, {14, 5}, {15, 6}, {29, 7}, {500, 7}};
    for (const auto& [x, position] : hits)
        EXPECT_EQ(layout.PositionAt(text, 1, x, Tens), position) << x;
    EXPECT_EQ(layout.PositionAt(text, 40, 500, Tens), 13) << "lines beyond the last are the last";
}
