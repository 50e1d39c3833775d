/*
 * Field-by-field arithmetic on three doubles, with cross (^) and dot (%) products and an ordering
 * that lets values serve as keys in sorted containers. Normalize works in place through Length and
 * Length2, while the operators without = return new vectors. The fVec3d constructor and the Matrix
 * members are only declared in the class; both headers are included after it, so they see Vec3d
 * complete.
 */
#ifndef VORNUTIL_VEC3D_H
#define VORNUTIL_VEC3D_H

#include <cmath>

class fVec3d;
class Matrix;

// Three-component double vector. The default constructor leaves the fields unset.
class Vec3d
{
public:
    double x, y, z;

    Vec3d() = default;
    Vec3d(double xv, double yv, double zv) : x(xv), y(yv), z(zv) {}
    Vec3d(double v) : x(v), y(v), z(v) {}
    inline Vec3d(const fVec3d& v);

    double& operator[](int i) { return (&x)[i]; }
    double operator[](int i) const { return (&x)[i]; }

    Vec3d operator+(const Vec3d& b) const { return Vec3d(x + b.x, y + b.y, z + b.z); }
    Vec3d operator-(const Vec3d& b) const { return Vec3d(x - b.x, y - b.y, z - b.z); }
    // Multiplies field by field: (1, 2, 3) * (4, 5, 6) is (4, 10, 18). The dot product is %, which
    // gives 32 for the same pair.
    Vec3d operator*(const Vec3d& b) const { return Vec3d(x * b.x, y * b.y, z * b.z); }
    Vec3d operator/(const Vec3d& b) const { return Vec3d(x / b.x, y / b.y, z / b.z); }
    Vec3d operator+(double s) const { return Vec3d(x + s, y + s, z + s); }
    Vec3d operator-(double s) const { return Vec3d(x - s, y - s, z - s); }
    Vec3d operator*(double s) const { return Vec3d(x * s, y * s, z * s); }
    Vec3d operator/(double s) const
    {
        const double r = 1.0 / s;
        return Vec3d(x * r, y * r, z * r);
    }

    Vec3d& operator+=(const Vec3d& b) { x += b.x; y += b.y; z += b.z; return *this; }
    Vec3d& operator-=(const Vec3d& b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    Vec3d& operator*=(const Vec3d& b) { x *= b.x; y *= b.y; z *= b.z; return *this; }
    Vec3d& operator/=(const Vec3d& b) { x /= b.x; y /= b.y; z /= b.z; return *this; }
    Vec3d& operator+=(double s) { x += s; y += s; z += s; return *this; }
    Vec3d& operator-=(double s) { x -= s; y -= s; z -= s; return *this; }
    Vec3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    // s is a copy, so a vector may be divided by one of its own fields: v /= v.x turns (2, 4, 6)
    // into (1, 2, 3).
    Vec3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }

    Vec3d operator-() const { return Vec3d(-x, -y, -z); }

    bool operator==(const Vec3d& b) const { return x == b.x && y == b.y && z == b.z; }
    bool operator!=(const Vec3d& b) const { return !(*this == b); }
    // Orders by x, then y, then z, the first differing field deciding: (1, 2, 9) comes before (1,
    // 3, 0). A NaN in the deciding field gives false both ways, so sorted keys must hold none.
    bool operator<(const Vec3d& b) const
    {
        if (x != b.x)
            return x < b.x;
        if (y != b.y)
            return y < b.y;
        return z < b.z;
    }

    // Swapping the operands flips the sign, and parallel vectors give zero. ^ binds more loosely
    // than + in C++, so a ^ b + c means a ^ (b + c); write the parentheses.
    Vec3d operator^(const Vec3d& b) const
    {
        return Vec3d(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x);
    }
    double operator%(const Vec3d& b) const { return x * b.x + y * b.y + z * b.z; }

    double Length2() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(Length2()); }
    void Normalize()
    {
        const double l = Length();
        x /= l;
        y /= l;
        z /= l;
    }

    // Row-vector transforms; defined with Matrix.
    inline Vec3d operator*(const Matrix& m) const;
    inline Vec3d& operator*=(const Matrix& m);
    inline Vec3d DirectionApply(const Matrix& m) const;
    Vec3d NormalApply(const Matrix& m) const;
};

inline double DotProd(Vec3d a, Vec3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3d CrossProd(Vec3d a, Vec3d b)
{
    return Vec3d(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// The widening constructor is defined with fVec3d, the matrix products with Matrix.
#include "VornUtil/fVec3d.h"
#include "VornUtil/Matrix.h"

#endif
