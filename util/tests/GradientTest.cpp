/*
 * Exercises Gradient, a colour ramp over positions 0 to 1 whose control points may each feed any
 * of the red, green and blue channels. The helpers build points, sample colours and list ids in
 * sorted order, while Record lays out a saved gradient field by field so that loading can be
 * tested without Save. The tests go from lookups through editing, comparing, blending and copying
 * to the stream format, where a refused record must leave its target as it was. Ids address points
 * and are handed out by the gradient, whereas the sorted list goes by position, so many checks
 * compare the two.
 */
#include "VornUtil/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
using Point = Gradient::CONTROL_POINT;
using Bytes = std::vector<unsigned char>;

// The id 0 is only a filler, since AddPoint ignores the id it is given and assigns its own.
Point MakePoint(double pos, Color c, bool r = true, bool g = true, bool b = true)
{
    return Point{0, pos, c, r, g, b};
}

// A new gradient already holds a black and a white end. Clear removes them and numbering starts
// again, so the first point added to the result gets id 1.
Gradient Empty()
{
    Gradient g;
    g.Clear();
    return g;
}

// Starting from -1 makes a channel that GetColour fails to write stand out, where 0 would pass for
// black.
Color At(const Gradient& g, double x)
{
    Color c(-1.0);
    g.GetColour(x, c);
    return c;
}

// The comparison allows a few units in the last place, because interpolated channels can pick up
// rounding errors.
void ExpectColour(const Color& c, double r, double g, double b)
{
    EXPECT_DOUBLE_EQ(c.r, r);
    EXPECT_DOUBLE_EQ(c.g, g);
    EXPECT_DOUBLE_EQ(c.b, b);
}

// Ids show the order of points that share a position, which the positions themselves cannot.
std::vector<unsigned> SortedIds(const Gradient& g)
{
    std::vector<unsigned> ids;
    for (const Point* p : g.GetSortedPoints())
        ids.push_back(p->id);
    return ids;
}

std::string Save(const Gradient& g)
{
    std::ostringstream text;
    VornOutputStream out(text);
    out << g;
    return text.str();
}

// Least significant byte first: 1009 is 0x3F1 and becomes F1 03 00 00.
Bytes U32(unsigned v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

void Append(Bytes& to, const Bytes& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Doubles take ten bytes in this format, so the stream is asked for them instead of copying eight
// bytes from memory. DefaultGradientBytes spells out the results for 0 and 1.
Bytes DoubleBytes(double x)
{
    std::ostringstream text;
    VornOutputStream out(text);
    out << x;
    const std::string s = text.str();
    return Bytes(s.begin(), s.end());
}

// Point records in the layout of the given magic, with the dropped fields
// filled with values that must not matter.
std::string Record(unsigned magic, const std::string& name, const std::vector<Point>& points)
{
    // The order is magic, the number 9321, name length, name, point count and then the points.
    // 9321 is 0x2469, the bytes 69 24 00 00 that DefaultGradientBytes expects after the magic.
    Bytes b = U32(magic);
    Append(b, U32(9321));
    Append(b, U32(static_cast<unsigned>(name.size())));
    b.insert(b.end(), name.begin(), name.end());
    Append(b, U32(static_cast<unsigned>(points.size())));
    for (const Point& p : points)
    {
        Append(b, U32(p.id));
        for (double v : {p.position, p.colour.r, p.colour.g, p.colour.b})
            Append(b, DoubleBytes(v));
        // A point takes 4 + 4 * 10 + 3 = 47 bytes under magic 1009. The layout of 1008 has one
        // more double, 57 bytes, and 1007 a further byte, 58.
        if (magic != 1009)
            Append(b, DoubleBytes(123.0));
        if (magic == 1007)
            b.push_back(1);
        b.push_back(p.inRed);
        b.push_back(p.inGreen);
        b.push_back(p.inBlue);
    }
    return std::string(b.begin(), b.end());
}

// Returns false for an unknown magic, but damaged data behind a known one makes LoadFromStream
// throw a const char*, which passes through to the test.
bool Load(const std::string& bytes, Gradient& g)
{
    std::istringstream data(bytes);
    VornInputStream in(data);
    return Gradient::LoadFromStream(in, g);
}
}

TEST(Gradient, DefaultHasBlackAndWhiteEnds)
{
    const Gradient g;
    EXPECT_EQ(g.GetName(), "Gradient");
    ASSERT_EQ(SortedIds(g), (std::vector<unsigned>{1, 2}));
    Point p{};
    ASSERT_TRUE(g.GetPoint(2, p));
    EXPECT_EQ(p.position, 1.0);
    ExpectColour(p.colour, 1, 1, 1);
    EXPECT_TRUE(p.inRed && p.inGreen && p.inBlue);
    ExpectColour(At(g, 0.25), 0.25, 0.25, 0.25);
    // Positions outside 0 to 1 take the colour of the nearer end and are not extrapolated.
    ExpectColour(At(g, -3), 0, 0, 0);
    ExpectColour(At(g, 7), 1, 1, 1);
    EXPECT_EQ(Gradient("Sea").GetName(), "Sea");
}

TEST(Gradient, ChannelsFollowOnlyTheirOwnPoints)
{
    // Red has only the first point and green and blue only the second, so each channel is
    // constant. The 0.2 of the first point and the red 0.5 of the second must not show up
    // anywhere.
    Gradient g = Empty();
    g.AddPoint(MakePoint(0.0, Color(1.0, 0.2, 0.2), true, false, false));
    g.AddPoint(MakePoint(1.0, Color(0.5, 0.3, 0.7), false, true, true));
    for (double x : {0.0, 0.4, 1.0})
        ExpectColour(At(g, x), 1.0, 0.3, 0.7);

    // A channel that no point feeds reads as 0, whether the whole gradient is empty or, as with
    // green below, just that channel.
    const Gradient none = Empty();
    ExpectColour(At(none, 0.5), 0, 0, 0);

    Gradient one = Empty();
    one.AddPoint(MakePoint(0.3, Color(0.2, 0.4, 0.6), true, false, true));
    for (double x : {-1.0, 0.3, 0.9})
        ExpectColour(At(one, x), 0.2, 0.0, 0.6);
}

TEST(Gradient, EqualPositionsSplitTheRamp)
{
    Gradient g = Empty();
    g.AddPoint(MakePoint(0.0, Color(0.0)));
    g.AddPoint(MakePoint(0.5, Color(0.2)));
    g.AddPoint(MakePoint(0.5, Color(0.8)));
    g.AddPoint(MakePoint(1.0, Color(1.0)));
    // The later point comes last in the channel lists and wins at 0.5.
    EXPECT_DOUBLE_EQ(At(g, 0.5).r, 0.8);
    // Left of the edge the ramp climbs from 0.0 to 0.2 with slope 0.4, so 1e-9 before it the value
    // is short of 0.2 by 4e-10, well inside the tolerance.
    EXPECT_NEAR(At(g, 0.5 - 1e-9).r, 0.2, 1e-8);
    // Halfway between 0.8 at 0.5 and 1.0 at 1.0 lies 0.9.
    EXPECT_DOUBLE_EQ(At(g, 0.75).g, 0.9);
    // ... and first in the sorted list.
    EXPECT_EQ(SortedIds(g), (std::vector<unsigned>{1, 3, 2, 4}));
}

TEST(Gradient, BatchLookupMatchesSingleLookups)
{
    Gradient g;
    g.AddPoint(MakePoint(0.3, Color(0.9, 0.1, 0.5), true, false, true));
    // The positions lie outside the range, on points and between them. Green has no point at 0.3,
    // so the channels are in different segments there.
    const double xs[] = {-1, 0, 0.1, 0.3, 0.31, 0.8, 1, 2};
    Color out[8];
    g.GetColour(8, xs, out);
    for (int i = 0; i < 8; ++i)
    {
        const Color single = At(g, xs[i]);
        ExpectColour(out[i], single.r, single.g, single.b);
    }
}

TEST(Gradient, AddPointClampsAndNumbers)
{
    // Positions are forced into 0 to 1: 1.7 becomes 1, and both -0.2 and NaN become 0. The id 77
    // set here is replaced by 1.
    Gradient g = Empty();
    Point p = MakePoint(1.7, Color(0.5));
    p.id = 77;
    EXPECT_EQ(g.AddPoint(p), 1u);
    EXPECT_EQ(g.AddPoint(MakePoint(-0.2, Color(0.5))), 2u);
    EXPECT_EQ(g.AddPoint(MakePoint(std::nan(""), Color(0.5))), 3u);
    Point got{};
    ASSERT_TRUE(g.GetPoint(1, got));
    EXPECT_EQ(got.position, 1.0);
    EXPECT_EQ(got.id, 1u);
    ASSERT_TRUE(g.GetPoint(2, got));
    EXPECT_EQ(got.position, 0.0);
    ASSERT_TRUE(g.GetPoint(3, got));
    EXPECT_EQ(got.position, 0.0);

    Gradient d;
    // Deleting point 1 does not free its id for reuse; with 2 still present the next point gets 3.
    ASSERT_TRUE(d.DeletePoint(1));
    EXPECT_EQ(d.AddPoint(MakePoint(0.5, Color(0.5))), 3u);
    EXPECT_FALSE(d.DeletePoint(1));
    EXPECT_FALSE(d.GetPoint(1, got));
}

TEST(Gradient, SetPointMovesAndRefilesChannels)
{
    Gradient g;
    const unsigned mid = g.AddPoint(MakePoint(0.5, Color(1.0, 1.0, 1.0)));
    ExpectColour(At(g, 0.5), 1, 1, 1);

    // Leaving the red channel and moving past the white end.
    EXPECT_TRUE(g.SetPoint(mid, Point{mid, 1.0, Color(0.0, 0.0, 0.0), false, true, true}));
    EXPECT_EQ(SortedIds(g).front(), 1u);
    // The moved point files before the white end at the same position.
    ExpectColour(At(g, 0.5), 0.5, 0.0, 0.0);
    // At exactly 1.0 the later of the two points in the channel lists decides, so white shows
    // although a black point sits at the same position.
    ExpectColour(At(g, 1.0), 1.0, 1.0, 1.0);
    Point got{};
    ASSERT_TRUE(g.GetClosest(0.9, got));
    EXPECT_EQ(got.id, mid);

    // A NaN position leaves the point at 1.0, where it already was, whereas AddPoint turns NaN
    // into 0.
    EXPECT_TRUE(g.SetPoint(mid, Point{mid, std::nan(""), Color(0.0), true, true, true}));
    ASSERT_TRUE(g.GetPoint(mid, got));
    EXPECT_EQ(got.position, 1.0);
    EXPECT_TRUE(g.SetPoint(mid, Point{mid, -4.0, Color(0.0), true, true, true}));
    EXPECT_EQ(g.GetSortedPoints().front()->position, 0.0);
    EXPECT_FALSE(g.SetPoint(99, got));
}

TEST(Gradient, GetClosestBreaksTiesDownward)
{
    Gradient g = Empty();
    Point p{};
    // An empty gradient has no closest point, which is told by the return value.
    EXPECT_FALSE(g.GetClosest(0.5, p));
    g.AddPoint(MakePoint(0.5, Color(0.1)));
    g.AddPoint(MakePoint(1.0, Color(0.9)));
    // 0.75 is exactly halfway between the points at 0.5 and 1.0 and goes to the lower one, while
    // 0.76 already belongs to the upper.
    const struct
    {
        double x;
        double expected;
    } cases[] = {{0.74, 0.5}, {0.75, 0.5}, {0.76, 1.0}, {-5, 0.5}, {9, 1.0}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(g.GetClosest(c.x, p));
        EXPECT_EQ(p.position, c.expected) << c.x;
    }
}

TEST(Gradient, FlipMirrorsPositionsAndOrder)
{
    Gradient g = Empty();
    g.AddPoint(MakePoint(0.25, Color(0.2)));
    g.AddPoint(MakePoint(0.5, Color(0.6)));
    g.Flip();
    Point p{};
    ASSERT_TRUE(g.GetPoint(1, p));
    EXPECT_EQ(p.position, 0.75);
    // Points keep their ids when mirrored: 1 moves from 0.25 to 0.75 and 2 stays at 0.5, so the
    // sorted order becomes 2, 1. Halfway between them, at 0.625, the colour is (0.6 + 0.2) / 2 =
    // 0.4.
    EXPECT_EQ(SortedIds(g), (std::vector<unsigned>{2, 1}));
    EXPECT_DOUBLE_EQ(At(g, 0.625).r, 0.4);
}

TEST(Gradient, SpuriousPointsKeepTheColours)
{
    Gradient g;
    // The new point takes its colour from the ramp at its position and feeds all three channels,
    // so no lookup changes.
    g.AddSpuriousPoint(0.3);
    ASSERT_EQ(g.GetSortedPoints().size(), 3u);
    const Point& added = *g.GetSortedPoints()[1];
    EXPECT_EQ(added.position, 0.3);
    ExpectColour(added.colour, 0.3, 0.3, 0.3);
    EXPECT_TRUE(added.inRed && added.inGreen && added.inBlue);
    // A position within 5e-11 of an existing point counts as already taken and adds nothing.
    g.AddSpuriousPoint(0.3 + 5e-11);
    EXPECT_EQ(g.GetSortedPoints().size(), 3u);
    ExpectColour(At(g, 0.6), 0.6, 0.6, 0.6);
}

TEST(Gradient, IdentityIgnoresIdsAndNames)
{
    Gradient a;
    Gradient b("Other");
    EXPECT_EQ(a.IsIdentical(&b), 1);
    // Removing the black end and adding it again leaves b with ids 3 and 2, which must not count
    // as a difference.
    b.DeletePoint(1);
    b.AddPoint(MakePoint(0.0, Color(0.0)));
    EXPECT_EQ(a.IsIdentical(&b), 1);
    b.AddSpuriousPoint(0.5);
    EXPECT_EQ(a.IsIdentical(&b), 0);
    // Position and colour now agree with the point in b, but this one does not feed green, and
    // that alone makes the gradients differ.
    a.AddPoint(MakePoint(0.5, Color(0.5), true, false, true));
    EXPECT_EQ(a.IsIdentical(&b), 0);
    const Gradient e1 = Empty();
    const Gradient e2 = Empty();
    EXPECT_EQ(e1.IsIdentical(&e2), 1);
}

TEST(Gradient, AccumulateBlendsPairedPoints)
{
    Gradient a;
    Gradient b;
    b.SetPoint(1, Point{1, 0.0, Color(1.0, 0.0, 0.5), true, true, true});
    Gradient blend;
    // This has to come first because Accumulate only adds weighted colours. Without the reset, the
    // white end that the gradient starts with would make the second sum 2.0 instead of 0.25 + 0.75
    // = 1.0.
    blend.StartAccumulate();
    blend.Accumulate(&a, 0.25);
    blend.Accumulate(&b, 0.75);
    ExpectColour(blend.GetSortedPoints()[0]->colour, 0.75, 0.0, 0.375);
    ExpectColour(blend.GetSortedPoints()[1]->colour, 1.0, 1.0, 1.0);

    // A shorter partner adds to the points it has only.
    Gradient shorter = Empty();
    shorter.AddPoint(MakePoint(0.0, Color(1.0)));
    blend.Accumulate(&shorter, 1.0);
    // Sums are not limited to 1: the first point goes from 0.75 to 1.75, and the second has no
    // partner and stays as it was.
    ExpectColour(blend.GetSortedPoints()[0]->colour, 1.75, 1.0, 1.375);
    ExpectColour(blend.GetSortedPoints()[1]->colour, 1.0, 1.0, 1.0);
}

TEST(Gradient, CreateNecessaryPointsMatchesTheOthersPositions)
{
    Gradient a;
    Gradient b;
    b.AddPoint(MakePoint(0.25, Color(0.9)));
    b.AddPoint(MakePoint(0.75, Color(0.1)));
    // Only the positions come from b. The colours are read from a's own ramp, so 0.25 and 0.75
    // appear and not the 0.9 and 0.1 of b.
    a.CreateNecessaryPoints(&b);
    ASSERT_EQ(a.GetSortedPoints().size(), 4u);
    ExpectColour(a.GetSortedPoints()[1]->colour, 0.25, 0.25, 0.25);
    ExpectColour(a.GetSortedPoints()[2]->colour, 0.75, 0.75, 0.75);

    // A gradient already has all of its own positions, so passing it to itself must add nothing.
    a.CreateNecessaryPoints(&a);
    EXPECT_EQ(a.GetSortedPoints().size(), 4u);
}

TEST(Gradient, CopiesRenumberAndKeepEverythingElse)
{
    Gradient g = Empty();
    g.SetName("Dunes");
    for (int i = 0; i < 9; ++i)
        g.AddPoint(MakePoint(i * 0.1, Color(i * 0.1), i % 2 == 0, true, i != 4));
    // Only ids 4 and 9 are left, at about 0.3 and 0.8. Point 4 does not feed red and point 9 feeds
    // every channel, so the copy has to carry the flags over as well as close the gap in the ids.
    for (unsigned id = 1; id <= 9; ++id)
        if (id != 4 && id != 9)
            g.DeletePoint(id);

    Gradient copy(g);
    EXPECT_EQ(copy.GetName(), "Dunes");
    EXPECT_EQ(SortedIds(copy), (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(copy.IsIdentical(&g), 1);
    // Numbering in the copy goes on from its own two points, not from the 9 of the source.
    EXPECT_EQ(copy.AddPoint(MakePoint(0.1, Color(0.0))), 3u);

    // Same-position points keep their order, so lookups agree everywhere.
    Gradient ties;
    ties.AddPoint(MakePoint(0.5, Color(0.2)));
    ties.AddPoint(MakePoint(0.5, Color(0.8)));
    Gradient tiesCopy;
    tiesCopy = ties;
    for (double x : {0.0, 0.3, 0.5, 0.7})
        EXPECT_EQ(At(tiesCopy, x).r, At(ties, x).r) << x;
    EXPECT_EQ(tiesCopy.IsIdentical(&ties), 1);

    // Self-assignment must neither lose the points nor renumber them: 4 stays ahead of 3 at their
    // shared position 0.5.
    Gradient& self = ties;
    ties = self;
    EXPECT_EQ(SortedIds(ties), (std::vector<unsigned>{1, 4, 3, 2}));
}

TEST(Gradient, DefaultGradientBytes)
{
    Bytes expected = U32(1009);
    Append(expected, {0x69, 0x24, 0, 0, 8, 0, 0, 0, 'G', 'r', 'a', 'd', 'i', 'e', 'n', 't'});
    Append(expected, U32(2));
    Append(expected, U32(1));
    Append(expected, Bytes(40, 0)); // position 0 and black
    Append(expected, {1, 1, 1});
    Append(expected, U32(2));
    const Bytes one{0x3F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        Append(expected, one);
    Append(expected, {1, 1, 1});

    const std::string saved = Save(Gradient());
    EXPECT_EQ(Bytes(saved.begin(), saved.end()), expected);
    // 4 bytes of magic, 16 for the second number, the name length and the eight letters, 4 for the
    // point count and 47 for each of two points make 118.
    EXPECT_EQ(saved.size(), 4u + 16 + 4 + 2 * 47);

    std::ostringstream text;
    VornOutputStream out(text);
    EXPECT_TRUE(Gradient::SaveToStream(out, Gradient()));
    EXPECT_EQ(text.str(), saved);
}

TEST(Gradient, OlderRecordsReadLikeTheCurrentOne)
{
    // The ids 40, 41 and 7 in the stream are dropped and the points numbered 1, 2, 3 as they are
    // read. Sorted by position that gives 3, 1, 2, with 1.5 pulled back to 1.0.
    const std::vector<Point> points = {
        Point{40, 0.75, Color(0.1, 0.2, 0.3), true, false, true},
        Point{41, 1.5, Color(0.4, 0.5, 0.6), false, true, false},
        Point{7, 0.25, Color(0.7, 0.8, 0.9), true, true, true},
    };
    Gradient current;
    ASSERT_TRUE(Load(Record(1009, "Rock", points), current));
    EXPECT_EQ(current.GetName(), "Rock");
    EXPECT_EQ(SortedIds(current), (std::vector<unsigned>{3, 1, 2}));
    EXPECT_EQ(current.GetSortedPoints().back()->position, 1.0);
    // Stream order numbering equals what AddPoint would have given.
    Gradient byHand = Empty();
    for (const Point& p : points)
        byHand.AddPoint(p);
    EXPECT_EQ(current.IsIdentical(&byHand), 1);
    Gradient extended;
    ASSERT_TRUE(Load(Record(1009, "Rock", points), extended));
    // The next id follows the three loaded points; it does not continue from the stored 41.
    EXPECT_EQ(extended.AddPoint(MakePoint(0.5, Color(0.0))), 4u);

    for (unsigned magic : {1008u, 1007u})
    {
        Gradient old;
        ASSERT_TRUE(Load(Record(magic, "Rock", points), old)) << magic;
        EXPECT_EQ(old.IsIdentical(&current), 1) << magic;
        EXPECT_EQ(old.GetName(), "Rock");
    }

    Gradient loaded;
    std::istringstream data(Save(current));
    VornInputStream in(data);
    in >> loaded;
    EXPECT_EQ(loaded.IsIdentical(&current), 1);
}

// Two points at one position make a hard edge; saving and loading must keep
// it on the side it was drawn.
TEST(Gradient, HardEdgeSurvivesSaveAndLoad)
{
    Gradient g = Empty();
    g.AddPoint(MakePoint(0.0, Color(0.0)));
    g.AddPoint(MakePoint(0.5, Color(0.0)));
    g.AddPoint(MakePoint(0.5, Color(1.0)));
    g.AddPoint(MakePoint(1.0, Color(1.0)));
    // Flipping turns black then white into white then black. Point 3 now lies on the left of the
    // edge and point 2 on the right, so the ids alone no longer tell which side a point belongs
    // to.
    g.Flip();

    Gradient loaded;
    ASSERT_TRUE(Load(Save(g), loaded));
    EXPECT_EQ(loaded.IsIdentical(&g), 1);
    EXPECT_EQ(SortedIds(loaded), (std::vector<unsigned>{1, 2, 3, 4}));
    for (double x : {0.25, 0.5 - 1e-9, 0.5, 0.5 + 1e-9, 0.75})
        EXPECT_EQ(At(loaded, x).r, At(g, x).r) << x;
    EXPECT_EQ(At(loaded, 0.25).r, 1.0);
    EXPECT_EQ(At(loaded, 0.75).r, 0.0);
}

TEST(Gradient, UnknownMagicIsRefusedAndNothingChanges)
{
    Gradient g("Mine");
    const std::string data = Record(1010, "Other", {Point{1, 0.5, Color(0.5), true, true, true}});
    EXPECT_FALSE(Load(data, g));
    EXPECT_EQ(g.GetName(), "Mine");
    EXPECT_EQ(g.GetSortedPoints().size(), 2u);

    std::istringstream text(data);
    VornInputStream in(text);
    // The stream operator reports the same unknown magic by throwing, where LoadFromStream returns
    // false.
    try
    {
        in >> g;
        ADD_FAILURE() << "no exception";
    }
    catch (const char* message)
    {
        EXPECT_STREQ(message, "Gradient Load Error: Magic number now found\n");
    }
    // Nothing beyond the four bytes of the magic has been read when the record is refused.
    EXPECT_EQ(in.tellg(), 4u);
}

TEST(Gradient, DamagedRecordsAreRefusedAndNothingChanges)
{
    const std::string good = Record(1009, "Rock", {Point{1, 0.5, Color(0.5), true, true, true}});
    std::string hugeCount = good;
    // The point count starts at byte 16, after magic, second number, name length and the four
    // letters of "Rock". It becomes 0x7FFFFFFF, over two billion points in a record that holds
    // one.
    hugeCount[4 + 12] = '\xFF';
    hugeCount[4 + 13] = '\xFF';
    hugeCount[4 + 14] = '\xFF';
    hugeCount[4 + 15] = '\x7F';
    const std::string truncated = good.substr(0, good.size() - 1);
    // Cuts the record after the first two of the four bytes of the point count.
    const std::string noCount = good.substr(0, 4 + 12 + 2);
    std::string badName = good;
    // The lowest byte of the length turns 4 into 0x70 = 112, more than the 67 bytes of the whole
    // record.
    badName[8] = '\x70'; // name length far beyond the data

    for (const std::string& bytes : {hugeCount, truncated, noCount, badName})
    {
        Gradient g("Mine");
        try
        {
            Load(bytes, g);
            ADD_FAILURE() << "no exception";
        }
        catch (const char* message)
        {
            EXPECT_STREQ(message, "File corrupt");
        }
        // In the truncated record the name and nearly all of the point are readable before the
        // failure shows, so nothing may be stored in the target until the whole record has been
        // read.
        EXPECT_EQ(g.GetName(), "Mine");
        EXPECT_EQ(g.GetSortedPoints().size(), 2u);
    }
}
