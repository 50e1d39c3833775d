/*
 * Arithmetic on pairs of doubles. The operators work field by field, with scalar forms that apply
 * one number to both fields, while ^ and % give the cross and dot products that CrossProd and
 * DotProd also offer. Plain operators return new values; the compound ones and Normalize change
 * the object itself. The fVec2d header comes after the class, so it sees Vec2d complete.
 */
#ifndef VORNUTIL_VEC2D_H
#define VORNUTIL_VEC2D_H

#include <cmath>

class fVec2d;

// Two-component double vector. The default constructor leaves x and y unset.
class Vec2d
{
public:
    double x, y;

    Vec2d() = default;
    Vec2d(double xv, double yv) : x(xv), y(yv) {}
    // Not explicit, so a plain number converts to a vector: v == 0.0 compares both fields with
    // zero.
    Vec2d(double v) : x(v), y(v) {}
    inline Vec2d(const fVec2d& v);

    double& operator[](unsigned i) { return (&x)[i]; }
    double operator[](unsigned i) const { return (&x)[i]; }

    Vec2d operator+(const Vec2d& b) const { return Vec2d(x + b.x, y + b.y); }
    Vec2d operator-(const Vec2d& b) const { return Vec2d(x - b.x, y - b.y); }
    Vec2d operator*(const Vec2d& b) const { return Vec2d(x * b.x, y * b.y); }
    Vec2d operator/(const Vec2d& b) const { return Vec2d(x / b.x, y / b.y); }
    Vec2d operator+(double s) const { return Vec2d(x + s, y + s); }
    Vec2d operator-(double s) const { return Vec2d(x - s, y - s); }
    Vec2d operator*(double s) const { return Vec2d(x * s, y * s); }
    // Divides once and multiplies by the reciprocal, which can differ in the last bit from /=
    // below: 49 / 49 gives 0.9999999999999999 here and 1 there.
    Vec2d operator/(double s) const
    {
        const double r = 1.0 / s;
        return Vec2d(x * r, y * r);
    }

    Vec2d& operator+=(const Vec2d& b) { x += b.x; y += b.y; return *this; }
    Vec2d& operator-=(const Vec2d& b) { x -= b.x; y -= b.y; return *this; }
    Vec2d& operator*=(const Vec2d& b) { x *= b.x; y *= b.y; return *this; }
    Vec2d& operator/=(const Vec2d& b) { x /= b.x; y /= b.y; return *this; }
    Vec2d& operator+=(double s) { x += s; y += s; return *this; }
    Vec2d& operator-=(double s) { x -= s; y -= s; return *this; }
    Vec2d& operator*=(double s) { x *= s; y *= s; return *this; }
    Vec2d& operator/=(double s) { x /= s; y /= s; return *this; }

    Vec2d operator-() const { return Vec2d(-x, -y); }

    bool operator==(const Vec2d& b) const { return x == b.x && y == b.y; }
    bool operator!=(const Vec2d& b) const { return !(*this == b); }

    // Cross product of the plane: the z of the 3-D cross product.
    double operator^(const Vec2d& b) const { return x * b.y - y * b.x; }
    double operator%(const Vec2d& b) const { return x * b.x + y * b.y; }

    double Length2() const { return x * x + y * y; }
    double Length() const { return std::sqrt(Length2()); }
    void Normalize()
    {
        // Taken once, before x changes: (3, 4) gives 5 and then (0.6, 0.8). The length must not be
        // zero, as 0 / 0 makes both fields NaN.
        const double l = Length();
        x /= l;
        y /= l;
    }
};

inline double DotProd(Vec2d a, Vec2d b) { return a.x * b.x + a.y * b.y; }
inline double CrossProd(Vec2d a, Vec2d b) { return a.x * b.y - a.y * b.x; }

// The widening constructor is defined with fVec2d.
#include "VornUtil/fVec2d.h"

#endif
