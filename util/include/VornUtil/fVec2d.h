/*
 * Single-precision 2D vector arithmetic, all of it inline. Operators work component by component,
 * except ^ and %, which give the scalar cross product and the dot product. Binary forms return a
 * new vector, compound forms change the left side. A Vec2d converts implicitly by narrowing each
 * component, and the way back is defined after the class.
 */
#ifndef VORNUTIL_FVEC2D_H
#define VORNUTIL_FVEC2D_H

#include <cmath>

#include "VornUtil/Vec2d.h"

// Two-component float vector. The default constructor leaves x and y unset.
class fVec2d
{
public:
    float x, y;

    fVec2d() = default;
    fVec2d(float xv, float yv) : x(xv), y(yv) {}
    // Not explicit, so a bare float also converts: 2 becomes (2, 2).
    fVec2d(float v) : x(v), y(v) {}
    fVec2d(const Vec2d& v) : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)) {}

    // Steps from the address of x, so y must stay declared right after x, and i must be 0 or 1.
    float& operator[](unsigned i) { return (&x)[i]; }
    float operator[](unsigned i) const { return (&x)[i]; }

    fVec2d operator+(const fVec2d& b) const { return fVec2d(x + b.x, y + b.y); }
    fVec2d operator-(const fVec2d& b) const { return fVec2d(x - b.x, y - b.y); }
    fVec2d operator*(const fVec2d& b) const { return fVec2d(x * b.x, y * b.y); }
    fVec2d operator/(const fVec2d& b) const { return fVec2d(x / b.x, y / b.y); }
    fVec2d operator+(float s) const { return fVec2d(x + s, y + s); }
    fVec2d operator-(float s) const { return fVec2d(x - s, y - s); }
    fVec2d operator*(float s) const { return fVec2d(x * s, y * s); }
    fVec2d operator/(float s) const
    {
        // One division and two multiplications, so the last bit can differ from operator/=, which
        // divides each component.
        const float r = 1.0f / s;
        return fVec2d(x * r, y * r);
    }

    fVec2d& operator+=(const fVec2d& b) { x += b.x; y += b.y; return *this; }
    fVec2d& operator-=(const fVec2d& b) { x -= b.x; y -= b.y; return *this; }
    fVec2d& operator*=(const fVec2d& b) { x *= b.x; y *= b.y; return *this; }
    fVec2d& operator/=(const fVec2d& b) { x /= b.x; y /= b.y; return *this; }
    fVec2d& operator+=(float s) { x += s; y += s; return *this; }
    fVec2d& operator-=(float s) { x -= s; y -= s; return *this; }
    fVec2d& operator*=(float s) { x *= s; y *= s; return *this; }
    fVec2d& operator/=(float s) { x /= s; y /= s; return *this; }

    fVec2d operator-() const { return fVec2d(-x, -y); }

    bool operator==(const fVec2d& b) const { return x == b.x && y == b.y; }
    bool operator!=(const fVec2d& b) const { return !(*this == b); }

    // ^ binds more loosely than + and ==, so parenthesise it in larger expressions.
    float operator^(const fVec2d& b) const { return x * b.y - y * b.x; }
    float operator%(const fVec2d& b) const { return x * b.x + y * b.y; }

    float Length2() const { return x * x + y * y; }
    float Length() const { return std::sqrt(Length2()); }
    // Needs a nonzero vector, as 0 / 0 gives NaN. (3, 4) has length 5 and becomes (0.6, 0.8).
    void Normalize()
    {
        const float l = Length();
        x /= l;
        y /= l;
    }
};

inline float DotProd(fVec2d a, fVec2d b) { return a.x * b.x + a.y * b.y; }
inline float CrossProd(fVec2d a, fVec2d b) { return a.x * b.y - a.y * b.x; }

// Reads the members of v, so it has to follow the complete fVec2d.
inline Vec2d::Vec2d(const fVec2d& v) : x(v.x), y(v.y) {}

#endif
