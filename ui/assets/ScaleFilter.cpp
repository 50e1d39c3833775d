/*
 * Shows another filter enlarged or reduced by dividing coordinates by the scale factors before
 * forwarding them, while sizes are multiplied by them. Whole pixel coordinates take the same
 * fractional path as points.
 */
#include "VornUI/ScaleFilter.h"

#include "VornUI/FilterMath.h"

using FilterMath::Truncate;

ScaleFilter::ScaleFilter(Filter& from, double scaleX, double scaleY)
    : FilterDecorator(from), sx(scaleX), sy(scaleY)
{
}

ScaleFilter::ScaleFilter(std::unique_ptr<Filter> from, double scaleX, double scaleY)
    : FilterDecorator(std::move(from)), sx(scaleX), sy(scaleY)
{
}

ScaleFilter::~ScaleFilter() = default;

bool ScaleFilter::WritePixel(int x, int y, const ColorA& colour)
{
    return WritePoint(x, y, colour);
}

bool ScaleFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    return ReadPoint(colour, x, y);
}

bool ScaleFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    return WritePointI(x, y, colour, intensity);
}

bool ScaleFilter::WritePoint(double x, double y, const ColorA& colour)
{
    // Usable() comes first so that the division is skipped when it fails, and the call then
    // returns false. With a scale of 2, x = 30 reaches the source at 15.
    return Usable() && source->WritePoint(x / sx, y / sy, colour);
}

bool ScaleFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    return Usable() && source->ReadPoint(colour, x / sx, y / sy);
}

bool ScaleFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    return Usable() && source->WritePointI(x / sx, y / sy, colour, intensity);
}

int ScaleFilter::GetWidth() const
{
    // Adding 0.5 rounds to the nearest whole size: 101 at a scale of 0.5 gives 51.
    return Truncate(source->GetWidth() * sx + 0.5);
}

int ScaleFilter::GetHeight() const
{
    return Truncate(source->GetHeight() * sy + 0.5);
}

void ScaleFilter::Create(int width, int height)
{
    // The size asked for is the scaled one, so the source gets its inverse: 150 at a scale of 1.5
    // creates 100.
    if (Usable())
        source->Create(Truncate(width / sx + 0.5), Truncate(height / sy + 0.5));
}
