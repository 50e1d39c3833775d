#pragma once

#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/Vec3d.h"

// Sphere primitives for the render: the unit sphere through each placement
// matrix (an ellipsoid when scaled unevenly), met in object space in double
// precision.
class PrimitiveSpheres
{
public:
    struct Sphere
    {
        Matrix transform, inverse;
        Color colour;
        bool casts = true, receives = true;
    };
    struct Hit
    {
        double t;
        int sphere;
        Vec3d normal;   // world, unit, against the ray
    };

    void Add(const Sphere& sphere) { spheres.push_back(sphere); }
    const Sphere& At(int i) const { return spheres[static_cast<std::size_t>(i)]; }
    // The nearest sphere met at 0 < t < maxT; false when none.
    bool Nearest(const Vec3d& origin, const Vec3d& dir, double maxT, Hit& hit) const;
    // Whether a sphere that casts shadows lies on the ray before maxT.
    bool Occluded(const Vec3d& origin, const Vec3d& dir, double maxT) const;

private:
    static bool Enter(const Sphere& s, const Vec3d& origin, const Vec3d& dir, double& t);
    std::vector<Sphere> spheres;
};
