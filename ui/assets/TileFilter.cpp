/*
 * Repeats another filter over an area by wrapping each coordinate into the source's size before
 * forwarding the call. The area's size is only what GetWidth and GetHeight report; pixel access is
 * not checked against it.
 */
#include "VornUI/TileFilter.h"

#include "VornUI/FilterMath.h"

using FilterMath::Truncate;

TileFilter::TileFilter(Filter& from, int areaWidth, int areaHeight)
    : FilterDecorator(from), width(areaWidth), height(areaHeight)
{
}

TileFilter::TileFilter(std::unique_ptr<Filter> from, int areaWidth, int areaHeight)
    : FilterDecorator(std::move(from)), width(areaWidth), height(areaHeight)
{
}

TileFilter::~TileFilter() = default;

bool TileFilter::Map(int& x, int& y) const
{
    const int sw = source->GetWidth();
    const int sh = source->GetHeight();
    // An empty source would make the remainders below divide by zero, so the access fails instead.
    if (sw < 1 || sh < 1)
        return false;
    // The arguments are changed in place: with a source 100 wide, x = 250 becomes 50.
    x %= sw;
    y %= sh;
    return true;
}

bool TileFilter::WritePixel(int x, int y, const ColorA& colour)
{
    return Map(x, y) && source->WritePixel(x, y, colour);
}

bool TileFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    return Map(x, y) && source->ReadPixel(colour, x, y);
}

bool TileFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    return Map(x, y) && source->WritePixelI(x, y, colour, intensity);
}

bool TileFilter::WritePoint(double x, double y, const ColorA& colour)
{
    // Rounding comes before wrapping, so that 99.6 on a source 100 wide becomes 100 and then
    // column 0 of the next tile, not a column past the edge.
    return WritePixel(Truncate(x + 0.5), Truncate(y + 0.5), colour);
}

bool TileFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    return ReadPixel(colour, Truncate(x + 0.5), Truncate(y + 0.5));
}

bool TileFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    return WritePixelI(Truncate(x + 0.5), Truncate(y + 0.5), colour, intensity);
}

int TileFilter::GetWidth() const
{
    return width;
}

int TileFilter::GetHeight() const
{
    return height;
}

void TileFilter::Create(int areaWidth, int areaHeight)
{
    // The source is created at the size of the whole area, so one tile then covers it.
    source->Create(areaWidth, areaHeight);
    width = areaWidth;
    height = areaHeight;
}
