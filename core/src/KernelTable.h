#pragma once

#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

// The hot kernels built for one instruction set: gradient noise in blocks
// and the fractal octave step (step[D - 1] for positions of D doubles).
struct KernelTable
{
    void (*block1)(const double* x, double* out, int n);
    void (*block2)(const Vec2d* p, double* out, int n);
    void (*block3)(const Vec3d* p, double* out, int n);
    void (*block4)(const Vec4d* p, double* out, int n);
    void (*step[4])(double* positions, int n, double lacunarity, bool rotate);
};

const KernelTable& BaselineKernels();
const KernelTable& Avx2Kernels();
const KernelTable& Avx512Kernels();
// The kernels of SimdDispatch::Active().
const KernelTable& ActiveKernels();
