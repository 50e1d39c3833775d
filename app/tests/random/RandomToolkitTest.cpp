/*
 * Checks the random number, colour and gradient helpers against their formulas, written out a
 * second time here. RecordedDraws seeds the shared source, stores its draws and seeds it again, so
 * the expected value and the code under test use the same numbers. Results are mostly compared
 * exactly, so a change in the order, number or rounding of draws fails a test. The source is
 * global, which is why each recording must come right before the call it predicts, with no other
 * draw in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "VornCore/CoreRandom.h"
#include "VornUtil/Color.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/VornOutputStream.h"
#include "random/RandomColour.h"
#include "random/RandomGradient.h"
#include "random/RandomSpread.h"

namespace
{
constexpr long Seed = 4711;

// The draws a seed gives, recorded once and then served again in order, so
// the expected values come straight from the formulas.
class RecordedDraws
{
public:
    // Seeds twice: once to record, and once more to rewind, so that the code under test starts at
    // the first recorded draw.
    explicit RecordedDraws(long seed, int count = 64)
    {
        vornsrand48(seed);
        for (int i = 0; i < count; ++i)
            draws.push_back(vorndrand48());
        vornsrand48(seed);
    }

    // Uses up one draw. Reading past the recorded 64 throws, so a formula that needs more fails
    // instead of using stray memory.
    double U() { return draws.at(next++); }
    // The bell as written down: partial sums but the last rounded to float.
    double R(int n, double c, double s)
    {
        // A single draw is spread evenly from c - s to c + s and needs no partial sum.
        if (n == 1)
            return c + s * (2.0 * U() - 1.0);
        // Each factor brings a sum of n draws to the range 0 to 2, so that taking off 1 centres
        // it: five draws reach at most 5, and 5 * 0.4 is 2.
        const double k[] = {1.0, 0.666667, 0.5, 0.4};
        float partial = static_cast<float>(U());
        for (int i = 2; i < n; ++i)
            partial = static_cast<float>(static_cast<double>(partial) + U());
        const double total = static_cast<double>(partial) + U();
        return c + s * (total * k[n - 2] - 1.0);
    }
    int Used() const { return next; }
    float At(int i) const { return draws.at(i); }

private:
    std::vector<float> draws;
    int next = 0;
};

// Reflects values above 1 back below it: 1.3 becomes 0.7, while 0.6 stays. Clamping would pile
// them all up at 1.
double Fold(double x) { return x > 1.0 ? 2.0 - x : x; }

// The three channels hold hue, saturation and value until the conversion rewrites them in place.
Color Hsv(double h, double s, double v)
{
    Color c(h, s, v);
    c.HSVtoRGB();
    return c;
}

std::string Bytes(const Gradient& g)
{
    std::ostringstream out(std::ios::binary);
    VornOutputStream s(out);
    Gradient::SaveToStream(s, g);
    return out.str();
}

// The next draw of the source is the recorded one: exactly `used` draws
// were taken since the seed.
void ExpectDrawsTaken(const RecordedDraws& draws, int used)
{
    // Looks at the recorded draw without using it up, but does take one from the source, so this
    // check belongs at the end of a replay.
    EXPECT_EQ(vorndrand48(), draws.At(used)) << "draws taken differ from " << used;
}
} // namespace

TEST(RandomSpread, FollowsTheSummedDrawFormulaAndTakesNDraws)
{
    struct Case
    {
        int n;
        double centre, spread;
    };
    for (const Case& c : {Case{1, 0.45, 0.15}, Case{2, 5.0, 5.0}, Case{3, 1.0, 0.4}, Case{4, -2.0, 3.0},
                          Case{5, 0.02, 0.1}})
    {
        SCOPED_TRACE(c.n);
        // Each count gets its own seed, so the cases do not share their leading draws.
        RecordedDraws draws(Seed + c.n);
        const double expected = draws.R(c.n, c.centre, c.spread);
        EXPECT_EQ(RandomSpread(c.n, c.centre, c.spread), expected);
        ExpectDrawsTaken(draws, c.n);
    }
}

TEST(RandomSpread, PartialSumsAreRoundedToSinglePrecision)
{
    // Find a seed whose three-draw sum differs between float and double
    // partial sums; the result must be the float one.
    for (long seed = 1; seed < 2000; ++seed)
    {
        RecordedDraws draws(seed);
        const double a = draws.At(0), b = draws.At(1), c = draws.At(2);
        const double exact = 1.0 + 0.5 * ((a + b + c) * 0.666667 - 1.0);
        // Only the first two draws are summed and rounded to float; the third is added in double,
        // as in RecordedDraws::R.
        const double rounded = 1.0 + 0.5 * ((static_cast<float>(a + b) + c) * 0.666667 - 1.0);
        // For many seeds both ways of rounding agree and show nothing. The first seed where they
        // differ decides the test and ends it.
        if (exact == rounded)
            continue;
        EXPECT_EQ(RandomSpread(3, 1.0, 0.5), rounded);
        return;
    }
    FAIL() << "no seed shows the rounding";
}

TEST(RandomSpread, OtherCountsAnswerZeroWithoutDrawing)
{
    for (const int n : {0, -1, 6, 100})
    {
        SCOPED_TRACE(n);
        RecordedDraws draws(Seed);
        EXPECT_EQ(RandomSpread(n, 3.0, 2.0), 0.0);
        ExpectDrawsTaken(draws, 0);
    }
}

TEST(RandomSpread, StaysWithinItsRangeAndNarrowsWithMoreDraws)
{
    vornsrand48(Seed);
    // With a spread of 0.4 the mean deviation cannot exceed about 0.4, so n = 1 passes freely and
    // each later count must beat the one before.
    double previousDeviation = 1.0;
    for (int n = 1; n <= 5; ++n)
    {
        // n = 3 may reach 1.000001 spreads because of the rounded constant.
        const double top = n == 3 ? 1.0 + 1.000001 * 0.4 : 1.4;
        double low = 2.0, high = 0.0, deviation = 0.0;
        for (int i = 0; i < 20000; ++i)
        {
            const double r = RandomSpread(n, 1.0, 0.4);
            ASSERT_GE(r, 0.6) << n;
            ASSERT_LE(r, top) << n;
            low = std::min(low, r);
            high = std::max(high, r);
            deviation += std::fabs(r - 1.0) / 20000;
        }
        // Only the single draw is even enough to come within 0.01 of both ends in 20000 tries;
        // sums rarely get there. A draw stays below 1, so 1.4 itself is not reached.
        if (n == 1)
        {
            EXPECT_LT(high, 1.4);
            EXPECT_TRUE(low < 0.61 && high > 1.39);
        }
        EXPECT_LT(deviation, previousDeviation) << n;
        previousDeviation = deviation;
    }
}

TEST(RandomizeScale, ReducedScaleIsThirteenSixtieths)
{
    // The scale is shared by the whole program, so it is saved here and put back at the end for
    // other tests.
    const double before = GetRandomizeScale();
    SetRandomizeScale(60000.0);
    EXPECT_EQ(GetReducedRandomizeScale(), 13000.0);
    SetRandomizeScale(80000.0);
    EXPECT_EQ(GetRandomizeScale(), 80000.0);
    EXPECT_EQ(GetReducedRandomizeScale(), 0.21666666666666667 * 80000.0);
    SetRandomizeScale(before);
}

TEST(RandomColour, EachStyleDrawsInTheGivenOrder)
{
    // Pairs each colour function with its formula. The formula takes draws in the order the
    // function must take them.
    struct Style
    {
        const char* name;
        void (*make)(Color&);
        Color (*expected)(RecordedDraws&);
    };
    const Style styles[] = {
        {"rgb", RandomRGBColour,
         [](RecordedDraws& d) {
             // Drawn in separate steps because C++ does not fix the order in which arguments are
             // evaluated. The first draw ends up in blue and the last in red.
             const double u1 = d.U(), u2 = d.U(), u3 = d.U();
             return Color(u3, u2, u1);
         }},
        {"vivid", RandomVividColour,
         [](RecordedDraws& d) {
             // Saturation and value are drawn before hue. Both start between about 0.6 and 1.4 and
             // are folded back to at most 1.
             const double s = Fold(d.R(3, 1, 0.4)), v = Fold(d.R(3, 1, 0.4));
             return Hsv(d.U(), s, v);
         }},
        {"pastel", RandomPastelColour,
         [](RecordedDraws& d) {
             const double s = std::fabs(d.R(2, 0, 0.5)), v = Fold(d.R(3, 1, 0.5));
             return Hsv(d.U(), s, v);
         }},
        {"dark", RandomDarkColour,
         [](RecordedDraws& d) {
             // The value lies between 0.05 and 0.35 before 0.1 is added, so a dark colour never
             // falls below 0.15 and is not pure black.
             const double s = std::fabs(d.R(2, 0, 1)), v = std::fabs(d.R(2, 0.2, 0.15)) + 0.1;
             return Hsv(d.U(), s, v);
         }},
    };
    for (const Style& style : styles)
        for (long seed = 1; seed <= 5; ++seed)
        {
            SCOPED_TRACE(style.name);
            RecordedDraws draws(seed * 31);
            const Color expected = style.expected(draws);
            // Starts with a value no style produces, so a channel left unwritten shows up.
            Color made(-1.0);
            style.make(made);
            EXPECT_EQ(made, expected);
            ExpectDrawsTaken(draws, draws.Used());
        }
}

TEST(RandomColour, NaturalColourPicksItsRowByTheFirstDraw)
{
    // Rows by the bound the first draw falls under.
    const auto expected = [](RecordedDraws& d) {
        // This draw only picks the row; hue, saturation and value take fresh ones. The number
        // taken differs by row: 13 in the first, 9 in the second and third, 12 in the last.
        const double r = d.U();
        double h, s, v;
        if (r < 0.2)
        {
            h = std::fabs(d.R(5, 0.02, 0.1)) + 0.1;
            s = d.R(3, 0.5, 0.5);
            v = d.R(5, 0.3, 0.2);
        }
        else if (r < 0.4)
        {
            h = d.R(5, 0.1, 0.05);
            s = d.R(3, 0.8, 0.2);
            v = d.R(1, 0.45, 0.15);
        }
        else if (r < 0.8)
        {
            h = d.R(3, 0.32, 0.25);
            s = d.R(3, 0.7, 0.2);
            v = std::fabs(d.R(3, 0.1, 0.25)) + 0.17;
        }
        else
        {
            h = d.R(2, 0.65, 0.15);
            s = d.R(5, 0.18, 0.18);
            v = std::fabs(d.R(5, 0.3, 0.3)) + 0.1;
        }
        return Hsv(h, s, v);
    };
    // Records which rows the seeds reached, so that a row no seed picked cannot pass untested.
    bool rowSeen[4] = {};
    for (long seed = 1; seed <= 60; ++seed)
    {
        RecordedDraws draws(seed);
        const double first = draws.At(0);
        rowSeen[first < 0.2 ? 0 : first < 0.4 ? 1 : first < 0.8 ? 2 : 3] = true;
        const Color want = expected(draws);
        Color made;
        RandomNaturalColour(made);
        EXPECT_EQ(made, want) << "seed " << seed;
        ExpectDrawsTaken(draws, draws.Used());
    }
    EXPECT_TRUE(rowSeen[0] && rowSeen[1] && rowSeen[2] && rowSeen[3]);
}

TEST(RandomGradient, SameSeedSameGradientOtherSeedOther)
{
    vornsrand48(99);
    const std::string first = Bytes(MakeRandomGradient());
    vornsrand48(99);
    EXPECT_EQ(Bytes(MakeRandomGradient()), first);
    vornsrand48(100);
    EXPECT_NE(Bytes(MakeRandomGradient()), first);
}

TEST(RandomGradient, InnerPointsAtDrawnPlacesAndOneStyleForAll)
{
    for (long seed = 1; seed <= 40; ++seed)
    {
        RecordedDraws draws(seed * 7);
        // The sum gives a number from 0 to just under 10, and the cast cuts it to 0 to 9 inner
        // points.
        const int inner = static_cast<int>(draws.R(2, 5, 5));
        std::vector<double> places;
        // All places are drawn before the style and the colours; drawing each colour along with
        // its place would shift every later draw.
        for (int i = 0; i < inner; ++i)
            places.push_back(draws.U());
        const double styleDraw = draws.U();
        const Gradient g = MakeRandomGradient();
        const auto& points = g.GetSortedPoints();
        ASSERT_EQ(points.size(), static_cast<std::size_t>(inner + 2)) << seed;
        EXPECT_EQ(points.front()->position, 0.0);
        EXPECT_EQ(points.back()->position, 1.0);
        // Places are drawn in any order, while the gradient lists its points by position.
        std::sort(places.begin(), places.end());
        for (int i = 0; i < inner; ++i)
            EXPECT_EQ(points[i + 1]->position, places[i]);
        // Plain RGB colours are the recorded draws themselves, reversed.
        if (styleDraw >= 0.8 && styleDraw < 0.9)
        {
            const int used = draws.Used();
            for (std::size_t i = 0; i < points.size(); ++i)
            {
                // Colours take three draws per point in sorted order, ends included. With two
                // inner points, five draws are used before them, so the second point reads draws 8
                // to 10.
                const int at = used + static_cast<int>(3 * i);
                EXPECT_EQ(points[i]->colour, Color(draws.At(at + 2), draws.At(at + 1), draws.At(at)));
            }
        }
    }
}

TEST(RandomGradient, AlwaysBetweenTwoAndElevenPointsWithFixedEnds)
{
    vornsrand48(Seed);
    std::size_t fewest = 100, most = 0;
    for (int i = 0; i < 500; ++i)
    {
        const Gradient g = MakeRandomGradient();
        const auto& points = g.GetSortedPoints();
        fewest = std::min(fewest, points.size());
        most = std::max(most, points.size());
        ASSERT_EQ(points.front()->position, 0.0);
        ASSERT_EQ(points.back()->position, 1.0);
    }
    EXPECT_GE(fewest, 2u);
    EXPECT_LE(most, 11u);
    // Guards against a fixed number of points, which would also pass the two bounds above.
    EXPECT_GT(most, fewest);
}

TEST(PerturbGradient, KeepsChannelsInRangeAndEndsInPlace)
{
    // Every channel sits at 0 or 1, so about half of all jitters would leave the range unless held
    // back. The two inner points lie only 0.01 apart, so that a jitter can swap them.
    Gradient extremes;
    Gradient::CONTROL_POINT p{0, 0.5, Color(1.0, 0.0, 1.0), true, true, true};
    extremes.AddPoint(p);
    p.position = 0.51;
    p.colour = Color(0.0, 1.0, 0.0);
    extremes.AddPoint(p);
    const std::string original = Bytes(extremes);
    vornsrand48(Seed);
    bool crossed = false;
    for (int i = 0; i < 300; ++i)
    {
        const Gradient moved = PerturbGradient(extremes);
        const auto& points = moved.GetSortedPoints();
        ASSERT_EQ(points.size(), 4u);
        EXPECT_EQ(points.front()->position, 0.0);
        EXPECT_EQ(points.back()->position, 1.0);
        for (std::size_t k = 0; k < points.size(); ++k)
        {
            for (int c = 0; c < 3; ++c)
                ASSERT_TRUE(points[k]->colour[c] >= 0.0 && points[k]->colour[c] <= 1.0);
            if (k > 0)
            {
                ASSERT_LE(points[k - 1]->position, points[k]->position);
            }
        }
        // The point added second (at 0.51) now sorts before the one from 0.5.
        crossed = crossed || points[1]->id == 4;
    }
    EXPECT_TRUE(crossed);
    // The gradient handed in must stay as it was; the changes belong to the returned one.
    EXPECT_EQ(Bytes(extremes), original);
}

TEST(PerturbGradient, TwoPointGradientChangesColoursOnly)
{
    RecordedDraws draws(Seed);
    Gradient plain;
    const Gradient moved = PerturbGradient(plain);
    const auto& points = moved.GetSortedPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->position, 0.0);
    EXPECT_EQ(points[1]->position, 1.0);
    // Black gains the first three jitters, white the next three, clamped.
    const double r = std::clamp(draws.R(5, 0, 0.1), 0.0, 1.0);
    const double g = std::clamp(draws.R(5, 0, 0.1), 0.0, 1.0);
    const double b = std::clamp(draws.R(5, 0, 0.1), 0.0, 1.0);
    EXPECT_EQ(points[0]->colour, Color(r, g, b));
    // White starts at the upper limit, so a positive jitter is cut off and only a negative one
    // shows.
    const double r1 = std::clamp(1.0 + draws.R(5, 0, 0.1), 0.0, 1.0);
    const double g1 = std::clamp(1.0 + draws.R(5, 0, 0.1), 0.0, 1.0);
    const double b1 = std::clamp(1.0 + draws.R(5, 0, 0.1), 0.0, 1.0);
    EXPECT_EQ(points[1]->colour, Color(r1, g1, b1));
    // Two points with three channels of five draws each make 30, so no draw is spent on moving the
    // ends.
    ExpectDrawsTaken(draws, 30);
}
