#ifndef VORNUTIL_COLOR24BIT_H
#define VORNUTIL_COLOR24BIT_H

#include <cmath>
#include <cstdint>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"

// RGB colour of three bytes; the default is black.
class Color24bit
{
public:
    unsigned char r = 0, g = 0, b = 0;

    Color24bit() = default;
    Color24bit(double v) : r(Byte(v)), g(r), b(r) {}
    Color24bit(double rv, double gv, double bv) : r(Byte(rv)), g(Byte(gv)), b(Byte(bv)) {}
    Color24bit(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)) {}
    Color24bit(ColorA c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)) {}
    // The low eight bits of each integer.
    Color24bit(int rv, int gv, int bv)
        : r(static_cast<unsigned char>(rv)), g(static_cast<unsigned char>(gv)), b(static_cast<unsigned char>(bv))
    {
    }
    Color24bit(int v) : r(static_cast<unsigned char>(v)), g(r), b(r) {}

    unsigned char& operator[](int i) { return (&r)[i]; }
    unsigned char operator[](int i) const { return (&r)[i]; }

    bool operator==(const Color24bit& c) const { return r == c.r && g == c.g && b == c.b; }
    bool operator!=(const Color24bit& c) const { return !(*this == c); }

    bool IsBlack() const { return r == 0 && g == 0 && b == 0; }
    Color ToColor() const { return Color(int(r), int(g), int(b)); }
    ColorA ToColorA() const { return ColorA(int(r), int(g), int(b), 255); }

    // 255·v rounded to nearest (halves away from zero), low eight bits kept:
    // no clamping, values outside 0 to 1 wrap (callers clamp first). Rounded
    // so that every byte survives ToColor and back. Values beyond the 64-bit
    // range and NaN give 0 instead of undefined behaviour.
    static unsigned char Byte(double v)
    {
        const double s = std::round(255.0 * v);
        if (!(s > -9.2e18 && s < 9.2e18))
            return 0;
        return static_cast<unsigned char>(static_cast<std::uint64_t>(static_cast<std::int64_t>(s)));
    }
};

#endif
