/*
 * Wraps another filter and mixes a fixed colour into whatever is read through it. With amount
 * 0.25, tint 1.0 and a source channel of 0.2 the result is 0.25 + 0.15 = 0.4.
 */
#include "VornUI/AlphaTintFilter.h"

AlphaTintFilter::AlphaTintFilter(Filter& from, double share, Color colour)
    : FilterDecorator(from), amount(share), tint(colour)
{
}

AlphaTintFilter::AlphaTintFilter(std::unique_ptr<Filter> from, double share, Color colour)
    : FilterDecorator(std::move(from)), amount(share), tint(colour)
{
}

AlphaTintFilter::~AlphaTintFilter() = default;

// Alpha keeps the source's value; an amount of 0 changes nothing and 1 replaces the colour
// outright.
void AlphaTintFilter::Tint(ColorA& colour) const
{
    colour.r = amount * tint.r + (1.0 - amount) * colour.r;
    colour.g = amount * tint.g + (1.0 - amount) * colour.g;
    colour.b = amount * tint.b + (1.0 - amount) * colour.b;
}

bool AlphaTintFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    const bool ok = source->ReadPixel(colour, x, y);
    Tint(colour);
    return ok;
}

bool AlphaTintFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    const bool ok = source->ReadPoint(colour, x, y);
    Tint(colour);
    return ok;
}
