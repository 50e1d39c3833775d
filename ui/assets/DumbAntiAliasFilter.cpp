/*
 * Spreads an access at a fractional position over the four surrounding pixels of the source.
 * WritePoint blends the colour into them by coverage, ReadPoint sums them by coverage, and
 * WritePointI reads, mixes and writes back through those two.
 */
#include "VornUI/DumbAntiAliasFilter.h"

#include "VornUI/FilterMath.h"

#include <cmath>

namespace
{
// Area share of the pixel (px, py) in a unit square placed at (x, y).
double Share(double x, double y, int px, int py)
{
    // For (2.25, 3.5), pixel (2, 3) gets 0.75 * 0.5 = 0.375; the four neighbours' shares add up to
    // 1.
    return std::fabs((1.0 - std::fabs(x - px)) * (1.0 - std::fabs(y - py)));
}
}  // namespace

DumbAntiAliasFilter::~DumbAntiAliasFilter() = default;

bool DumbAntiAliasFilter::WritePoint(double x, double y, const ColorA& colour)
{
    const int ix = FilterMath::Truncate(std::floor(x));
    const int iy = FilterMath::Truncate(std::floor(y));
    // A position that Truncate reports as Outside is skipped and still counts as success.
    if (ix == FilterMath::Outside || iy == FilterMath::Outside)
        return true;
    const int px[4] = {ix, ix + 1, ix, ix + 1};
    const int py[4] = {iy, iy, iy + 1, iy + 1};
    for (int k = 0; k < 4; ++k)
    {
        // The sine lifts partial shares, 0.25 becoming about 0.38, but keeps 0 and 1, so a
        // whole-number position writes one pixel at full weight.
        const double weight = std::sin(Share(x, y, px[k], py[k]) * M_PI * 0.5);
        source->WritePixelI(px[k], py[k], colour, weight);
    }
    return true;
}

bool DumbAntiAliasFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    const int ix = FilterMath::Truncate(std::floor(x));
    const int iy = FilterMath::Truncate(std::floor(y));
    const int px[4] = {ix, ix + 1, ix, ix + 1};
    const int py[4] = {iy, iy, iy + 1, iy + 1};
    ColorA sum(0.0, 0.0, 0.0, 0.0);
    bool first = false;
    for (int k = 0; k < 4; ++k)
    {
        // A neighbour outside the source contributes nothing, whatever the
        // source leaves in a failed read.
        ColorA c(0.0, 0.0, 0.0, 0.0);
        const bool ok = source->ReadPixel(c, px[k], py[k]);
        if (k == 0)
            first = ok;
        if (!ok)
            continue;
        sum += c * Share(x, y, px[k], py[k]);
    }
    colour = sum;
    // The upper-left neighbour alone decides success, so a point hanging over the right edge still
    // reads.
    return first;
}

bool DumbAntiAliasFilter::WritePointI(double x, double y, const ColorA& colour, double w)
{
    ColorA current(0.0, 0.0, 0.0, 0.0);
    ReadPoint(current, x, y);
    return WritePoint(x, y, current * (1.0 - w) + colour * w);
}
