/*
 * Gives the value type tests readable failure output and closeness checks. GoogleTest calls the
 * PrintTo overloads when an expectation fails or a value is turned into text, and the Near
 * overloads return an AssertionResult that names the first component or element outside the
 * tolerance. The overloads for Vec3d, Quaternion and Matrix spare the caller the component count.
 */
#ifndef VORNUTIL_TESTS_VALUETESTSUPPORT_H
#define VORNUTIL_TESTS_VALUETESTSUPPORT_H

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "VornUtil/ValueTypes.h"

// Readable failure messages for the value types (found by argument lookup).
inline void PrintTo(const Vec2d& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const fVec2d& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vec3d& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const fVec3d& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vec4d& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) { *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }
inline void PrintTo(const fColor& c, std::ostream* os) { *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }
inline void PrintTo(const ColorA& c, std::ostream* os)
{
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The casts make the channels print as numbers; a char-sized value would go to the stream as a
// character.
inline void PrintTo(const Color24bit& c, std::ostream* os)
{
    *os << "rgb24(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
inline void PrintTo(const Matrix& m, std::ostream* os)
{
    for (const auto& row : m.m)
        *os << "[" << row[0] << " " << row[1] << " " << row[2] << " " << row[3] << "]";
}

// Component-wise closeness for any type with operator[] over n components.
template <typename V>
::testing::AssertionResult Near(const V& got, const V& want, int n, double tolerance = 1e-12)
{
    for (int i = 0; i < n; ++i)
    {
        const double g = got[i];
        const double w = want[i];
        // Written as a negated <= so that NaN fails: a comparison with NaN is false, so a plain >
        // would let it pass. Two equal infinities fail too, since their difference is NaN.
        if (!(std::abs(g - w) <= tolerance))
            return ::testing::AssertionFailure()
                   << "component " << i << " is " << g << ", expected " << w << " (tolerance " << tolerance << ")";
    }
    return ::testing::AssertionSuccess();
}

// The call with four arguments can only match the template, so this overload does not call itself.
inline ::testing::AssertionResult Near(const Vec3d& got, const Vec3d& want, double tolerance = 1e-12)
{
    return Near(got, want, 3, tolerance);
}

inline ::testing::AssertionResult Near(const Quaternion& got, const Quaternion& want, double tolerance = 1e-12)
{
    return Near(got, want, 4, tolerance);
}

inline ::testing::AssertionResult Near(const Matrix& got, const Matrix& want, double tolerance = 1e-12)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(std::abs(got.m[r][c] - want.m[r][c]) <= tolerance))
                return ::testing::AssertionFailure() << "element [" << r << "][" << c << "] is " << got.m[r][c]
                                                     << ", expected " << want.m[r][c];
    return ::testing::AssertionSuccess();
}

// SetIdentity supplies the zeros off the diagonal; the four entries on it are then replaced.
inline Matrix Diagonal(double a, double b, double c, double d)
{
    Matrix m;
    m.SetIdentity();
    m.m[0][0] = a;
    m.m[1][1] = b;
    m.m[2][2] = c;
    m.m[3][3] = d;
    return m;
}

#endif
