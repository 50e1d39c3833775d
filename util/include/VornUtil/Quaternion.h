#ifndef VORNUTIL_QUATERNION_H
#define VORNUTIL_QUATERNION_H

#include <cmath>

class Matrix;

// Quaternion with vector part (x, y, z) and scalar part w, stored last; the
// identity rotation is (0, 0, 0, 1). The default constructor leaves the fields
// unset. Compound assignments return a copy of the updated value.
class Quaternion
{
public:
    double x, y, z, w;

    Quaternion() = default;
    Quaternion(double xv, double yv, double zv, double wv) : x(xv), y(yv), z(zv), w(wv) {}
    // All four components, w included.
    Quaternion(double v) : x(v), y(v), z(v), w(v) {}

    double& operator[](int i) { return (&x)[i]; }
    double operator[](int i) const { return (&x)[i]; }

    Quaternion operator+(const Quaternion& b) const { return Quaternion(x + b.x, y + b.y, z + b.z, w + b.w); }
    Quaternion operator-(const Quaternion& b) const { return Quaternion(x - b.x, y - b.y, z - b.z, w - b.w); }

    // Hamilton product this·b.
    Quaternion operator*(const Quaternion& b) const
    {
        return Quaternion(w * b.x + x * b.w + y * b.z - z * b.y,
                          w * b.y - x * b.z + y * b.w + z * b.x,
                          w * b.z + x * b.y - y * b.x + z * b.w,
                          w * b.w - x * b.x - y * b.y - z * b.z);
    }
    // this·(b / |b|): the divisor is normalised, not inverted.
    Quaternion operator/(const Quaternion& b) const { return *this * (b / b.Length()); }

    Quaternion operator+(double s) const { return Quaternion(x + s, y + s, z + s, w + s); }
    Quaternion operator-(double s) const { return Quaternion(x - s, y - s, z - s, w - s); }
    Quaternion operator*(double s) const { return Quaternion(x * s, y * s, z * s, w * s); }
    Quaternion operator/(double s) const
    {
        const double r = 1.0 / s;
        return Quaternion(x * r, y * r, z * r, w * r);
    }

    Quaternion operator+=(const Quaternion& b) { return *this = *this + b; }
    Quaternion operator-=(const Quaternion& b) { return *this = *this - b; }
    Quaternion operator*=(const Quaternion& b) { return *this = *this * b; }
    Quaternion operator/=(const Quaternion& b) { return *this = *this / b; }
    Quaternion operator+=(double s) { x += s; y += s; z += s; w += s; return *this; }
    Quaternion operator-=(double s) { x -= s; y -= s; z -= s; w -= s; return *this; }
    Quaternion operator*=(double s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    Quaternion operator/=(double s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    // The conjugate: the scalar part keeps its sign.
    Quaternion operator-() const { return Quaternion(-x, -y, -z, w); }

    bool operator==(const Quaternion& b) const { return x == b.x && y == b.y && z == b.z && w == b.w; }
    bool operator!=(const Quaternion& b) const { return !(*this == b); }

    double Length2() const { return x * x + y * y + z * z + w * w; }
    double Length() const { return std::sqrt(Length2()); }
    void Normalize()
    {
        const double l = Length();
        x /= l;
        y /= l;
        z /= l;
        w /= l;
    }

    // Rotation matrix of this quaternion, not normalised first; defined with Matrix.
    inline Matrix ToMatrix() const;
};

inline Quaternion Invert(const Quaternion& q)
{
    const double n = q.Length2();
    if (n == 0.0)
        return q;
    const double f = 1.0 / n;
    return Quaternion(-q.x * f, -q.y * f, -q.z * f, q.w * f);
}

// Exponential of the vector part; the scalar part of q is not used.
inline Quaternion exp(const Quaternion& q)
{
    const double l = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const double f = l > 1e-10 ? std::sin(l) / l : 1.0;
    return Quaternion(q.x * f, q.y * f, q.z * f, std::cos(l));
}

// Logarithm of a unit quaternion; the norm of q is not taken into account.
inline Quaternion log(const Quaternion& q)
{
    const double l = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const double f = l > 0.0 ? std::atan2(l, q.w) / l : 0.0;
    return Quaternion(q.x * f, q.y * f, q.z * f, 0.0);
}

// p reflected through q.
inline Quaternion Double(const Quaternion& p, const Quaternion& q)
{
    const double d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    return q * (2.0 * d) - p;
}

// Normalised sum; p and q must not be opposite.
inline Quaternion Bisect(const Quaternion& p, const Quaternion& q)
{
    const Quaternion s = p + q;
    return s * (1.0 / std::sqrt(s.Length2()));
}

// Spherical interpolation from a (t = 0) to b (t = 1). No shortest-arc
// correction and no renormalisation; the dot product is clamped so that
// rounding just beyond ±1 cannot produce a NaN.
inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, double t)
{
    double c = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (c >= 1.0)
        c = 1.0;
    else if (c <= -1.0)
        c = -1.0;
    const double theta = std::acos(c);
    if (std::fabs(theta) < 1e-10)
        return a;
    const double r = 1.0 / std::sin(theta);
    const double s0 = r * std::sin((1.0 - t) * theta);
    const double s1 = r * std::sin(t * theta);
    return a * s0 + b * s1;
}

#include "VornUtil/Matrix.h"

#endif
