#pragma once

#include <algorithm>
#include <cmath>

#include "VornUtil/Matrix.h"
#include "VornUtil/Vec3d.h"

// Small vector helpers of camera navigation that never let a zero or
// non-finite vector turn into NaN.
namespace NavMath
{
inline bool Finite(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// v / |v|; false, out unchanged, for a zero or non-finite v.
inline bool Unit(const Vec3d& v, Vec3d& out)
{
    const double l = v.Length();
    if (!Finite(v) || !(l > 1e-300) || !std::isfinite(l))
        return false;
    out = v / l;
    return true;
}

// v / |v|, or v itself when it has no direction.
inline Vec3d Normalised(const Vec3d& v)
{
    Vec3d out = v;
    Unit(v, out);
    return out;
}

// acos that answers 0 or pi for rounding just beyond +-1.
inline double SafeAcos(double c) { return std::acos(std::clamp(c, -1.0, 1.0)); }

// The rotation by angle about axis (right-hand rule, row vectors); the
// identity for an axis without direction or a non-finite angle.
inline Matrix Rotation(double angle, const Vec3d& axis)
{
    Matrix m;
    Vec3d n;
    if (!std::isfinite(angle) || !Unit(axis, n))
    {
        m.SetIdentity();
        return m;
    }
    m.SetAxisAngle(angle, n);
    return m;
}
} // namespace NavMath
