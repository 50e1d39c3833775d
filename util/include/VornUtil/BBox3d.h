#ifndef VORNUTIL_BBOX3D_H
#define VORNUTIL_BBOX3D_H

#include "VornUtil/Matrix.h"
#include "VornUtil/Vec3d.h"

// Axis-aligned 3-D box; empty when min exceeds max on any axis. The default
// constructor leaves the corners unset. Int results are 1 for true, 0 for false.
class BBox3d
{
public:
    Vec3d min, max;

    BBox3d() = default;
    BBox3d(Vec3d minv, Vec3d maxv) : min(minv), max(maxv) {}

    int Empty() const { return (min.x > max.x || min.y > max.y || min.z > max.z) ? 1 : 0; }
    int Inside(const Vec3d& p) const
    {
        return (p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z) ? 1
                                                                                                               : 0;
    }
    int Inside(const BBox3d& o) const { return (Inside(o.min) && Inside(o.max)) ? 1 : 0; }
    // Two independent tests per axis, so an inverted box takes the point as
    // both corners on its first call.
    void Include(Vec3d p)
    {
        for (int i = 0; i < 3; ++i)
        {
            if (p[i] < min[i])
                min[i] = p[i];
            if (p[i] > max[i])
                max[i] = p[i];
        }
    }
    // No emptiness test: disjoint boxes give an inverted box.
    BBox3d Intersection(BBox3d o) const
    {
        BBox3d r;
        for (int i = 0; i < 3; ++i)
        {
            r.min[i] = min[i] > o.min[i] ? min[i] : o.min[i];
            r.max[i] = max[i] < o.max[i] ? max[i] : o.max[i];
        }
        return r;
    }
    // Union.
    BBox3d operator+(const BBox3d& o) const
    {
        BBox3d r;
        for (int i = 0; i < 3; ++i)
        {
            r.min[i] = min[i] < o.min[i] ? min[i] : o.min[i];
            r.max[i] = max[i] > o.max[i] ? max[i] : o.max[i];
        }
        return r;
    }
    double MaxDimension() const
    {
        const double dx = max.x - min.x;
        const double dy = max.y - min.y;
        const double dz = max.z - min.z;
        double d = dx;
        if (dy > d)
            d = dy;
        if (dz > d)
            d = dz;
        return d;
    }
    // Corner i takes x from min when bit 0 of i is set, else from max; y by
    // bit 1, z by bit 2. Corner 0 is the max corner, corner 7 the min corner.
    void GetCorners(Vec3d out[8]) const
    {
        for (int i = 0; i < 8; ++i)
            out[i] = Vec3d((i & 1) ? min.x : max.x, (i & 2) ? min.y : max.y, (i & 4) ? min.z : max.z);
    }
    // The axis-aligned box around the eight corners transformed as points.
    BBox3d operator*(const Matrix& m) const
    {
        Vec3d corners[8];
        GetCorners(corners);
        const Vec3d first = corners[0] * m;
        BBox3d r(first, first);
        for (int i = 1; i < 8; ++i)
        {
            const Vec3d p = corners[i] * m;
            for (int k = 0; k < 3; ++k)
            {
                if (p[k] < r.min[k])
                    r.min[k] = p[k];
                if (p[k] > r.max[k])
                    r.max[k] = p[k];
            }
        }
        return r;
    }
};

#endif
