// The curve display's view mapping and its point markers without a window:
// round trips through the view, degenerate zooms, hit boxes, and point and
// handle moves that keep every record's address.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VornCore/Curve.h"
#include "curveeditors/CurveDisplayHandle.h"
#include "curveeditors/CurveDisplayPoint.h"
#include "curveeditors/CurveView.h"

namespace
{
constexpr double Side = 300.0;

TEST(CurveView, UnitAndViewAreInverse)
{
    struct Case
    {
        double f, s, z;
    };
    const Case cases[] = {{0.0, 0.0, 1.0}, {1.0, 0.3, 1.0}, {0.25, 0.0, 0.5},
                          {0.75, 1.0, 0.5}, {0.5, 0.4, 0.1}, {0.9, 0.7, 0.03}};
    for (const Case& c : cases)
    {
        const double u = ViewToUnit(c.f, c.s, c.z);
        EXPECT_NEAR(UnitToView(u, c.s, c.z), c.f, 1e-12) << c.f << " " << c.s << " " << c.z;
        // The visible window of any slider and zoom stays inside the unit square.
        EXPECT_GE(ViewToUnit(0.0, c.s, c.z), 0.0);
        EXPECT_LE(ViewToUnit(1.0, c.s, c.z), 1.0 + 1e-12);
    }
    // Half zoom at the far end shows the upper half.
    EXPECT_DOUBLE_EQ(ViewToUnit(0.0, 1.0, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(UnitToView(0.75, 1.0, 0.5), 0.5);
}

TEST(CurveView, ZeroZoomAndWildValuesStayFinite)
{
    for (const double z : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
    {
        EXPECT_TRUE(std::isfinite(UnitToView(0.7, 0.5, z)));
        EXPECT_TRUE(std::isfinite(ViewToUnit(0.7, 0.5, z)));
    }
    EXPECT_EQ(ViewPixel(12.9), 12);
    EXPECT_EQ(ViewPixel(-12.9), -12);
    EXPECT_LT(ViewPixel(1e300), std::numeric_limits<int>::max() / 2);
    EXPECT_GT(ViewPixel(-1e300), std::numeric_limits<int>::min() / 2);
    EXPECT_GT(ViewPixel(std::numeric_limits<double>::quiet_NaN()), std::numeric_limits<int>::min() / 2);
}

// A curve of three points: (0, 0), (0.5, 0.5) with handles 0.1 apart, (1, 1).
class CurveMarker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* inner = new CurvePoint(0.5, 0.5);
        inner->inX = inner->inY = 0.4;
        inner->outX = inner->outY = 0.6;
        curve.AddPoint(inner);
        first = curve.GetPoint(0);
        middle = curve.GetPoint(1);
        last = curve.GetPoint(2);
    }

    std::unique_ptr<CurveDisplayPoint> Marker(CurvePoint* p, double sH = 0.0, double sV = 0.0, double z = 1.0)
    {
        auto m = std::make_unique<CurveDisplayPoint>(&curve, p);
        m->SetMapping(sH, sV, z, z, Side, Side);
        return m;
    }

    Curve curve;
    CurvePoint* first = nullptr;
    CurvePoint* middle = nullptr;
    CurvePoint* last = nullptr;
};

TEST_F(CurveMarker, HitBoxIsFourPixelsEachWay)
{
    const auto m = Marker(middle);
    int x = 0;
    int y = 0;
    m->GetScreenPos(x, y);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 150);
    struct Case
    {
        int dx, dy;
        bool hit;
    };
    const Case cases[] = {{0, 0, true}, {4, 4, true}, {-4, -4, true}, {4, -4, true},
                          {5, 0, false}, {0, 5, false}, {-5, 4, false}, {4, -5, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(m->HitTest(x + c.dx, y + c.dy), c.hit) << c.dx << ", " << c.dy;
        // The in handle sits 30 pixels left of and below the point.
        EXPECT_EQ(m->GetInHandle()->HitTest(x - 30 + c.dx, y + 30 + c.dy), c.hit) << c.dx << ", " << c.dy;
    }
}

TEST_F(CurveMarker, PointMovesWithItsHandlesAndEndsKeepTheirX)
{
    const auto m = Marker(middle);
    m->MoveTo(90, 30);
    EXPECT_NEAR(middle->x, 0.3, 1e-12);
    EXPECT_NEAR(middle->y, 0.9, 1e-12);
    EXPECT_NEAR(middle->inX, 0.2, 1e-12);
    EXPECT_NEAR(middle->outY, 1.0, 1e-12);

    for (CurvePoint* end : {first, last})
    {
        const double x = end->x;
        const double inX = end->inX;
        Marker(end)->MoveTo(150, 75);
        EXPECT_EQ(end->x, x);
        EXPECT_EQ(end->inX, inX);
        EXPECT_NEAR(end->y, 0.75, 1e-12);
    }
    EXPECT_EQ(curve.GetPoint(0), first);
    EXPECT_EQ(curve.GetPoint(2), last);
}

TEST_F(CurveMarker, ConnectedHandlesMoveOppositeBrokenOnesAlone)
{
    const auto m = Marker(middle);
    m->GetOutHandle()->MoveTo(210, 60);   // unit (0.7, 0.8): moved by (0.1, 0.2)
    EXPECT_NEAR(middle->outX, 0.7, 1e-12);
    EXPECT_NEAR(middle->outY, 0.8, 1e-12);
    EXPECT_NEAR(middle->inX, 0.3, 1e-12);
    EXPECT_NEAR(middle->inY, 0.2, 1e-12);

    middle->broken = 1;
    m->GetInHandle()->MoveTo(120, 180);   // unit (0.4, 0.4)
    EXPECT_NEAR(middle->inX, 0.4, 1e-12);
    EXPECT_NEAR(middle->inY, 0.4, 1e-12);
    EXPECT_NEAR(middle->outX, 0.7, 1e-12);
    EXPECT_NEAR(middle->outY, 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(middle->x, 0.5);
}

TEST_F(CurveMarker, PassingANeighbourResortsAndKeepsTheRecord)
{
    auto* second = new CurvePoint(0.7, 0.2);
    curve.AddPoint(second);
    const auto m = Marker(middle);
    EXPECT_EQ(m->IndexInCurve(), 1);
    m->MoveTo(240, 150);   // x 0.8, past the point at 0.7
    m->ReorderIfNeeded();
    EXPECT_EQ(m->IndexInCurve(), 2);
    EXPECT_EQ(curve.GetPoint(2), middle);
    EXPECT_EQ(curve.GetPoint(1), second);
    EXPECT_NEAR(middle->x, 0.8, 1e-12);
    CurvePoint stranger(0.1, 0.1);
    EXPECT_EQ(Marker(&stranger)->IndexInCurve(), -1);
}

TEST_F(CurveMarker, ZoomedAndZeroZoomViews)
{
    // Half zoom on the upper right quarter: unit (0.75, 0.75) is the centre.
    middle->x = middle->y = 0.75;
    int x = 0;
    int y = 0;
    Marker(middle, 1.0, 1.0, 0.5)->GetScreenPos(x, y);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 150);

    // A zoom of nothing: positions far off but whole, moves land on finite values.
    const auto flat = Marker(middle, 0.5, 0.5, 0.0);
    flat->GetScreenPos(x, y);
    flat->GetOutHandle()->GetScreenPos(x, y);
    flat->MoveTo(10, 10);
    flat->GetOutHandle()->MoveTo(20, 20);
    for (const double v : {middle->x, middle->y, middle->inX, middle->inY, middle->outX, middle->outY})
        EXPECT_TRUE(std::isfinite(v));
}
} // namespace
