#pragma once

#include <string>

#include "VornCore/ParamObj.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

class FunContext;

// A basis function (object type 16, family 0): a value at a 1- to
// 4-dimensional position, and Average, the position-free value that
// fractal nodes fade towards below one octave. The context may be null.
class Noise : public ParamObj
{
public:
    Noise();
    ~Noise() override;

    OTYPE ObjectType() const override;
    unsigned ObjectTypeFamily() const override;

    virtual double Value1D(double x, FunContext* ctx) const = 0;
    virtual double Value2D(const Vec2d& p, FunContext* ctx) const = 0;
    virtual double Value3D(const Vec3d& p, FunContext* ctx) const = 0;
    virtual double Value4D(const Vec4d& p, FunContext* ctx) const = 0;
    virtual double Average() const;

    // n values at once; block holds n contexts or is null. The base calls
    // the point form per element.
    virtual void Block1D(const double* x, double* out, int n, FunContext* block) const;
    virtual void Block2D(const Vec2d* p, double* out, int n, FunContext* block) const;
    virtual void Block3D(const Vec3d* p, double* out, int n, FunContext* block) const;
    virtual void Block4D(const Vec4d* p, double* out, int n, FunContext* block) const;

    // The noise editor's plot.
    double Evaluate2D(double x, double y) const;
};
