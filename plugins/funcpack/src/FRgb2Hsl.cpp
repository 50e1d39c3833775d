/*
 * Converts one colour in place from RGB to hue, saturation and lightness, choosing the hue formula
 * by which component is largest and which smallest.
 */
#include "FRgb2Hsl.h"

#include <algorithm>

void FRgb2Hsl::Convert(Color& c)
{
    const double r = c.r, g = c.g, b = c.b;
    const double top = std::max({r, g, b});
    const double bottom = std::min({r, g, b});
    const double l = 0.5 * (top + bottom);
    const double d = top - bottom;
    if (d < GreySpread)
    {
        c = Color(0.0, 0.0, l);
        return;
    }
    const double s = l <= 0.5 ? d / (top + bottom) : d / (2.0 - top - bottom);
    const double i = 1.0 / d;
    const double rc = (top - r) * i, gc = (top - g) * i, bc = (top - b) * i;
    // For (0, 1, 0) green is top and blue bottom, so h = 1 + rc = 2 sextants, a third of a turn.
    double h;
    if (r == top)
        h = g == bottom ? 5.0 + bc : 1.0 - gc;
    else if (g == top)
        h = b == bottom ? 1.0 + rc : 3.0 - bc;
    else
        h = r == bottom ? 3.0 + gc : 5.0 - rc;
    h *= 0.16666666666666666;
    // The sextant sum reaches 6 for reds; a full turn is the same hue as none.
    if (h >= 1.0)
        h -= 1.0;
    c = Color(h, s, l);
}
