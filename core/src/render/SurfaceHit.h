#pragma once

#include <limits>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

enum class SurfaceKind { None, Terrain, Ocean, Sphere, Mesh, Moon };

// The nearest surface along a ray from the eye.
struct SurfaceHit
{
    SurfaceKind kind = SurfaceKind::None;
    double t = 0.0;
    Vec3d normal{0.0};
    Color colour{0.0};
    bool receives = false;
    // Under water: how far the ray runs on to the ground, and its colour.
    double seabed = std::numeric_limits<double>::infinity();
    Color seabedColour{0.0};
};
