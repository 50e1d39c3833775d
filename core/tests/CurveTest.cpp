// Curve flips keep the editor's point records, degenerate curves and
// ranges still evaluate to defined, finite values, and a segment's value
// is the plain bisection's to the bit.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Curve.h"

namespace
{
// (0, 0) - bend at (0.25, 0.75) with handles - (1, 0.5).
Curve Bent(std::vector<CurvePoint*>& records)
{
    // A new curve already has its end points (0, 0) and (1, 1), so the bend added below lands at
    // index 1 and the right end at index 2.
    Curve c;
    auto* bend = new CurvePoint(0.25, 0.75);
    bend->inX = 0.1;
    bend->inY = 0.7;
    bend->outX = 0.4;
    bend->outY = 0.9;
    bend->broken = 1;
    c.AddPoint(bend);
    // Handles are stored as positions, not as offsets from their point, so lowering the end to 0.5
    // means moving both of its handles as well.
    c.GetPoint(2)->y = 0.5;
    c.GetPoint(2)->inY = 0.5;
    c.GetPoint(2)->outY = 0.5;
    // The caller compares these addresses later. They stay good because returning the local curve
    // hands its points over, where a copy would have records of its own.
    records = {c.GetPoint(0), c.GetPoint(1), c.GetPoint(2)};
    return c;
}

// Equal up to the rounding of 1 - (1 - v).
void ExpectSamePoints(const Curve& a, const Curve& b)
{
    // Stops the helper before the loop can ask the shorter curve for a point it does not have.
    ASSERT_EQ(a.NumPoints(), b.NumPoints());
    for (int i = 0; i < a.NumPoints(); ++i)
    {
        const CurvePoint& p = *a.GetPoint(i);
        const CurvePoint& q = *b.GetPoint(i);
        for (const auto& [u, v] : {std::pair{p.x, q.x}, {p.y, q.y}, {p.inX, q.inX}, {p.inY, q.inY},
                                   {p.outX, q.outX}, {p.outY, q.outY}})
            EXPECT_NEAR(u, v, 1e-15) << "point " << i;
        EXPECT_EQ(p.broken, q.broken);
    }
}
} // namespace

TEST(Curve, FlipsMirrorPointsAndHandlesAndKeepEveryRecord)
{
    std::vector<CurvePoint*> records;
    Curve c = Bent(records);
    const Curve original = c;
    // Seventeen samples from 0 to 1. The step 0.0625 is a power of two, so the sums are exact and
    // the loop does reach 1.0.
    std::vector<double> before;
    for (double x = 0.0; x <= 1.0; x += 0.0625)
        before.push_back(c.UnitEval(x));

    // Each x becomes 1 - x and the two handles change roles: the bend's in handle (0.1, 0.7) turns
    // into the out handle (0.9, 0.7), and the out handle (0.4, 0.9) into the in handle (0.6, 0.9).
    c.InvertHorizontal();
    // Reversed order, the same records; the in handle is now on the right.
    ASSERT_EQ(c.NumPoints(), 3);
    // Addresses are compared, not values: a pointer to a point taken before the flip must still
    // mean the same point, now at its new index.
    EXPECT_EQ(c.GetPoint(0), records[2]);
    EXPECT_EQ(c.GetPoint(1), records[1]);
    EXPECT_EQ(c.GetPoint(2), records[0]);
    const CurvePoint& bend = *c.GetPoint(1);
    EXPECT_DOUBLE_EQ(bend.x, 0.75);
    EXPECT_DOUBLE_EQ(bend.y, 0.75);
    EXPECT_DOUBLE_EQ(bend.inX, 0.6);
    EXPECT_DOUBLE_EQ(bend.inY, 0.9);
    EXPECT_DOUBLE_EQ(bend.outX, 0.9);
    EXPECT_DOUBLE_EQ(bend.outY, 0.7);
    EXPECT_EQ(bend.broken, 1);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(c.UnitEval(1.0 - 0.0625 * double(i)), before[i], 1e-9) << i;
    c.InvertHorizontal();
    ExpectSamePoints(c, original);
    EXPECT_EQ(c.GetPoint(1), records[1]);

    // Only heights change, each y to 1 - y, so the order and the handle roles stay: the handle
    // heights 0.7 and 0.9 become 0.3 and 0.1.
    c.InvertVertical();
    EXPECT_EQ(c.GetPoint(1), records[1]);
    EXPECT_DOUBLE_EQ(records[1]->y, 0.25);
    EXPECT_NEAR(records[1]->inY, 0.3, 1e-15);
    EXPECT_NEAR(records[1]->outY, 0.1, 1e-15);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(c.UnitEval(0.0625 * double(i)), 1.0 - before[i], 1e-9) << i;
    c.InvertVertical();
    ExpectSamePoints(c, original);
}

TEST(Curve, DegenerateCurvesAndRangesGiveFiniteValues)
{
    // The range from -big to big has a width that overflows to infinity. At its start, 0 times
    // that width would be NaN, so the start value has to come out some other way.
    const double big = std::numeric_limits<double>::max();
    const struct
    {
        const char* what;
        std::function<void(Curve&)> shape;
        double x;
        // Holds for the NoChange rule; under the other two rules the result need only be finite.
        double expected;
    } cases[] = {
        {"no point is the identity", [](Curve& c) { c.DeletePoint(0.0), c.DeletePoint(1.0); }, 0.3, 0.3},
        {"no point, continued", [](Curve& c) {
             c.DeletePoint(0.0), c.DeletePoint(1.0);
             c.SetClampValue(Curve::Continue);
         }, 4.0, 4.0},
        {"one point is flat", [](Curve& c) { c.DeletePoint(1.0); c.GetPoint(0)->y = 0.4; }, 0.9, 0.4},
        {"two coincident points", [](Curve& c) {
             // Leaves two points at x = 0 with heights 0 and 1. Continuing past them would divide
             // by a zero width, so the later point's height is expected.
             c.DeletePoint(1.0);
             c.AddPoint(Vec2d(0.0, 1.0));
             c.SetClampValue(Curve::Continue);
         }, 2.0, 1.0},
        {"coincident points inside", [](Curve& c) {
             // Both points sit at the very x that is read, and the first one added answers.
             c.AddPoint(Vec2d(0.5, 0.2));
             c.AddPoint(Vec2d(0.5, 0.8));
         }, 0.5, 0.2},
        {"input range of zero width reads the start", [](Curve& c) {
             c.SetInputRange(3.0, 3.0);
             c.GetPoint(0)->y = 0.25;
         }, 7.0, 0.25},
        {"output range of zero width", [](Curve& c) { c.SetOutputRange(-2.0, -2.0); }, 0.6, -2.0},
        {"an input range too narrow for the input", [](Curve& c) {
             // The width is so small that 1 / 1e-320 overflows to infinity; the expected value is
             // the end point's height.
             c.SetInputRange(0.0, 1e-320);
             c.SetClampValue(Curve::Continue);
         }, 1.0, 1.0},
        {"a nearly vertical end segment, continued", [](Curve& c) {
             c.AddPoint(Vec2d(1.0 - 1e-17, 0.0));
             c.SetClampValue(Curve::Continue);
             // A zero width multiplies the unit value by 0, so a unit value grown to infinity
             // would give NaN here and not 5.
             c.SetOutputRange(5.0, 5.0);
         }, 1e300, 5.0},
        {"an output range wider than a double", [&big](Curve& c) { c.SetOutputRange(-big, big); }, -1.0, -big},
    };
    for (const auto& c : cases)
    {
        Curve curve;
        c.shape(curve);
        for (Curve::RangeClampType rule : {Curve::NoChange, Curve::RangeClamp, Curve::Reflect})
        {
            curve.SetRangeClampValue(rule);
            const double y = curve.Eval(c.x);
            EXPECT_TRUE(std::isfinite(y)) << c.what << ", rule " << rule;
            if (rule == Curve::NoChange)
            {
                // The allowance grows with the expected value, since a fixed 1e-12 means nothing
                // next to the largest double, and does not drop below 1e-12 for small ones.
                EXPECT_NEAR(y, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.what;
            }
        }
    }
}

namespace
{
// A cubic Bezier value in Bernstein form; at s = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
double CubicOf(double a, double b, double c, double d, double s)
{
    const double r = 1.0 - s;
    return r * r * r * a + 3.0 * r * r * s * b + 3.0 * r * s * s * c + s * s * s * d;
}

// A segment's value by the whole bisection, every step worked out.
double PlainSegmentValue(const CurvePoint& a, const CurvePoint& b, double x)
{
    // With both handles held between the ends, x never runs backwards as s grows, which is what
    // lets bisection find the place. The heights are left free. std::clamp needs a.x to be no
    // greater than b.x.
    const double c1x = std::clamp(a.outX, a.x, b.x);
    const double c2x = std::clamp(b.inX, a.x, b.x);
    double lo = 0.0;
    double hi = 1.0;
    // Fifty-two halvings narrow s to an interval 2^-52 wide. If x lies right of the curve at 0.5,
    // the next try is 0.75, otherwise 0.25.
    for (int step = 0; step < 52; ++step)
    {
        const double mid = 0.5 * (lo + hi);
        if (CubicOf(a.x, c1x, c2x, b.x, mid) < x)
            lo = mid;
        else
            hi = mid;
    }
    return CubicOf(a.y, a.outY, b.inY, b.y, 0.5 * (lo + hi));
}
} // namespace

TEST(Curve, ASegmentGivesTheSameBitsAsTheWholeBisection)
{
    // Handles on the points (flat ends), spread evenly (a straight x),
    // crossing, at the far ends, and random ones; segments wide and narrow.
    struct Shape
    {
        double x0, x1, out, in;
    };
    std::vector<Shape> shapes = {{0.0, 1.0, 0.0, 1.0},    {0.0, 1.0, 1.0 / 3.0, 2.0 / 3.0},
                                 {0.0, 1.0, 0.9, 0.1},    {0.0, 1.0, 1.0, 0.0},
                                 {0.3, 0.3 + 1e-9, 0.3, 0.3 + 1e-9}, {0.2, 0.7, 0.25, 0.3}};
    // A fixed seed gives the same shapes on each run with the same library, so a failure can be
    // repeated.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 20; ++k)
    {
        const double x0 = unit(random) * 0.5;
        // The small addition keeps the segment from having zero width when the random part is 0.
        const double x1 = x0 + unit(random) * 0.5 + 1e-6;
        shapes.push_back({x0, x1, x0 + unit(random) * (x1 - x0), x0 + unit(random) * (x1 - x0)});
    }
    for (const Shape& shape : shapes)
    {
        Curve curve;
        CurvePoint& a = *curve.GetPoint(0);
        CurvePoint& b = *curve.GetPoint(1);
        a.x = shape.x0;
        a.y = 0.2;
        a.outX = shape.out;
        a.outY = 0.9;
        b.x = shape.x1;
        b.y = 0.7;
        b.inX = shape.in;
        b.inY = -0.1;
        // The nearest doubles inside each end are where a shortcut in the search would most likely
        // part from the full bisection.
        std::vector<double> xs = {std::nextafter(shape.x0, 1.0), std::nextafter(shape.x1, 0.0),
                                  0.5 * (shape.x0 + shape.x1)};
        for (int k = 0; k < 400; ++k)
            xs.push_back(shape.x0 + unit(random) * (shape.x1 - shape.x0));
        // Inputs on or outside the ends are skipped because no segment search is needed there. The
        // comparison is exact, so a tiny rounding difference fails.
        for (const double x : xs)
            if (x > shape.x0 && x < shape.x1)
                ASSERT_EQ(curve.UnitEval(x), PlainSegmentValue(a, b, x))
                    << "segment " << shape.x0 << " .. " << shape.x1 << ", handles " << shape.out << ", "
                    << shape.in << ", x " << x;
    }
}
