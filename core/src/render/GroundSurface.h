#pragma once

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"
#include "render/GroundShader.h"

class FunContext;
class Material;
class SceneLights;
struct SurfaceHit;

// The terrain's look: its material's own shading with the lights that reach
// it, or without a material the tessellation's colours, lit.
class GroundSurface
{
public:
    // land may be null.
    GroundSurface(Material* land, const FunContext& base, double planetRadius, double pixelAngle);

    // The terrain hit from the eye along the unit direction dir, at point.
    Color Shade(const Vec3d& point, const Vec3d& dir, const SurfaceHit& hit, const SceneLights& lights) const;

private:
    GroundShader shader;
};
