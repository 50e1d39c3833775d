/*
 * Works out ground height, normal and slope from the body's height field, and takes the sea level
 * from the core's ocean, or 0 without one. Ground heights count from the planet's centre, and
 * Slope builds on GroundNormal, which samples the ground around the point.
 */
#include "PlanetBodyGeometry.h"

#include <algorithm>
#include <cmath>

#include "VornCore/Core.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"

PlanetBodyGeometry::PlanetBodyGeometry(const Core& c, const PlanetBody& b) : core(c), body(b) {}

double PlanetBodyGeometry::Radius() const { return body.Radius(); }

double PlanetBodyGeometry::SeaLevel() const
{
    const POcean* ocean = core.OceanObject();
    return ocean != nullptr ? ocean->SeaLevel() : 0.0;
}

double PlanetBodyGeometry::Height(const Vec3d& p, double footprint) const
{
    return body.Radius() + body.GroundHeight(p, footprint);
}

Vec3d PlanetBodyGeometry::GroundNormal(const Vec3d& p, double footprint) const
{
    const Matrix frame = LocalFrame(p);
    const Vec3d up = frame.Up();
    const Vec3d ground = up * body.Radius();
    // Differences over a step no finer than the footprint.
    const double step = std::max(footprint, 1.0);
    auto at = [&](const Vec3d& offset) {
        const Vec3d q = ground + offset;
        return UpAt(q) * (body.Radius() + body.GroundHeight(q, footprint));
    };
    // Central differences: a footprint of 0 gives a step of 1, so the two samples on each axis
    // start 2 apart.
    const Vec3d du = at(frame.Right() * step) - at(frame.Right() * -step);
    const Vec3d dv = at(frame.Direction() * step) - at(frame.Direction() * -step);
    Vec3d n = du ^ dv;
    const double l = n.Length();
    // Degenerate samples fall back to the upward direction, which makes the slope about 0.
    return l > 0.0 && std::isfinite(l) ? n / l : up;
}

double PlanetBodyGeometry::Slope(const Vec3d& p, double footprint) const
{
    const double c = GroundNormal(p, footprint) % UpAt(p);
    // Rounding can push the product just above 1, where acos would give NaN; the angle is in
    // radians.
    return std::acos(std::clamp(c, -1.0, 1.0));
}
