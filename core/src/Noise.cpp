/*
 * Gives a noise its default behaviour. Block evaluation falls back on one single-point call per
 * position, so a noise without block kernels of its own still answers blocks.
 */
#include "VornCore/Noise.h"

#include "VornCore/FunContext.h"

Noise::Noise() = default;

Noise::~Noise() = default;

OTYPE Noise::ObjectType() const { return OT_BASIS; }

unsigned Noise::ObjectTypeFamily() const { return OTF_NONE; }

double Noise::Average() const { return 0.0; }

void Noise::Block1D(const double* x, double* out, int n, FunContext* block) const
{
    // block may be null; otherwise it must hold n contexts, one per point. Null is passed on as
    // null, not offset by i.
    for (int i = 0; i < n; ++i)
        out[i] = Value1D(x[i], block ? &block[i] : nullptr);
}

void Noise::Block2D(const Vec2d* p, double* out, int n, FunContext* block) const
{
    for (int i = 0; i < n; ++i)
        out[i] = Value2D(p[i], block ? &block[i] : nullptr);
}

void Noise::Block3D(const Vec3d* p, double* out, int n, FunContext* block) const
{
    for (int i = 0; i < n; ++i)
        out[i] = Value3D(p[i], block ? &block[i] : nullptr);
}

void Noise::Block4D(const Vec4d* p, double* out, int n, FunContext* block) const
{
    for (int i = 0; i < n; ++i)
        out[i] = Value4D(p[i], block ? &block[i] : nullptr);
}

// No context is given here, so Value2D has to work without one.
double Noise::Evaluate2D(double x, double y) const { return Value2D(Vec2d(x, y), nullptr); }
