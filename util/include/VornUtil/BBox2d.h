#ifndef VORNUTIL_BBOX2D_H
#define VORNUTIL_BBOX2D_H

#include "VornUtil/Vec2d.h"

// Axis-aligned 2-D box; empty when min exceeds max on any axis. The default
// constructor leaves the corners unset. Int results are 1 for true, 0 for false.
class BBox2d
{
public:
    Vec2d min, max;

    BBox2d() = default;
    BBox2d(Vec2d minv, Vec2d maxv) : min(minv), max(maxv) {}

    int Empty() const { return (min.x > max.x || min.y > max.y) ? 1 : 0; }
    int Inside(Vec2d p) const
    {
        return (p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y) ? 1 : 0;
    }
    int FudgeInside(Vec2d p, double fudge) const
    {
        return (p.x >= min.x - fudge && p.x <= max.x + fudge && p.y >= min.y - fudge && p.y <= max.y + fudge) ? 1 : 0;
    }
    // Two independent tests per axis, so an inverted box takes the point as
    // both corners on its first call.
    void Include(Vec2d p)
    {
        if (p.x < min.x)
            min.x = p.x;
        if (p.x > max.x)
            max.x = p.x;
        if (p.y < min.y)
            min.y = p.y;
        if (p.y > max.y)
            max.y = p.y;
    }
    // No emptiness test: disjoint boxes give an inverted box.
    BBox2d Intersection(BBox2d o) const
    {
        return BBox2d(Vec2d(min.x > o.min.x ? min.x : o.min.x, min.y > o.min.y ? min.y : o.min.y),
                      Vec2d(max.x < o.max.x ? max.x : o.max.x, max.y < o.max.y ? max.y : o.max.y));
    }
    double MaxDimension() const
    {
        const double dx = max.x - min.x;
        const double dy = max.y - min.y;
        return dy >= dx ? dy : dx;
    }
};

#endif
