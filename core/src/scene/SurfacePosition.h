#pragma once

#include "VornCore/Function.h"

// A leaf node answering the position of the point being evaluated; the
// default terrain's fractal reads its "Position" through it.
class SurfacePosition : public Function
{
public:
    static constexpr unsigned ID = 0x5000e;

    SurfacePosition();
    ~SurfacePosition() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::string Category() const override;

    using Function::Eval;
    using Function::SIMDEval;
    void Eval(Vec3d& result, FunContext* ctx) override;
    void Eval(Vec4d& result, FunContext* ctx) override;
    void Eval(double& result, FunContext* ctx) override;
    void SIMDEval(Vec3d* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(Vec4d* results, FunContext* block, int nx, int ny) override;
};
