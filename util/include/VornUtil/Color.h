/*
 * Provides RGB arithmetic that works on each component separately and leaves results unclamped, so
 * values may pass below 0 or above 1 until Clamp is called. The argument types choose the scale:
 * doubles are stored as given, three ints are taken as levels. The HSV conversions reuse r, g and
 * b, so the caller must keep track of which form a colour is in.
 */
#ifndef VORNUTIL_COLOR_H
#define VORNUTIL_COLOR_H

#include "VornUtil/Vec3d.h"

// RGB colour of doubles, nominally 0 to 1 (not enforced). The default
// constructor leaves the fields unset.
class Color
{
public:
    // Indexing counts on from r, so the order must stay r, g, b. ComponentCount also asserts that
    // the class holds three doubles and nothing else.
    double r, g, b;

    Color() = default;
    Color(double rv, double gv, double bv) : r(rv), g(gv), b(bv) {}
    // A lone int lands here too, so Color(1) is white and not level 1 of 255.
    Color(double v) : r(v), g(v), b(v) {}
    // 0 to 255 levels.
    Color(int rv, int gv, int bv) { Set(rv, gv, bv); }
    Color(const Vec3d& v) : r(v.x), g(v.y), b(v.z) {}

    double& operator[](int i) { return (&r)[i]; }
    double operator[](int i) const { return (&r)[i]; }

    void Set(double rv, double gv, double bv)
    {
        r = rv;
        g = gv;
        b = bv;
    }
    // Each level is multiplied by 1/255, so 51 becomes 0.2. A call that mixes ints and doubles is
    // ambiguous and does not compile.
    void Set(int rv, int gv, int bv)
    {
        r = rv * 0.00392156862745098;
        g = gv * 0.00392156862745098;
        b = bv * 0.00392156862745098;
    }

    Color operator+(const Color& c) const { return Color(r + c.r, g + c.g, b + c.b); }
    Color operator-(const Color& c) const { return Color(r - c.r, g - c.g, b - c.b); }
    Color operator*(const Color& c) const { return Color(r * c.r, g * c.g, b * c.b); }
    Color operator/(const Color& c) const { return Color(r / c.r, g / c.g, b / c.b); }
    Color operator+(double s) const { return Color(r + s, g + s, b + s); }
    Color operator-(double s) const { return Color(r - s, g - s, b - s); }
    Color operator*(double s) const { return Color(r * s, g * s, b * s); }
    Color operator/(double s) const
    {
        // One division and three products can differ in the last bit from operator/=, which
        // divides each component.
        const double k = 1.0 / s;
        return Color(r * k, g * k, b * k);
    }

    Color& operator+=(const Color& c) { r += c.r; g += c.g; b += c.b; return *this; }
    Color& operator-=(const Color& c) { r -= c.r; g -= c.g; b -= c.b; return *this; }
    Color& operator*=(const Color& c) { r *= c.r; g *= c.g; b *= c.b; return *this; }
    Color& operator/=(const Color& c) { r /= c.r; g /= c.g; b /= c.b; return *this; }
    Color& operator+=(double s) { r += s; g += s; b += s; return *this; }
    Color& operator-=(double s) { r -= s; g -= s; b -= s; return *this; }
    Color& operator*=(double s) { r *= s; g *= s; b *= s; return *this; }
    Color& operator/=(double s) { r /= s; g /= s; b /= s; return *this; }

    bool operator==(const Color& c) const { return r == c.r && g == c.g && b == c.b; }
    bool operator!=(const Color& c) const { return !(*this == c); }

    // Negative components count as black.
    bool IsBlack() const { return r < 1e-10 && g < 1e-10 && b < 1e-10; }

    // A NaN component becomes 0.
    void Clamp()
    {
        r = ClampUnit(r);
        g = ClampUnit(g);
        b = ClampUnit(b);
    }
    // Has no upper limit: 3.5 stays 3.5, while -0.2 and NaN become 0.
    void ClampPositive()
    {
        r = r >= 0.0 ? r : 0.0;
        g = g >= 0.0 ? g : 0.0;
        b = b >= 0.0 ? b : 0.0;
    }

    // In place: (hue as a fraction of a turn, saturation, value) to RGB.
    void HSVtoRGB();
    // In place: RGB to (hue as a fraction of a turn, saturation, value).
    void RGBtoHSV();

    // NaN fails v >= 0.0 and so ends at 0; testing v < 0.0 first would let it through. 1.5 gives 1
    // and -0.25 gives 0.
    static double ClampUnit(double v) { return v >= 0.0 ? (v > 1.0 ? 1.0 : v) : 0.0; }
};

#endif
