/*
 * Extends the RGB arithmetic to a fourth component, treating alpha like the others, so sums and
 * scalings change opacity as well. Colours without alpha convert implicitly and arrive opaque,
 * which lets them stand in mixed expressions. Clamping and the HSV conversions rely on Color, so
 * both classes follow the same rules.
 */
#ifndef VORNUTIL_COLORA_H
#define VORNUTIL_COLORA_H

#include "VornUtil/Color.h"
#include "VornUtil/Vec4d.h"
#include "VornUtil/fColor.h"

// RGBA colour of doubles, nominally 0 to 1, alpha 1 opaque. Alpha takes part
// in all arithmetic. The default constructor leaves the fields unset.
class ColorA
{
public:
    // The order must stay r, g, b, a, since indexing counts on from r and index 3 is alpha.
    double r, g, b, a;

    ColorA() = default;
    ColorA(double rv, double gv, double bv, double av) : r(rv), g(gv), b(bv), a(av) {}
    // Only the colour takes v, so ColorA(0.0) is opaque black and not transparent.
    ColorA(double v) : r(v), g(v), b(v), a(1.0) {}
    // 0 to 255 levels.
    ColorA(int rv, int gv, int bv, int av)
        : r(rv * 0.00392156862745098), g(gv * 0.00392156862745098), b(bv * 0.00392156862745098),
          a(av * 0.00392156862745098)
    {
    }
    // In a mixed expression the added alpha of 1 takes part: multiplying by a Color keeps alpha,
    // subtracting one lowers it by 1.
    ColorA(const Color& c) : r(c.r), g(c.g), b(c.b), a(1.0) {}
    ColorA(const fColor& c) : r(c.r), g(c.g), b(c.b), a(1.0) {}
    // Here alpha comes from w, so a vector with w 0 gives a fully transparent colour.
    ColorA(const Vec4d& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    double& operator[](int i) { return (&r)[i]; }
    double operator[](int i) const { return (&r)[i]; }

    // Two opaque colours add up to alpha 2, which stays until Clamp brings it back to 1.
    ColorA operator+(const ColorA& c) const { return ColorA(r + c.r, g + c.g, b + c.b, a + c.a); }
    ColorA operator-(const ColorA& c) const { return ColorA(r - c.r, g - c.g, b - c.b, a - c.a); }
    ColorA operator*(const ColorA& c) const { return ColorA(r * c.r, g * c.g, b * c.b, a * c.a); }
    ColorA operator/(const ColorA& c) const { return ColorA(r / c.r, g / c.g, b / c.b, a / c.a); }
    ColorA operator+(double s) const { return ColorA(r + s, g + s, b + s, a + s); }
    ColorA operator-(double s) const { return ColorA(r - s, g - s, b - s, a - s); }
    // Scaling by 0.5 to darken a colour also halves its alpha.
    ColorA operator*(double s) const { return ColorA(r * s, g * s, b * s, a * s); }
    ColorA operator/(double s) const
    {
        // As in Color, the shared reciprocal may differ in the last bit from operator/=.
        const double k = 1.0 / s;
        return ColorA(r * k, g * k, b * k, a * k);
    }

    ColorA& operator+=(const ColorA& c) { r += c.r; g += c.g; b += c.b; a += c.a; return *this; }
    ColorA& operator-=(const ColorA& c) { r -= c.r; g -= c.g; b -= c.b; a -= c.a; return *this; }
    ColorA& operator*=(const ColorA& c) { r *= c.r; g *= c.g; b *= c.b; a *= c.a; return *this; }
    ColorA& operator/=(const ColorA& c) { r /= c.r; g /= c.g; b /= c.b; a /= c.a; return *this; }
    ColorA& operator+=(double s) { r += s; g += s; b += s; a += s; return *this; }
    ColorA& operator-=(double s) { r -= s; g -= s; b -= s; a -= s; return *this; }
    ColorA& operator*=(double s) { r *= s; g *= s; b *= s; a *= s; return *this; }
    ColorA& operator/=(double s) { r /= s; g /= s; b /= s; a /= s; return *this; }

    bool operator==(const ColorA& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const ColorA& c) const { return !(*this == c); }

    // Alpha included; a NaN component becomes 0.
    void Clamp()
    {
        r = Color::ClampUnit(r);
        g = Color::ClampUnit(g);
        b = Color::ClampUnit(b);
        a = Color::ClampUnit(a);
    }
    // Alpha is kept from going negative but may stay above 1.
    void ClampPositive()
    {
        r = r >= 0.0 ? r : 0.0;
        g = g >= 0.0 ? g : 0.0;
        b = b >= 0.0 ? b : 0.0;
        a = a >= 0.0 ? a : 0.0;
    }

    // As on Color; alpha is untouched.
    void HSVtoRGB()
    {
        // Color converts in place, so the work is done on a copy of the three components and
        // written back.
        Color c(r, g, b);
        c.HSVtoRGB();
        r = c.r;
        g = c.g;
        b = c.b;
    }
    void RGBtoHSV()
    {
        Color c(r, g, b);
        c.RGBtoHSV();
        r = c.r;
        g = c.g;
        b = c.b;
    }
};

#endif
