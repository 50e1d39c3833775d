#pragma once

#include <memory>
#include <vector>

#include "VornUtil/Vec2d.h"

class VornInputStream;
class VornOutputStream;

// One point of a curve in unit coordinates, with the handles of the segments
// on either side (absolute unit coordinates). broken: the handles move apart.
struct CurvePoint
{
    double x = 0.0;
    double y = 0.0;
    double inX = 0.0;
    double inY = 0.0;
    double outX = 0.0;
    double outY = 0.0;
    int broken = 0;

    CurvePoint() = default;
    // A point whose handles sit on it (straight segments).
    CurvePoint(double px, double py) : x(px), y(py), inX(px), inY(py), outX(px), outY(py) {}

    bool operator==(const CurvePoint& o) const;
};

// A curve over the unit square: points joined by cubic segments whose inner
// control points are the handles. Outside its points the curve keeps the end
// values; with no point it is the identity. Eval maps an input through the
// input range, the clamp rule, the unit curve, the range rule and the output
// range. It never divides by zero: no points, coincident points and ranges
// of zero width give finite values (an input range of zero width reads the
// curve's start).
class Curve
{
public:
    enum ClampType : int
    {
        Clamp = 0,
        Continue = 1,
        Mirror = 2,
        Repeat = 3
    };
    enum RangeClampType : int
    {
        NoChange = 0,
        RangeClamp = 1,
        Reflect = 2
    };

    // The straight line from (0, 0) to (1, 1), ranges 0 to 1, clamped.
    Curve();
    Curve(const Curve& other);
    Curve& operator=(const Curve& other);
    ~Curve();

    bool operator==(const Curve& o) const;
    bool operator!=(const Curve& o) const { return !(*this == o); }

    // The curve at x in unit coordinates (the int is kept for callers: 0).
    double UnitEval(double x, int unused = 0) const;
    double Eval(double x) const;

    int NumPoints() const { return static_cast<int>(points.size()); }
    // Null outside 0 .. NumPoints() - 1. A record keeps its address while
    // it is in the curve.
    CurvePoint* GetPoint(int i) const;
    // Adds a point with handles on it, in x order.
    void AddPoint(const Vec2d& p);
    // Takes ownership; null is ignored.
    void AddPoint(CurvePoint* p);
    // Removes the first point at x; false when there is none.
    bool DeletePoint(double x);
    // Sorts the points by x (stable).
    void Reorder();
    // Mirror the curve across x = 0.5 (handles swap sides, the points are
    // then in x order again) or across y = 0.5. Every point record keeps its
    // address.
    void InvertHorizontal();
    void InvertVertical();

    ClampType GetClampValue() const { return clamp; }
    void SetClampValue(ClampType c) { clamp = c; }
    RangeClampType GetRangeClampValue() const { return rangeClamp; }
    void SetRangeClampValue(RangeClampType c) { rangeClamp = c; }
    void GetInputRange(double& lo, double& hi) const { lo = inLo; hi = inHi; }
    void SetInputRange(double lo, double hi) { inLo = lo; inHi = hi; }
    void GetOutputRange(double& lo, double& hi) const { lo = outLo; hi = outHi; }
    void SetOutputRange(double lo, double hi) { outLo = lo; outHi = hi; }
    bool GetVisible() const { return visible; }
    void SetVisible(bool v) { visible = v; }
    bool GetEnabled() const { return enabled; }
    void SetEnabled(bool e) { enabled = e; }

    // Record of the curve inside a holder's record.
    void Save(VornOutputStream& out) const;
    // False (and the curve unchanged) on damaged or short data.
    bool Load(VornInputStream& in);

    // A curve holds at most this many points; more in a record is damage.
    static constexpr unsigned MaxPoints = 4096;

private:
    double SegmentValue(std::size_t i, double x) const;

    std::vector<std::unique_ptr<CurvePoint>> points;
    ClampType clamp = Clamp;
    RangeClampType rangeClamp = NoChange;
    double inLo = 0.0;
    double inHi = 1.0;
    double outLo = 0.0;
    double outHi = 1.0;
    bool visible = true;
    bool enabled = true;
};
