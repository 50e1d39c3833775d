/*
 * Channel-by-channel arithmetic on float colours, converted from Color, Vec3d or 0 to 255 levels.
 * Neither the constructors nor the operators limit the range, so sums may pass 1 and differences
 * may fall below 0. Values stay that way until Clamp or ClampPositive is called, and both of these
 * change the colour in place.
 */
#ifndef VORNUTIL_FCOLOR_H
#define VORNUTIL_FCOLOR_H

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// RGB colour of floats, nominally 0 to 1. The default constructor leaves the
// fields unset.
class fColor
{
public:
    float r, g, b;

    fColor() = default;
    // Needs float arguments: three ints choose the level constructor below, so fColor(1, 1, 1) is
    // a near-black 1/255, about 0.0039 a channel, while fColor(1.0f, 1.0f, 1.0f) is white.
    fColor(float rv, float gv, float bv) : r(rv), g(gv), b(bv) {}
    fColor(float v) : r(v), g(v), b(v) {}
    // 0 to 255 levels.
    fColor(int rv, int gv, int bv)
        : r(static_cast<float>(rv * 0.00392156862745098)),
          g(static_cast<float>(gv * 0.00392156862745098)),
          b(static_cast<float>(bv * 0.00392156862745098))
    {
    }
    fColor(const Color& c)
        : r(static_cast<float>(c.r)), g(static_cast<float>(c.g)), b(static_cast<float>(c.b))
    {
    }
    // Takes x, y and z as r, g and b, rounded to float but not clamped.
    fColor(const Vec3d& v)
        : r(static_cast<float>(v.x)), g(static_cast<float>(v.y)), b(static_cast<float>(v.z))
    {
    }

    float& operator[](int i) { return (&r)[i]; }
    float operator[](int i) const { return (&r)[i]; }

    fColor operator+(const fColor& c) const { return fColor(r + c.r, g + c.g, b + c.b); }
    fColor operator-(const fColor& c) const { return fColor(r - c.r, g - c.g, b - c.b); }
    fColor operator*(const fColor& c) const { return fColor(r * c.r, g * c.g, b * c.b); }
    fColor operator/(const fColor& c) const { return fColor(r / c.r, g / c.g, b / c.b); }
    fColor operator+(float s) const { return fColor(r + s, g + s, b + s); }
    fColor operator-(float s) const { return fColor(r - s, g - s, b - s); }
    fColor operator*(float s) const { return fColor(r * s, g * s, b * s); }
    fColor operator/(float s) const
    {
        const float k = 1.0f / s;
        return fColor(r * k, g * k, b * k);
    }

    fColor& operator+=(const fColor& c) { r += c.r; g += c.g; b += c.b; return *this; }
    fColor& operator-=(const fColor& c) { r -= c.r; g -= c.g; b -= c.b; return *this; }
    fColor& operator*=(const fColor& c) { r *= c.r; g *= c.g; b *= c.b; return *this; }
    fColor& operator/=(const fColor& c) { r /= c.r; g /= c.g; b /= c.b; return *this; }
    fColor& operator+=(float s) { r += s; g += s; b += s; return *this; }
    fColor& operator-=(float s) { r -= s; g -= s; b -= s; return *this; }
    fColor& operator*=(float s) { r *= s; g *= s; b *= s; return *this; }
    fColor& operator/=(float s) { r /= s; g /= s; b /= s; return *this; }

    bool operator==(const fColor& c) const { return r == c.r && g == c.g && b == c.b; }
    bool operator!=(const fColor& c) const { return !(*this == c); }

    // Tests only from above, so negative channels count as black too; a NaN channel makes the
    // answer false.
    bool IsBlack() const { return r < 1e-10f && g < 1e-10f && b < 1e-10f; }

    // A NaN component becomes 0.
    void Clamp()
    {
        r = ClampUnit(r);
        g = ClampUnit(g);
        b = ClampUnit(b);
    }
    // Lifts negatives to 0 but keeps values above 1: (-0.5, 0.25, 3) becomes (0, 0.25, 3). NaN
    // fails the comparison and also becomes 0.
    void ClampPositive()
    {
        r = r >= 0.0f ? r : 0.0f;
        g = g >= 0.0f ? g : 0.0f;
        b = b >= 0.0f ? b : 0.0f;
    }

    // The >= test comes first so that NaN, for which it is false, falls to 0; testing v < 0
    // instead would let NaN through. 1.7 gives 1 and -0.2 gives 0.
    static float ClampUnit(float v) { return v >= 0.0f ? (v > 1.0f ? 1.0f : v) : 0.0f; }
};

#endif
