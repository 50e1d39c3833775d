#pragma once

#include <string>

#include "VornCore/Noise.h"

// Gradient noise in 1 to 4 dimensions over a fixed permutation table, with
// quintic fades; values lie in [-1, 1] and average 0. Built into the core's
// registry.
class GradientNoise : public Noise
{
public:
    static constexpr unsigned ID = 0x60002;

    GradientNoise();
    ~GradientNoise() override;

    unsigned ObjectID() const override;
    std::string TypeName() const override;

    double Value1D(double x, FunContext* ctx) const override;
    double Value2D(const Vec2d& p, FunContext* ctx) const override;
    double Value3D(const Vec3d& p, FunContext* ctx) const override;
    double Value4D(const Vec4d& p, FunContext* ctx) const override;
    double Average() const override;

    void Block1D(const double* x, double* out, int n, FunContext* block) const override;
    void Block2D(const Vec2d* p, double* out, int n, FunContext* block) const override;
    void Block3D(const Vec3d* p, double* out, int n, FunContext* block) const override;
    void Block4D(const Vec4d* p, double* out, int n, FunContext* block) const override;
};
