#pragma once

#include <cmath>

#include "VornUtil/Vec3d.h"

// Where a ray o + t d (d of unit length) crosses a sphere about a centre:
// near <= far, both measured from the point of closest approach so that a
// far eye or a small sphere loses no precision. False when the line misses.
struct SphereHit
{
    double near = 0.0;
    double far = 0.0;

    static bool Cross(const Vec3d& origin, const Vec3d& direction, const Vec3d& centre, double radius,
                      SphereHit& hit)
    {
        const Vec3d o = origin - centre;
        const double along = -(o % direction);
        const Vec3d closest = o + direction * along;
        const double half2 = radius * radius - closest % closest;
        if (!(half2 >= 0.0))
            return false;
        const double half = std::sqrt(half2);
        hit.near = along - half;
        hit.far = along + half;
        return true;
    }

    // The first crossing ahead of the origin (t > 0); false when none.
    static bool Ahead(const Vec3d& origin, const Vec3d& direction, const Vec3d& centre, double radius,
                      double& t)
    {
        SphereHit hit;
        if (!Cross(origin, direction, centre, radius, hit))
            return false;
        t = hit.near > 0.0 ? hit.near : hit.far;
        return t > 0.0;
    }
};
