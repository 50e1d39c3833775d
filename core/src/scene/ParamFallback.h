#pragma once

#include <cmath>

#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornUtil/Color.h"

// A parameter's value at a context, or the fallback where the object has no
// such parameter or the value is not finite: the ray renderer and the 3-D
// view read the look of the surroundings the same way.
inline double DoubleParam(const ParamObj& object, int index, double fallback, FunContext* ctx)
{
    const Param* p = object.GetParam(index);
    const double v = p != nullptr ? p->GetDouble(ctx) : fallback;
    return std::isfinite(v) ? v : fallback;
}

inline Color ColourParam(const ParamObj& object, int index, const Color& fallback, FunContext* ctx)
{
    const Param* p = object.GetParam(index);
    const Color c = p != nullptr ? p->GetColor(ctx) : fallback;
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) ? c : fallback;
}
