/*
 * Intersects rays with unit spheres by carrying each ray into object space. Nearest narrows its
 * limit with each closer hit and builds a normal only for the winner, while Occluded stops at the
 * first casting sphere it meets. Both rely on Enter for a distance ahead of the origin.
 */
#include "render/PrimitiveSpheres.h"

#include <cmath>

bool PrimitiveSpheres::Enter(const Sphere& s, const Vec3d& origin, const Vec3d& dir, double& t)
{
    // An affine map keeps the ray parameter, so t found in object space is
    // the world distance along the unit direction.
    const Vec3d o = origin * s.inverse;
    const Vec3d d = dir.DirectionApply(s.inverse);
    const double a = d % d;
    if (!(a > 0.0) || !std::isfinite(a))
        return false;
    const double along = -(o % d) / a;
    const Vec3d closest = o + d * along;
    // Measuring from the closest point avoids subtracting two huge squares when the origin is far
    // off. From (0, 0, 3) along (0, 0, -1), along is 3, half is 1 and t is 2.
    const double half2 = (1.0 - closest % closest) / a;
    if (!(half2 >= 0.0))
        return false;
    const double half = std::sqrt(half2);
    // From inside the sphere the near root lies behind the origin, so the far one is taken.
    t = along - half > 0.0 ? along - half : along + half;
    return t > 0.0;
}

bool PrimitiveSpheres::Nearest(const Vec3d& origin, const Vec3d& dir, double maxT, Hit& hit) const
{
    int found = -1;
    for (std::size_t i = 0; i < spheres.size(); ++i)
    {
        double t = 0.0;
        if (Enter(spheres[i], origin, dir, t) && t < maxT)
        {
            maxT = t;
            found = static_cast<int>(i);
        }
    }
    if (found < 0)
        return false;
    const Sphere& s = spheres[static_cast<std::size_t>(found)];
    const Vec3d local = (origin + dir * maxT) * s.inverse;
    // Normals go through the inverse transpose.
    const auto& m = s.inverse.m;
    Vec3d n(local % Vec3d(m[0][0], m[0][1], m[0][2]), local % Vec3d(m[1][0], m[1][1], m[1][2]),
            local % Vec3d(m[2][0], m[2][1], m[2][2]));
    const double length = n.Length();
    n = length > 0.0 && std::isfinite(length) ? n / length : -dir;
    hit = {maxT, found, n % dir > 0.0 ? -n : n};
    return true;
}

bool PrimitiveSpheres::Occluded(const Vec3d& origin, const Vec3d& dir, double maxT) const
{
    for (const Sphere& s : spheres)
    {
        double t = 0.0;
        if (s.casts && Enter(s, origin, dir, t) && t < maxT)
            return true;
    }
    return false;
}
