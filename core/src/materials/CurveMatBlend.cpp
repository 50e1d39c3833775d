#include "VornCore/MaterialBlends.h"

#include <algorithm>

#include "VornCore/CurveHolder.h"

CurveMatBlend::CurveMatBlend() : curve(std::make_unique<CurveHolder>(1, "Blend Curve")) { SetName(TypeName()); }

CurveMatBlend::~CurveMatBlend() = default;

unsigned CurveMatBlend::ObjectID() const { return ID; }

std::string CurveMatBlend::TypeName() const { return "Curve Blend"; }

int CurveMatBlend::NumCurves() const { return 1; }

CurveHolder* CurveMatBlend::GetCurve(int i) const { return i == 0 ? curve.get() : nullptr; }

ParamObj* CurveMatBlend::GetCurveObject() const { return const_cast<CurveMatBlend*>(this); }

double CurveMatBlend::MixAt(FunContext* ctx) const
{
    Function* f = GetBlendFunction();
    if (f == nullptr)
        return 0.5;
    double v = 0.0;
    f->Eval(v, ctx != nullptr ? ctx : ReadContext());
    const double t = curve->EvalGrey(v);
    return t >= 0.0 ? std::min(t, 1.0) : 0.0;
}
