#pragma once

#include "VornCore/PlanetGeometry.h"
#include "VornUtil/Vec3d.h"

#include <cmath>

// x reduced into one turn; a negative whole number gives 1, not 0.
inline double WrapUnit(double x)
{
    const double rest = std::fmod(x, 1.0);
    return x >= 0.0 ? rest : 1.0 - std::fabs(rest);
}

// The unit direction of map point (u, v): u = -1 ... 1 runs once around the
// planet, v = -1 (south pole) ... 1 (north pole). The globe draws map
// longitude u where its marker stands at longitude -u, so the map under the
// marker is the ground Camera::MoveToLongLat goes to.
inline Vec3d GlobeDirection(double u, double v)
{
    const double pi = 3.14159265358979323846;
    return PlanetGeometry::GroundDirection(-u * pi, v * pi / 2.0);
}
