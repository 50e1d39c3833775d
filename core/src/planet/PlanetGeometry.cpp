/*
 * Supplies the vector maths behind planet geometries: the local vertical, an orthonormal frame on
 * it, and the two-way mapping between longitude and latitude and a direction. Ground normals and
 * frames rest on UpAt, so its fallback for a degenerate point carries through to them. The
 * settable geometry answers from a field function when one is set, else from a constant.
 */
#include "VornCore/PlanetGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Below this squared horizontal length the pole stands in for nothing useful.
constexpr double NearPole2 = 1e-18;
} // namespace

PlanetGeometry::~PlanetGeometry() = default;

Vec3d PlanetGeometry::GroundNormal(const Vec3d& p, double) const { return UpAt(p); }

Matrix PlanetGeometry::Space(const Vec3d& p) const { return LocalFrame(p); }

Vec3d PlanetGeometry::UpAt(const Vec3d& p)
{
    const double length = p.Length();
    // The negated test also catches NaN; such points and the centre get +z as up.
    if (!(length > 0.0) || !std::isfinite(length))
        return Vec3d(0.0, 0.0, 1.0);
    return p / length;
}

Matrix PlanetGeometry::LocalFrame(const Vec3d& p)
{
    const Vec3d up = UpAt(p);
    Vec3d right = Vec3d(0.0, 0.0, 1.0) ^ up;
    // The cross product vanishes at the poles. The y axis then takes over, its sign following the
    // hemisphere, so right is +x at both.
    if (right.Length2() < NearPole2)
        right = Vec3d(0.0, up.z >= 0.0 ? 1.0 : -1.0, 0.0) ^ up;
    right = right / right.Length();
    const Vec3d direction = up ^ right;

    Matrix m;
    m.SetIdentity();
    const Vec3d rows[3] = {right, direction, up};
    for (int r = 0; r < 3; ++r)
    {
        m.m[r][0] = rows[r].x;
        m.m[r][1] = rows[r].y;
        m.m[r][2] = rows[r].z;
    }
    return m;
}

Vec3d PlanetGeometry::GroundDirection(double longitude, double latitude)
{
    const double c = std::cos(latitude);
    // Longitude turns towards -y: a quarter turn on the equator gives (0, -1, 0), which LongLat
    // undoes by negating y.
    return Vec3d(c * std::cos(longitude), -c * std::sin(longitude), std::sin(latitude));
}

void PlanetGeometry::LongLat(const Vec3d& p, double& longitude, double& latitude)
{
    const double length = p.Length();
    longitude = length > 0.0 ? std::atan2(-p.y, p.x) : 0.0;
    latitude = length > 0.0 ? std::asin(std::clamp(p.z / length, -1.0, 1.0)) : 0.0;
}

SettablePlanetGeometry::SettablePlanetGeometry(double r) : radius(r) {}

double SettablePlanetGeometry::Height(const Vec3d& p, double footprint) const
{
    return heightField ? heightField(p, footprint) : radius + groundHeight;
}

double SettablePlanetGeometry::Slope(const Vec3d& p, double footprint) const
{
    return slopeField ? slopeField(p, footprint) : slope;
}

void SettablePlanetGeometry::SetGroundHeight(double h)
{
    groundHeight = h;
    // The field takes precedence in Height, so it must go for the constant to count.
    heightField = nullptr;
}

void SettablePlanetGeometry::SetSlope(double s)
{
    slope = s;
    slopeField = nullptr;
}
