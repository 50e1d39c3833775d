/*
 * Puts the sea in front of a ray's hit and works out its look. Cover has to run first: it writes
 * the water's distance, normal and seabed into the hit, and Shade reads the normal, seabed and
 * receives flag back from that same hit.
 */
#include "render/WaterSurface.h"

#include <cmath>
#include <limits>

#include "VornCore/POcean.h"
#include "render/OceanSurface.h"
#include "render/SceneLights.h"
#include "render/SphereHit.h"
#include "render/SurfaceHit.h"

WaterSurface::WaterSurface(double r, bool shown, bool rec) : present(shown && r > 0.0), radius(r), receives(rec) {}

void WaterSurface::Cover(const Vec3d& eye, const Vec3d& dir, SurfaceHit& hit) const
{
    const double nearest = hit.kind != SurfaceKind::None ? hit.t : std::numeric_limits<double>::infinity();
    double t = 0.0;
    if (!present || !SphereHit::Ahead(eye, dir, Vec3d(0.0), radius, t) || !(t < nearest))
        return;
    if (hit.kind == SurfaceKind::Terrain || hit.kind == SurfaceKind::Mesh)
    {
        // Water at t = 100 over terrain at 130 gives a seabed of 30, measured along the ray and
        // not straight down.
        hit.seabed = hit.t - t;
        hit.seabedColour = hit.colour;
    }
    hit.kind = SurfaceKind::Ocean;
    hit.t = t;
    const Vec3d p = eye + dir * t;
    const double l = p.Length();
    const Vec3d n = std::isfinite(l) && l > 0.0 ? p / l : Vec3d(0.0, 0.0, 1.0);
    // Seen from below, the normal turns towards the eye, so Shade passes Reflectance a cosine of
    // zero or more.
    hit.normal = n % dir > 0.0 ? -n : n;
    hit.receives = receives;
}

WaterSurface::Look WaterSurface::Shade(const Vec3d& point, const Vec3d& dir, const SurfaceHit& hit,
                                       const SceneLights& lights) const
{
    const Vec3d& normal = hit.normal;
    Look look;
    look.reflectance = OceanSurface::Reflectance(-(dir % normal));
    look.body = OceanSurface::Body(POcean::WaterColour(), hit.seabedColour, hit.seabed) *
                lights.Lighting(point, normal, hit.receives);
    look.mirror = dir - normal * (2.0 * (dir % normal));
    const auto glint = [&](const Vec3d& toLight) { return OceanSurface::Glint(normal, dir, toLight); };
    look.glint = lights.DistantHighlights(point, normal, hit.receives, glint);
    return look;
}
