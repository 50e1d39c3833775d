/*
 * Converts a colour in place between RGB and HSV, with r, g and b holding hue, saturation and
 * value in the HSV form. Hue is a fraction of a full turn.
 */
#include "VornUtil/Color.h"

#include <cmath>

void Color::HSVtoRGB()
{
    // Wraps the hue: 1.25 and -0.75 both become 0.25.
    const double h = r - std::floor(r);
    const double s = g;
    const double v = b;

    // A tiny negative hue can round up to exactly 1 above.
    double degrees = h >= 1.0 ? 0.0 : 360.0 * h;
    if (s == 0.0)
    {
        r = g = b = v;
        return;
    }
    degrees *= 0.016666666666666666;
    const double i = std::floor(degrees);
    const double f = degrees - i;
    // Hue 0.5 with s = v = 1 gives sector 3 and f = 0, so p = 0, q = 1 and the colour is (0, 1,
    // 1).
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - f * s);
    const double t = v * (1.0 - s * (1.0 - f));
    // A non-finite hue takes the last sector rather than an undefined cast.
    switch (i >= 0.0 && i <= 5.0 ? static_cast<int>(i) : 5)
    {
    case 0: Set(v, t, p); break;
    case 1: Set(q, v, p); break;
    case 2: Set(p, v, t); break;
    case 3: Set(p, q, v); break;
    case 4: Set(t, p, v); break;
    default: Set(v, p, q); break;
    }
}

void Color::RGBtoHSV()
{
    double mx = r > g ? r : g;
    if (b > mx)
        mx = b;
    double mn = r < g ? r : g;
    if (b < mn)
        mn = b;
    const double delta = mx - mn;

    double h = 0.0;
    double s = 0.0;
    if (mx != 0.0)
    {
        s = delta / mx;
        if (delta != 0.0)
        {
            if (r == mx)
                h = (g - b) / delta;
            else if (g == mx)
                h = 2.0 + (b - r) / delta;
            else
                h = 4.0 + (r - g) / delta;
            h *= 60.0;
            // Between red and magenta g - b is negative: (1, 0, 0.5) gives -30, then 330 degrees.
            if (h < 0.0)
                h += 360.0;
            h *= 0.002777777777777778;
        }
    }
    Set(h, s, mx);
}
