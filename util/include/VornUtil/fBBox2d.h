/*
 * Keeps a box as its two corners, grows it point by point with Include and treats it as empty once
 * min exceeds max on either axis; edges count as inside.
 */
#ifndef VORNUTIL_FBBOX2D_H
#define VORNUTIL_FBBOX2D_H

#include "VornUtil/Vec2d.h"
#include "VornUtil/fVec2d.h"

// Axis-aligned 2-D box of floats; see BBox2d.
class fBBox2d
{
public:
    fVec2d min, max;

    fBBox2d() = default;
    fBBox2d(fVec2d minv, fVec2d maxv) : min(minv), max(maxv) {}

    int Empty() const { return (min.x > max.x || min.y > max.y) ? 1 : 0; }
    int Inside(fVec2d p) const
    {
        return (p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y) ? 1 : 0;
    }
    int FudgeInside(fVec2d p, float fudge) const
    {
        return (p.x >= min.x - fudge && p.x <= max.x + fudge && p.y >= min.y - fudge && p.y <= max.y + fudge) ? 1 : 0;
    }
    void Include(fVec2d p)
    {
        // Both sides are tested separately, not with else, because the first point put into an
        // inverted box must set min and max alike.
        if (p.x < min.x)
            min.x = p.x;
        if (p.x > max.x)
            max.x = p.x;
        if (p.y < min.y)
            min.y = p.y;
        if (p.y > max.y)
            max.y = p.y;
    }
    void Include(Vec2d p) { Include(fVec2d(p)); }
    fBBox2d Intersection(fBBox2d o) const
    {
        // Takes the larger min and the smaller max. Disjoint boxes come out inverted, which Empty
        // reports: 0 to 1 with 2 to 3 gives min 2, max 1.
        return fBBox2d(fVec2d(min.x > o.min.x ? min.x : o.min.x, min.y > o.min.y ? min.y : o.min.y),
                       fVec2d(max.x < o.max.x ? max.x : o.max.x, max.y < o.max.y ? max.y : o.max.y));
    }
    float MaxDimension() const
    {
        const float dx = max.x - min.x;
        const float dy = max.y - min.y;
        return dy >= dx ? dy : dx;
    }
};

#endif
