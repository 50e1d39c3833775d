#pragma once

#include "VornUtil/Vec3d.h"

// The full image as the camera sees it.
struct RenderView
{
    // Unit frame.
    Vec3d eye, right, up, direction;
    // Image half-extents per unit distance (the camera's fx / 2, fy / 2).
    double halfWidth, halfHeight;
    // Full image pixels.
    int width, height;
};
