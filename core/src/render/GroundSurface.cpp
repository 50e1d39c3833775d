/*
 * Colours a ground hit by the land material, lit by the lights that reach the point, or, without a
 * material, by the hit's own colour times the lighting there.
 */
#include "render/GroundSurface.h"

#include "render/SceneLights.h"
#include "render/SurfaceHit.h"

GroundSurface::GroundSurface(Material* land, const FunContext& base, double planetRadius, double pixelAngle)
    : shader(land, base, planetRadius, pixelAngle)
{
}

Color GroundSurface::Shade(const Vec3d& point, const Vec3d& dir, const SurfaceHit& hit,
                           const SceneLights& lights) const
{
    if (!shader.Active())
        return hit.colour * lights.Lighting(point, hit.normal, hit.receives);
    // The thread's own list, so nothing is allocated per point.
    std::vector<GroundShader::Reach>& reaching = shader.Lights();
    lights.Reaching(point, hit.normal, hit.receives, reaching);
    // The list belongs to this thread's workspace, so it must be filled and used on the same
    // thread.
    return shader.Shade(point, hit.normal, dir, hit.t, lights.Ambient(), reaching);
}
