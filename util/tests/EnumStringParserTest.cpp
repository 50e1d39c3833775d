/*
 * Pins the bytes that EnumStringParser writes and the rules for reading them back. The expected
 * strings are built by hand with Tagged, so a mistake shared by the writing and reading sides
 * cannot hide. An encoded value is a start marker, the items, a selection marker with a four-byte
 * index, and a finish marker. Later tests decode such strings, whole or cut short, and check which
 * items and selection remain.
 */
#include "VornUtil/EnumStringParser.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Builds one text record: the bytes 69 24 00 00, the length as four little-endian bytes, then the
// text. Only the lowest length byte is filled from s, so a text must stay within 255 bytes. The
// zero bytes need explicit counts, because a plain literal would end at the first of them.
std::string Tagged(const std::string& s)
{
    std::string b("\x69\x24\0\0", 4);
    const auto n = static_cast<unsigned>(s.size());
    b += static_cast<char>(n);
    b += std::string("\0\0\0", 3);
    return b + s;
}
}

TEST(EnumStringParser, EncodesItemsAndSelection)
{
    EnumStringParser p;
    EXPECT_TRUE(p.Append("Low"));
    EXPECT_TRUE(p.Append("High"));
    p.SetSelection(1);

    const std::string expected = Tagged("_VORNENUM_START_") + Tagged("Low") + Tagged("High") +
                                 Tagged("_VORNENUM_SELECTION_") + std::string("\x01\0\0\0", 4) +
                                 Tagged("_VORNENUM_FINISH_");
    const std::string encoded = p.GetEnumString();
    // A record is eight bytes plus its text, and the index is four bytes: 24 + 11 + 12 + 28 + 4 +
    // 25 = 104.
    EXPECT_EQ(encoded.size(), 104u);
    EXPECT_EQ(encoded, expected);

    EnumStringParser q;
    ASSERT_TRUE(q.Initialize(encoded));
    EXPECT_EQ(q.GetSize(), 2);
    EXPECT_EQ(q.GetEnumItem(0), "Low");
    EXPECT_EQ(q.GetEnumItem(1), "High");
    EXPECT_EQ(q.GetSelection(), 1);
}

TEST(EnumStringParser, EmptyParserRoundTrips)
{
    const std::string encoded = EnumStringParser().GetEnumString();
    EXPECT_EQ(encoded, Tagged("_VORNENUM_START_") + Tagged("_VORNENUM_SELECTION_") + "\xFF\xFF\xFF\xFF" +
                           Tagged("_VORNENUM_FINISH_"));
    EnumStringParser p;
    p.Append("stale");
    // Decoding replaces the old content, so "stale" is gone, and the index bytes FF FF FF FF read
    // back as -1.
    EXPECT_TRUE(p.SetSelection(encoded));
    EXPECT_EQ(p.GetSize(), 0);
    EXPECT_EQ(p.GetSelection(), -1);
}

// A saved choice is set before the items are appended and must survive.
TEST(EnumStringParser, SelectionIsStoredWithoutLookingAtTheItems)
{
    EnumStringParser p;
    p.SetSelection(3);
    EXPECT_EQ(p.GetSelection(), 3);
    EXPECT_EQ(p.GetEnumItem(p.GetSelection()), "") << "no item yet";
    for (const char* item : {"a", "b", "c", "d"})
        p.Append(item);
    EXPECT_EQ(p.GetSelection(), 3);
    EXPECT_EQ(p.GetEnumItem(p.GetSelection()), "d");

    EnumStringParser early;
    early.SetSelection(2);
    EnumStringParser decoded;
    EXPECT_TRUE(decoded.Initialize(early.GetEnumString()));
    EXPECT_EQ(decoded.GetSelection(), 2) << "the stored choice is carried, not refused";
}

TEST(EnumStringParser, SelectionRules)
{
    EnumStringParser p;
    for (const char* item : {"a", "b", "c", "d"})
        p.Append(item);
    // Nothing set a selection here; the first Append moved it from -1 to 0.
    EXPECT_EQ(p.GetSelection(), 0);
    p.SetSelection(3);
    p.Append("e");
    EXPECT_EQ(p.GetSelection(), 3);
    p.SetSelection(-1);
    p.Append("f");
    EXPECT_EQ(p.GetSelection(), 0) << "-1 means none, so the next item is selected";

    // Six items occupy indexes 0 to 5, so 6 is the first one past the end.
    for (const int outside : {-2, -1, 6, 1000})
        EXPECT_EQ(p.GetEnumItem(outside), "") << outside;

    EnumStringParser copy(p);
    EXPECT_EQ(copy.GetEnumString(), p.GetEnumString());

    p.Clear();
    EXPECT_EQ(p.GetSize(), 0);
    p.Append("x");
    EXPECT_EQ(p.GetSelection(), 0);
}

TEST(EnumStringParser, MarkerTextsCannotBeItems)
{
    EnumStringParser p;
    for (const char* marker : {"_VORNENUM_START_", "_VORNENUM_SELECTION_", "_VORNENUM_FINISH_"})
        EXPECT_FALSE(p.Append(marker));
    EXPECT_EQ(p.GetSize(), 0);
    EXPECT_EQ(p.GetSelection(), -1);
}

TEST(EnumStringParser, DecodingFailuresKeepWhatWasRead)
{
    EnumStringParser p;
    EXPECT_FALSE(p.Initialize("/home/user/planets/terra.vpl"));
    EXPECT_EQ(p.GetSize(), 0);
    EXPECT_EQ(p.GetSelection(), -1);

    const std::string start = Tagged("_VORNENUM_START_") + Tagged("Low") + Tagged("High");
    EXPECT_FALSE(p.Initialize(start));
    EXPECT_EQ(p.GetSize(), 2);
    // Unlike Append, decoding items does not select the first one; the index comes only from the
    // selection record.
    EXPECT_EQ(p.GetSelection(), -1);

    const std::string noFinish = start + Tagged("_VORNENUM_SELECTION_") + std::string("\x01\0\0\0", 4);
    EXPECT_FALSE(p.Initialize(noFinish));
    EXPECT_EQ(p.GetSize(), 2);
    EXPECT_EQ(p.GetSelection(), 1);

    // A selection beyond the items is kept; looking it up answers "".
    EXPECT_TRUE(p.Initialize(start + Tagged("_VORNENUM_SELECTION_") + std::string("\x07\0\0\0", 4) +
                             Tagged("_VORNENUM_FINISH_")));
    EXPECT_EQ(p.GetSelection(), 7);
    EXPECT_EQ(p.GetEnumItem(p.GetSelection()), "");

    // The record announces 65535 bytes of text and none follow, which throws instead of returning
    // false.
    EXPECT_THROW(p.Initialize(Tagged("_VORNENUM_START_") + std::string("\x69\x24\0\0\xFF\xFF\0\0", 8)),
                 const char*);
}
