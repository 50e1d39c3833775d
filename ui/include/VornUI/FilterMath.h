#pragma once

#include <cmath>

// Real coordinates to pixels for the filters and the drawing on them.
// Coordinates that cannot be a pixel (NaN, beyond +-2^30) become a value
// every bounds test rejects, so no real-to-int conversion can overflow.
namespace FilterMath
{
constexpr int Outside = -(1 << 30);
constexpr double Limit = 1073741824.0;

inline int Truncate(double v)
{
    if (!(v > -Limit && v < Limit))
        return Outside;
    return static_cast<int>(v);
}

inline int Round(double v)
{
    return Truncate(std::floor(v + 0.5));
}

}  // namespace FilterMath
