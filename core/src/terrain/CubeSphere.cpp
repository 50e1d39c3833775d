#include "CubeSphere.h"

#include <cmath>

Vec3d CubeFaceDirection(int face, double u, double v)
{
    return CubeFaceDirectionOfWarped(face, CubeFaceWarp(u), CubeFaceWarp(v));
}

double CubeFaceWarp(double coordinate)
{
    constexpr double quarterPi = 0.78539816339744831;
    return std::tan(coordinate * quarterPi);
}

Vec3d CubeFaceDirectionOfWarped(int face, double a, double b)
{
    Vec3d p;
    // Each face's (u, v, outward) frame is right-handed, so faces seen from
    // outside wind the same way.
    switch (face)
    {
    case 0: p = Vec3d(1.0, a, b); break;
    case 1: p = Vec3d(-1.0, -a, b); break;
    case 2: p = Vec3d(-a, 1.0, b); break;
    case 3: p = Vec3d(a, -1.0, b); break;
    case 4: p = Vec3d(-b, a, 1.0); break;
    default: p = Vec3d(b, a, -1.0); break;
    }
    return p / p.Length();
}
