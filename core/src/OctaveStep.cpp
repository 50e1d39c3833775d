/*
 * Passes each octave step to the active kernel table, where step[0] takes plain doubles and
 * step[1] to step[3] take vectors of two to four. Vectors go in as the address of their first
 * component, relying on the size check below.
 */
#include "VornCore/OctaveStep.h"

#include "KernelTable.h"

// The vector types are runs of doubles with nothing between them.
static_assert(sizeof(Vec2d) == 2 * sizeof(double) && sizeof(Vec3d) == 3 * sizeof(double) &&
              sizeof(Vec4d) == 4 * sizeof(double));

// Single values have no second axis to turn towards, so rotate is fixed at false.
void OctaveStep::Step(double* x, int n, double lacunarity) { ActiveKernels().step[0](x, n, lacunarity, false); }

void OctaveStep::Step(Vec2d* x, int n, double lacunarity, bool rotate)
{
    ActiveKernels().step[1](&x->x, n, lacunarity, rotate);
}

void OctaveStep::Step(Vec3d* x, int n, double lacunarity, bool rotate)
{
    ActiveKernels().step[2](&x->x, n, lacunarity, rotate);
}

void OctaveStep::Step(Vec4d* x, int n, double lacunarity, bool rotate)
{
    ActiveKernels().step[3](&x->x, n, lacunarity, rotate);
}
