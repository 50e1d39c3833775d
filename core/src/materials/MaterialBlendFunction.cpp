/*
 * Combines two material colours by the rule that a type code selects, one class serving several
 * codes. Only the procedural kind carries a parameter, the share of the second colour.
 * SimpleMatBlend calls Combine when its MixAt gives a negative share, meaning that the blend
 * function decides the mix.
 */
#include "VornCore/MaterialBlends.h"

#include <algorithm>

#include "VornCore/Param.h"

// SimpleMatBlend::Make turns down any code not listed here, so a new kind needs an entry before it
// can be made.
bool MaterialBlendType::IsKnown(unsigned type)
{
    switch (type)
    {
    case Average:
    case Add:
    case Subtract:
    case Multiply:
    case Min:
    case Max:
    case Procedural:
    case Altitude:
    case Slope:
        return true;
    default:
        return false;
    }
}

MaterialBlendFunction::MaterialBlendFunction(unsigned t) : type(t)
{
    // The other kinds get no parameter here, which is why readers of parameter 0 test for null and
    // fall back to 0.5.
    if (type == MaterialBlendType::Procedural)
    {
        SetNumParams(1);
        auto* mix = new SParam<double>(this, 0.5, 0.0, 1.0);
        mix->SetName("Blend");
        SetParam(0, mix);
    }
    SetName(TypeName());
}

MaterialBlendFunction::~MaterialBlendFunction() = default;

// The type code doubles as the object ID, which SimpleMatBlend::BlendType reports.
unsigned MaterialBlendFunction::ObjectID() const { return type; }

std::string MaterialBlendFunction::TypeName() const
{
    switch (type)
    {
    case MaterialBlendType::Average:
        return "Average";
    case MaterialBlendType::Add:
        return "Add";
    case MaterialBlendType::Subtract:
        return "Subtract";
    case MaterialBlendType::Multiply:
        return "Multiply";
    case MaterialBlendType::Min:
        return "Minimum";
    case MaterialBlendType::Max:
        return "Maximum";
    default:
        return "Blend";
    }
}

std::string MaterialBlendFunction::Category() const { return "Material Blend"; }

void MaterialBlendFunction::Eval(double& result, FunContext* ctx)
{
    const Param* p = GetParam(0);
    // Passes the value on unclamped; Combine does its own limiting.
    result = p != nullptr ? p->GetDouble(ctx) : 0.5;
}

Color MaterialBlendFunction::Combine(const Color& a, const Color& b, FunContext* ctx) const
{
    switch (type)
    {
    case MaterialBlendType::Average:
        return Color((a.r + b.r) * 0.5, (a.g + b.g) * 0.5, (a.b + b.b) * 0.5);
    case MaterialBlendType::Add:
        // Sums are not capped: 0.7 + 0.6 gives 1.3.
        return Color(a.r + b.r, a.g + b.g, a.b + b.b);
    case MaterialBlendType::Subtract:
        // Order matters, since b is taken from a; 0.3 - 0.5 stops at 0.
        return Color(std::max(0.0, a.r - b.r), std::max(0.0, a.g - b.g), std::max(0.0, a.b - b.b));
    case MaterialBlendType::Multiply:
        return Color(a.r * b.r, a.g * b.g, a.b * b.b);
    case MaterialBlendType::Min:
        return Color(std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b));
    case MaterialBlendType::Max:
        return Color(std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b));
    default:
    {
        const Param* p = GetParam(0);
        double t = p != nullptr ? p->GetDouble(ctx) : 0.5;
        // NaN fails the comparison and becomes 0, which gives colour a.
        t = t >= 0.0 ? std::min(t, 1.0) : 0.0;
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
    }
    }
}
