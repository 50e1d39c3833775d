#pragma once

#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

// Moves fractal positions on to their next octave: every component times the
// lacunarity, then, with rotate set and two or more components, a turn by one
// radian in the (x, y), (y, z) and (z, w) planes in turn, each using the
// values already turned. Runs on the kernels of SimdDispatch::Active(); every
// path and every n give the same bits.
class OctaveStep
{
public:
    static void Step(double* x, int n, double lacunarity);
    static void Step(Vec2d* x, int n, double lacunarity, bool rotate);
    static void Step(Vec3d* x, int n, double lacunarity, bool rotate);
    static void Step(Vec4d* x, int n, double lacunarity, bool rotate);
};
