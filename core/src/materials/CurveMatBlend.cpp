/*
 * Blends two inputs by a share read from the blend function, either for a block of points or for
 * one. Both ways limit the share to 0 to 1 and give an even half when there is no function.
 */
#include "VornCore/MaterialBlends.h"

#include <algorithm>

CurveMatBlend::CurveMatBlend() { SetName(TypeName()); }

CurveMatBlend::~CurveMatBlend() = default;

unsigned CurveMatBlend::ObjectID() const { return ID; }

std::string CurveMatBlend::TypeName() const { return "Curve Blend"; }

ParamObj* CurveMatBlend::GetCurveObject() const { return GetBlendFunction(); }

void CurveMatBlend::SIMDMixAt(double* shares, FunContext* block, int nx, int ny) const
{
    Function* f = GetBlendFunction();
    if (f == nullptr)
    {
        std::fill(shares, shares + nx * ny, 0.5);
        return;
    }
    f->SIMDEval(shares, block, nx, ny);
    // A value of 1.7 becomes 1 and -0.2 becomes 0. The test is written as >= so that NaN, which
    // fails it, also gives 0.
    for (int k = 0; k < nx * ny; ++k)
        shares[k] = shares[k] >= 0.0 ? std::min(shares[k], 1.0) : 0.0;
}

double CurveMatBlend::MixAt(FunContext* ctx) const
{
    // The band function's inputs are 0 and 1 (see Make), so its value is
    // the share of input B.
    Function* f = GetBlendFunction();
    if (f == nullptr)
        return 0.5;
    double t = 0.0;
    // A null context is replaced by the read context, so callers may pass none.
    f->Eval(t, ctx != nullptr ? ctx : ReadContext());
    return t >= 0.0 ? std::min(t, 1.0) : 0.0;
}
