#pragma once

#include <cmath>
#include <string>

#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornUtil/Color.h"

// Small helpers shared by the texture functions.
namespace TextureParams
{
template <class T>
Param* Add(ParamObj& owner, int index, const std::string& name, const T& value)
{
    auto* p = new SParam<T>(&owner, value);
    p->SetName(name);
    owner.SetParam(index, p);
    return p;
}

inline double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

inline double Clamp01(double v) { return std::isfinite(v) ? (v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v)) : 0.0; }

inline double Luminance(const Color& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// 0 below lo, 1 above hi, a smooth step between (a step at lo when hi <= lo).
inline double SmoothStep(double lo, double hi, double x)
{
    if (!(hi > lo))
        return x >= lo ? 1.0 : 0.0;
    const double t = Clamp01((x - lo) / (hi - lo));
    return t * t * (3.0 - 2.0 * t);
}
} // namespace TextureParams
