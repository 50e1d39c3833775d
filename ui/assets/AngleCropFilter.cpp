/*
 * Limits a wrapped filter to a sector around a centre point. Each read or write first asks Passes,
 * and outside the sector it returns false without calling the source, so a refused read leaves the
 * caller's colour as it was.
 */
#include "VornUI/AngleCropFilter.h"

#include "VornUI/FilterGeometry.h"
#include "VornUI/FilterMath.h"

AngleCropFilter::AngleCropFilter(Filter& source, double fromDegrees, double toDegrees, int x, int y)
    : FilterDecorator(source), centreX(x), centreY(y), from(fromDegrees), to(toDegrees)
{
}

AngleCropFilter::AngleCropFilter(std::unique_ptr<Filter> source, double fromDegrees,
                                 double toDegrees, int x, int y)
    : FilterDecorator(std::move(source)), centreX(x), centreY(y), from(fromDegrees), to(toDegrees)
{
}

AngleCropFilter::~AngleCropFilter() = default;

// Both limits belong to the sector. When from is greater than to, no angle satisfies both tests
// and nothing passes.
bool AngleCropFilter::Passes(int x, int y) const
{
    const double angle = GetAngle(centreX, centreY, x, y);
    return angle >= from && angle <= to;
}

// A point is judged by its truncated pixel coordinates, so points that truncate to the same pixel
// pass or fail together, while the source still receives the exact position.
bool AngleCropFilter::Passes(double x, double y) const
{
    return Passes(FilterMath::Truncate(x), FilterMath::Truncate(y));
}

bool AngleCropFilter::WritePixel(int x, int y, const ColorA& colour)
{
    return Passes(x, y) && source->WritePixel(x, y, colour);
}

bool AngleCropFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    return Passes(x, y) && source->ReadPixel(colour, x, y);
}

bool AngleCropFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    return Passes(x, y) && source->WritePixelI(x, y, colour, intensity);
}

bool AngleCropFilter::WritePoint(double x, double y, const ColorA& colour)
{
    return Passes(x, y) && source->WritePoint(x, y, colour);
}

bool AngleCropFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    return Passes(x, y) && source->ReadPoint(colour, x, y);
}

bool AngleCropFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    return Passes(x, y) && source->WritePointI(x, y, colour, intensity);
}
