#pragma once

#include "ValueOps.h"
#include "VornUtil/Vec3d.h"

// v with each component divided by its length, measured so that tiny and
// huge vectors keep their direction. A vector without length has no
// direction: it gives (0, 0, 0) rather than not-a-numbers.
inline Vec3d UnitOrZero(const Vec3d& v)
{
    const MeasuredLength length = MeasureLength(v);
    if (!(length.root > 0.0))
        return Vec3d(0.0, 0.0, 0.0);
    return Vec3d(v.x / length.divisor / length.root, v.y / length.divisor / length.root,
                 v.z / length.divisor / length.root);
}
