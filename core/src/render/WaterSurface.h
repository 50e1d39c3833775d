#pragma once

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

class SceneLights;
struct SurfaceHit;

// The planet body's sea: a sphere about the centre that covers what lies
// under it, shaded as its body colour over the seabed, lit, with the distant
// lights' glints; the sky it mirrors is the caller's to trace.
class WaterSurface
{
public:
    // What the water shows at a point, before the mirrored sky.
    struct Look
    {
        Color body;
        Color glint;
        // The share of the mirrored sky, along mirror.
        double reflectance;
        Vec3d mirror;
    };

    // No sea.
    WaterSurface() = default;
    // No sea either unless shown with a radius above zero.
    WaterSurface(double radius, bool shown, bool receives);

    // When the ray from the eye along the unit direction dir meets the water
    // before hit, the water takes hit's place and what it held becomes the
    // seabed.
    void Cover(const Vec3d& eye, const Vec3d& dir, SurfaceHit& hit) const;
    Look Shade(const Vec3d& point, const Vec3d& dir, const SurfaceHit& hit, const SceneLights& lights) const;

private:
    bool present = false;
    double radius = 0.0;
    bool receives = true;
};
