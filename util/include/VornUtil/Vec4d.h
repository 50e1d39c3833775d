/*
 * Arithmetic on four doubles in which w is treated exactly like x, y and z: it takes part in each
 * operator, in the dot product and in the length. Nothing here divides by w or reads it as a
 * homogeneous coordinate. Normalize scales the object in place by Length, the root of Length2; the
 * operators without = leave their operands alone.
 */
#ifndef VORNUTIL_VEC4D_H
#define VORNUTIL_VEC4D_H

#include <cmath>

// Four-component double vector. The default constructor leaves the fields unset.
class Vec4d
{
public:
    double x, y, z, w;

    Vec4d() = default;
    Vec4d(double xv, double yv, double zv, double wv) : x(xv), y(yv), z(zv), w(wv) {}
    // Fills w as well, so a number used where a Vec4d is expected becomes (v, v, v, v).
    Vec4d(double v) : x(v), y(v), z(v), w(v) {}

    double& operator[](int i) { return (&x)[i]; }
    double operator[](int i) const { return (&x)[i]; }

    Vec4d operator+(const Vec4d& b) const { return Vec4d(x + b.x, y + b.y, z + b.z, w + b.w); }
    Vec4d operator-(const Vec4d& b) const { return Vec4d(x - b.x, y - b.y, z - b.z, w - b.w); }
    Vec4d operator*(const Vec4d& b) const { return Vec4d(x * b.x, y * b.y, z * b.z, w * b.w); }
    Vec4d operator/(const Vec4d& b) const { return Vec4d(x / b.x, y / b.y, z / b.z, w / b.w); }
    Vec4d operator+(double s) const { return Vec4d(x + s, y + s, z + s, w + s); }
    Vec4d operator-(double s) const { return Vec4d(x - s, y - s, z - s, w - s); }
    Vec4d operator*(double s) const { return Vec4d(x * s, y * s, z * s, w * s); }
    // Uses one division and four multiplications; the rounding may differ slightly from /=, which
    // divides each field.
    Vec4d operator/(double s) const
    {
        const double r = 1.0 / s;
        return Vec4d(x * r, y * r, z * r, w * r);
    }

    Vec4d& operator+=(const Vec4d& b) { x += b.x; y += b.y; z += b.z; w += b.w; return *this; }
    Vec4d& operator-=(const Vec4d& b) { x -= b.x; y -= b.y; z -= b.z; w -= b.w; return *this; }
    Vec4d& operator*=(const Vec4d& b) { x *= b.x; y *= b.y; z *= b.z; w *= b.w; return *this; }
    Vec4d& operator/=(const Vec4d& b) { x /= b.x; y /= b.y; z /= b.z; w /= b.w; return *this; }
    Vec4d& operator+=(double s) { x += s; y += s; z += s; w += s; return *this; }
    Vec4d& operator-=(double s) { x -= s; y -= s; z -= s; w -= s; return *this; }
    Vec4d& operator*=(double s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    Vec4d& operator/=(double s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    Vec4d operator-() const { return Vec4d(-x, -y, -z, -w); }

    // Compares exactly, without a tolerance: a field holding 0.1 + 0.2 does not match 0.3, and a
    // vector with a NaN field is unequal even to itself.
    bool operator==(const Vec4d& b) const { return x == b.x && y == b.y && z == b.z && w == b.w; }
    bool operator!=(const Vec4d& b) const { return !(*this == b); }

    double operator%(const Vec4d& b) const { return x * b.x + y * b.y + z * b.z + w * b.w; }

    // Avoids the square root, which is enough for comparing lengths: (1, 2, 2, 4) gives 25, where
    // Length gives 5.
    double Length2() const { return x * x + y * y + z * z + w * w; }
    double Length() const { return std::sqrt(Length2()); }
    void Normalize()
    {
        // Fields beyond about 1e154 overflow when squared; the length is then infinite and finite
        // fields divided by it become 0.
        const double l = Length();
        x /= l;
        y /= l;
        z /= l;
        w /= l;
    }
};

inline double DotProd(Vec4d a, Vec4d b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

#endif
