/*
 * Finds the largest component v and the smallest m, then places the third between them by the
 * hue's position f within its sextant k.
 */
#include "FHsl2Rgb.h"

#include <cmath>

void FHsl2Rgb::Convert(Color& c)
{
    const double s = c.g, l = c.b;
    // A hue that is no number names no sextant: the triple stays as read.
    if (!std::isfinite(c.r))
        return;
    double h = c.r - std::floor(c.r);
    // A tiny negative hue such as -1e-20 rounds to exactly 1.0 above, which is the same hue as 0.
    if (h >= 1.0)
        h = 0.0;
    const double v = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    if (v == 0.0)
    {
        c = Color(l, l, l);
        return;
    }
    const double m = 2.0 * l - v;
    const int k = std::min(static_cast<int>(6.0 * h), 5);
    const double f = 6.0 * h - k;
    const double sv = (v - m) / v;
    const double w = v * sv * f;
    const double mid1 = m + w, mid2 = v - w;
    // Hue 0.25, saturation 1 and lightness 0.5 give v = 1, m = 0, k = 1 and f = 0.5, hence (0.5,
    // 1, 0).
    switch (k)
    {
    case 0: c = Color(v, mid1, m); break;
    case 1: c = Color(mid2, v, m); break;
    case 2: c = Color(m, v, mid1); break;
    case 3: c = Color(m, mid2, v); break;
    case 4: c = Color(mid1, m, v); break;
    default: c = Color(v, m, mid2); break;
    }
}
