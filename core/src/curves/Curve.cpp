#include "VornCore/Curve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
// Bisection steps on a segment's parameter: well below a double's
// resolution of the unit square's x.
constexpr int SegmentSteps = 52;

// Stored bytes of one point: six 10-byte doubles and a u32.
constexpr unsigned PointRecordBytes = 6 * 10 + 4;

// Parameters below "below" map under x, those above "above" over it; the
// defaults know nothing.
struct SureSides
{
    double below = -1.0;
    double above = 2.0;
};

double Cubic(double a, double b, double c, double d, double s)
{
    const double r = 1.0 - s;
    return r * r * r * a + 3.0 * r * r * s * b + 3.0 * r * s * s * c + s * s * s * d;
}

// A Bezier whose inner x lie between its ends grows with s, and Cubic's
// rounding stays below 10 units in the last place of the largest control
// value (its weights sum to 1). So where Cubic is, rounded, this far from x
// on one side, every parameter beyond is on that side too, and the
// bisection's comparison there is known without working it out.
SureSides SureSidesOf(double p0, double p1, double p2, double p3, double x)
{
    SureSides sure;
    const double largest = std::max({std::fabs(p0), std::fabs(p1), std::fabs(p2), std::fabs(p3)});
    // Outside this the error bound would meet overflow or subnormals.
    if (!std::isfinite(x) || !(largest > 1e-290 && largest < 1e290) || !(p3 > p0))
        return sure;
    const double margin = 32.0 * std::numeric_limits<double>::epsilon() * largest;
    // Newton from the chord's guess finds about where Cubic meets x.
    double s = std::clamp((x - p0) / (p3 - p0), 0.0, 1.0);
    double slope = 0.0;
    for (int step = 0; step < 8; ++step)
    {
        const double r = 1.0 - s;
        slope = 3.0 * (r * r * (p1 - p0) + 2.0 * r * s * (p2 - p1) + s * s * (p3 - p2));
        if (!(slope > 0.0))
            break;
        const double next = std::clamp(s - (Cubic(p0, p1, p2, p3, s) - x) / slope, 0.0, 1.0);
        const bool settled = std::fabs(next - s) < 1e-15;
        s = next;
        if (settled)
            break;
    }
    // Twice the margin over the slope would do on a straight x.
    const double first = slope > 0.0 ? std::clamp(3.0 * margin / slope, 1e-16, 1.0) : 1e-12;
    for (double reach = first; reach < 1.0; reach *= 16.0)
    {
        const double below = s - reach;
        if (below > 0.0 && Cubic(p0, p1, p2, p3, below) < x - margin)
        {
            sure.below = below;
            break;
        }
    }
    for (double reach = first; reach < 1.0; reach *= 16.0)
    {
        const double above = s + reach;
        if (above < 1.0 && Cubic(p0, p1, p2, p3, above) > x + margin)
        {
            sure.above = above;
            break;
        }
    }
    return sure;
}

// Folds t into [0, 1] by reflection at both ends.
double Reflected(double t)
{
    t = std::fmod(std::fabs(t), 2.0);
    return t > 1.0 ? 2.0 - t : t;
}

bool ReadFinite(VornInputStream& in, double& v)
{
    v = in.ReadDouble();
    return in.good() && std::isfinite(v);
}
} // namespace

bool CurvePoint::operator==(const CurvePoint& o) const
{
    return x == o.x && y == o.y && inX == o.inX && inY == o.inY && outX == o.outX && outY == o.outY &&
           broken == o.broken;
}

Curve::Curve()
{
    AddPoint(Vec2d(0.0, 0.0));
    AddPoint(Vec2d(1.0, 1.0));
}

Curve::Curve(const Curve& other) { *this = other; }

Curve& Curve::operator=(const Curve& other)
{
    if (this == &other)
        return *this;
    std::vector<std::unique_ptr<CurvePoint>> copies;
    copies.reserve(other.points.size());
    for (const auto& p : other.points)
        copies.push_back(std::make_unique<CurvePoint>(*p));
    points = std::move(copies);
    clamp = other.clamp;
    rangeClamp = other.rangeClamp;
    inLo = other.inLo;
    inHi = other.inHi;
    outLo = other.outLo;
    outHi = other.outHi;
    visible = other.visible;
    enabled = other.enabled;
    return *this;
}

Curve::~Curve() = default;

bool Curve::operator==(const Curve& o) const
{
    if (points.size() != o.points.size() || clamp != o.clamp || rangeClamp != o.rangeClamp || inLo != o.inLo ||
        inHi != o.inHi || outLo != o.outLo || outHi != o.outHi || visible != o.visible || enabled != o.enabled)
        return false;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!(*points[i] == *o.points[i]))
            return false;
    return true;
}

CurvePoint* Curve::GetPoint(int i) const
{
    return i >= 0 && i < NumPoints() ? points[static_cast<std::size_t>(i)].get() : nullptr;
}

void Curve::AddPoint(const Vec2d& p) { AddPoint(new CurvePoint(p.x, p.y)); }

void Curve::AddPoint(CurvePoint* p)
{
    std::unique_ptr<CurvePoint> owned(p);
    if (!owned)
        return;
    const auto at = std::find_if(points.begin(), points.end(),
                                 [&](const std::unique_ptr<CurvePoint>& q) { return q->x > owned->x; });
    points.insert(at, std::move(owned));
}

bool Curve::DeletePoint(double x)
{
    const auto it =
        std::find_if(points.begin(), points.end(), [x](const std::unique_ptr<CurvePoint>& q) { return q->x == x; });
    if (it == points.end())
        return false;
    points.erase(it);
    return true;
}

void Curve::Reorder()
{
    std::stable_sort(points.begin(), points.end(),
                     [](const std::unique_ptr<CurvePoint>& a, const std::unique_ptr<CurvePoint>& b) {
                         return a->x < b->x;
                     });
}

void Curve::InvertHorizontal()
{
    for (const auto& p : points)
    {
        const CurvePoint was = *p;
        p->x = 1.0 - was.x;
        p->inX = 1.0 - was.outX;
        p->inY = was.outY;
        p->outX = 1.0 - was.inX;
        p->outY = was.inY;
    }
    std::reverse(points.begin(), points.end());
    Reorder();
}

void Curve::InvertVertical()
{
    for (const auto& p : points)
    {
        p->y = 1.0 - p->y;
        p->inY = 1.0 - p->inY;
        p->outY = 1.0 - p->outY;
    }
}

// Segment i runs from point i to point i + 1; its inner control points are
// the handles, their x kept within the segment so x grows along it.
double Curve::SegmentValue(std::size_t i, double x) const
{
    const CurvePoint& a = *points[i];
    const CurvePoint& b = *points[i + 1];
    if (!(b.x > a.x))
        return b.y;
    const double c1x = std::clamp(a.outX, a.x, b.x);
    const double c2x = std::clamp(b.inX, a.x, b.x);
    const SureSides sure = SureSidesOf(a.x, c1x, c2x, b.x, x);
    // In units of the last step's width, the bisection's middles are the
    // integers inside (0, Cells). It goes its known way until the first
    // middle between the sure sides: the one with the most trailing zero
    // bits, at the step that number of zeros gives.
    constexpr std::int64_t Cells = std::int64_t{1} << SegmentSteps;
    const std::int64_t first = std::max<std::int64_t>(
        static_cast<std::int64_t>(std::max(std::ceil(std::ldexp(sure.below, SegmentSteps)), 0.0)), 1);
    const std::int64_t last = std::min<std::int64_t>(
        static_cast<std::int64_t>(std::min(std::floor(std::ldexp(sure.above, SegmentSteps)), double(Cells))),
        Cells - 1);
    if (first > last)
        return Cubic(a.y, a.outY, b.inY, b.y, 0.5 * (std::ldexp(double(last), -SegmentSteps) +
                                                     std::ldexp(double(last + 1), -SegmentSteps)));
    const int zeros = 63 - __builtin_clzll(static_cast<unsigned long long>((first - 1) ^ last));
    const std::int64_t middle = last & ~((std::int64_t{1} << zeros) - 1);
    double lo = std::ldexp(double(middle - (std::int64_t{1} << zeros)), -SegmentSteps);
    double hi = std::ldexp(double(middle + (std::int64_t{1} << zeros)), -SegmentSteps);
    // Selects rather than branches: each step goes either way at random.
    for (int step = SegmentSteps - 1 - zeros; step < SegmentSteps; ++step)
    {
        const double mid = 0.5 * (lo + hi);
        const bool under = Cubic(a.x, c1x, c2x, b.x, mid) < x;
        lo = under ? mid : lo;
        hi = under ? hi : mid;
    }
    return Cubic(a.y, a.outY, b.inY, b.y, 0.5 * (lo + hi));
}

double Curve::UnitEval(double x, int) const
{
    if (points.empty())
        return x;
    const CurvePoint& first = *points.front();
    const CurvePoint& last = *points.back();
    if (!(x > first.x))
        return first.y;
    if (!(x < last.x))
        return last.y;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (x <= points[i + 1]->x)
            return SegmentValue(i, x);
    return last.y;
}

double Curve::Eval(double x) const
{
    double t = inHi != inLo ? (x - inLo) / (inHi - inLo) : 0.0;
    // A range narrow enough to overflow reads an end of the curve.
    if (!std::isfinite(t))
        t = t > 0.0 ? 1.0 : 0.0;
    double y = 0.0;
    switch (clamp)
    {
    case Continue:
        // Beyond the end points the end segments' chords go on.
        y = UnitEval(t);
        if (points.size() >= 2)
        {
            const CurvePoint& a = *points[0];
            const CurvePoint& b = *points[1];
            const CurvePoint& c = *points[points.size() - 2];
            const CurvePoint& d = *points.back();
            if (t < a.x && b.x > a.x)
                y = a.y + (t - a.x) * (b.y - a.y) / (b.x - a.x);
            else if (t > d.x && d.x > c.x)
                y = d.y + (t - d.x) * (d.y - c.y) / (d.x - c.x);
        }
        // A nearly vertical end segment saturates rather than overflowing.
        if (std::isinf(y))
            y = std::copysign(std::numeric_limits<double>::max(), y);
        break;
    case Mirror:
        y = UnitEval(Reflected(t));
        break;
    case Repeat:
        y = UnitEval(t - std::floor(t));
        break;
    case Clamp:
    default:
        y = UnitEval(std::clamp(t, 0.0, 1.0));
        break;
    }
    if (rangeClamp == RangeClamp)
        y = std::clamp(y, 0.0, 1.0);
    else if (rangeClamp == Reflect)
        y = Reflected(y);
    // The start of an output range too wide for a double is still its start.
    return y == 0.0 ? outLo : outLo + y * (outHi - outLo);
}

void Curve::Save(VornOutputStream& out) const
{
    out.Write32(static_cast<unsigned>(clamp));
    out.Write32(static_cast<unsigned>(rangeClamp));
    out.WriteDouble(inLo);
    out.WriteDouble(inHi);
    out.WriteDouble(outLo);
    out.WriteDouble(outHi);
    out.Write32(visible ? 1u : 0u);
    out.Write32(enabled ? 1u : 0u);
    out.Write32(static_cast<unsigned>(points.size()));
    for (const auto& p : points)
    {
        for (const double v : {p->x, p->y, p->inX, p->inY, p->outX, p->outY})
            out.WriteDouble(v);
        out.Write32(static_cast<unsigned>(p->broken));
    }
}

bool Curve::Load(VornInputStream& in)
{
    Curve read;
    read.points.clear();
    const unsigned clampCode = in.Read32();
    const unsigned rangeCode = in.Read32();
    if (!in.good() || clampCode > Repeat || rangeCode > Reflect)
        return false;
    read.clamp = static_cast<ClampType>(clampCode);
    read.rangeClamp = static_cast<RangeClampType>(rangeCode);
    for (double* v : {&read.inLo, &read.inHi, &read.outLo, &read.outHi})
        if (!ReadFinite(in, *v))
            return false;
    const unsigned visibleFlag = in.Read32();
    const unsigned enabledFlag = in.Read32();
    const unsigned count = in.Read32();
    if (!in.good() || visibleFlag > 1 || enabledFlag > 1 || count > MaxPoints ||
        !in.CanHold(std::uint64_t(count) * PointRecordBytes))
        return false;
    read.visible = visibleFlag == 1;
    read.enabled = enabledFlag == 1;
    for (unsigned k = 0; k < count; ++k)
    {
        auto p = std::make_unique<CurvePoint>();
        for (double* v : {&p->x, &p->y, &p->inX, &p->inY, &p->outX, &p->outY})
            if (!ReadFinite(in, *v))
                return false;
        const unsigned broken = in.Read32();
        if (!in.good() || broken > 1)
            return false;
        p->broken = static_cast<int>(broken);
        read.points.push_back(std::move(p));
    }
    *this = read;
    return true;
}
