/*
 * Single-precision 3D vector arithmetic, all of it inline and built like the 2D vector, except
 * that the cross product is itself a vector. Operators work component by component, while ^ and %
 * give the cross and dot products, which CrossProd and DotProd offer as free functions. A Vec3d
 * converts implicitly by narrowing, and the constructor for the way back stands after the class.
 */
#ifndef VORNUTIL_FVEC3D_H
#define VORNUTIL_FVEC3D_H

#include <cmath>

#include "VornUtil/Vec3d.h"

// Three-component float vector. The default constructor leaves the fields unset.
class fVec3d
{
public:
    float x, y, z;

    fVec3d() = default;
    fVec3d(float xv, float yv, float zv) : x(xv), y(yv), z(zv) {}
    // Not explicit, so a bare float converts to a vector with three equal components.
    fVec3d(float v) : x(v), y(v), z(v) {}
    fVec3d(const Vec3d& v)
        : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)), z(static_cast<float>(v.z))
    {
    }

    // Steps from the address of x, so x, y and z must stay declared in this order, and i must be
    // 0, 1 or 2.
    float& operator[](int i) { return (&x)[i]; }
    float operator[](int i) const { return (&x)[i]; }

    fVec3d operator+(const fVec3d& b) const { return fVec3d(x + b.x, y + b.y, z + b.z); }
    fVec3d operator-(const fVec3d& b) const { return fVec3d(x - b.x, y - b.y, z - b.z); }
    fVec3d operator*(const fVec3d& b) const { return fVec3d(x * b.x, y * b.y, z * b.z); }
    fVec3d operator/(const fVec3d& b) const { return fVec3d(x / b.x, y / b.y, z / b.z); }
    fVec3d operator+(float s) const { return fVec3d(x + s, y + s, z + s); }
    fVec3d operator-(float s) const { return fVec3d(x - s, y - s, z - s); }
    fVec3d operator*(float s) const { return fVec3d(x * s, y * s, z * s); }
    fVec3d operator/(float s) const
    {
        // Multiplies by the reciprocal to save two divisions; the last bit can differ from
        // operator/=.
        const float r = 1.0f / s;
        return fVec3d(x * r, y * r, z * r);
    }

    fVec3d& operator+=(const fVec3d& b) { x += b.x; y += b.y; z += b.z; return *this; }
    fVec3d& operator-=(const fVec3d& b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    fVec3d& operator*=(const fVec3d& b) { x *= b.x; y *= b.y; z *= b.z; return *this; }
    fVec3d& operator/=(const fVec3d& b) { x /= b.x; y /= b.y; z /= b.z; return *this; }
    fVec3d& operator+=(float s) { x += s; y += s; z += s; return *this; }
    fVec3d& operator-=(float s) { x -= s; y -= s; z -= s; return *this; }
    fVec3d& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    fVec3d& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    fVec3d operator-() const { return fVec3d(-x, -y, -z); }

    // Exact comparison without tolerance; a vector holding NaN is unequal even to itself.
    bool operator==(const fVec3d& b) const { return x == b.x && y == b.y && z == b.z; }
    bool operator!=(const fVec3d& b) const { return !(*this == b); }

    // Order matters: (1, 0, 0) ^ (0, 1, 0) is (0, 0, 1), and swapping the operands flips the sign.
    fVec3d operator^(const fVec3d& b) const
    {
        return fVec3d(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x);
    }
    float operator%(const fVec3d& b) const { return x * b.x + y * b.y + z * b.z; }

    float Length2() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(Length2()); }
    // Needs a nonzero vector, since a zero length would divide 0 by 0 and leave NaN.
    void Normalize()
    {
        const float l = Length();
        x /= l;
        y /= l;
        z /= l;
    }
};

inline float DotProd(fVec3d a, fVec3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline fVec3d CrossProd(fVec3d a, fVec3d b)
{
    return fVec3d(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Defined here because it needs the members of the complete fVec3d.
inline Vec3d::Vec3d(const fVec3d& v) : x(v.x), y(v.y), z(v.z) {}

#endif
