#pragma once

#include "VornUtil/Vec3d.h"

// v with each component divided by its length. A vector without length has
// no direction: it gives (0, 0, 0) rather than not-a-numbers.
inline Vec3d UnitOrZero(const Vec3d& v)
{
    const double length = v.Length();
    if (!(length > 0.0))
        return Vec3d(0.0, 0.0, 0.0);
    return Vec3d(v.x / length, v.y / length, v.z / length);
}
