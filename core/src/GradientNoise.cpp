/*
 * Evaluates gradient noise in one to four dimensions. Single points go through the inline kernels
 * with one double per lane, while blocks go through the table of the active instruction set. Both
 * are built from the same formulas, so a point has the same value whichever way it is asked for.
 */
#include "VornCore/GradientNoise.h"

#include "KernelTable.h"
#include "NoiseKernels.h"

GradientNoise::GradientNoise() { SetName(TypeName()); }

GradientNoise::~GradientNoise() = default;

unsigned GradientNoise::ObjectID() const { return ID; }

std::string GradientNoise::TypeName() const { return "Gradient Noise"; }

double GradientNoise::Value1D(double x, FunContext*) const { return Noise1(x); }

double GradientNoise::Value2D(const Vec2d& q, FunContext*) const { return Noise2(q.x, q.y); }

double GradientNoise::Value3D(const Vec3d& q, FunContext*) const { return Noise3(q.x, q.y, q.z); }

double GradientNoise::Value4D(const Vec4d& q, FunContext*) const { return Noise4(q.x, q.y, q.z, q.w); }

double GradientNoise::Average() const { return 0.0; }

// The noise depends on position alone, so the context is ignored and a whole block costs one
// indirect call.
void GradientNoise::Block1D(const double* x, double* out, int n, FunContext*) const
{
    ActiveKernels().block1(x, out, n);
}

void GradientNoise::Block2D(const Vec2d* q, double* out, int n, FunContext*) const
{
    ActiveKernels().block2(q, out, n);
}

void GradientNoise::Block3D(const Vec3d* q, double* out, int n, FunContext*) const
{
    ActiveKernels().block3(q, out, n);
}

void GradientNoise::Block4D(const Vec4d* q, double* out, int n, FunContext*) const
{
    ActiveKernels().block4(q, out, n);
}
