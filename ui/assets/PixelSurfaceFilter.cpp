/*
 * Turns fractional coordinates into whole ones with FilterMath::Round and passes them to the pixel
 * methods, so a point touches a single pixel and is not blended over its neighbours.
 */
#include "VornUI/PixelSurfaceFilter.h"

#include "VornUI/FilterMath.h"

PixelSurfaceFilter::~PixelSurfaceFilter() = default;

bool PixelSurfaceFilter::WritePoint(double x, double y, const ColorA& colour)
{
    return WritePixel(FilterMath::Round(x), FilterMath::Round(y), colour);
}

bool PixelSurfaceFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    return ReadPixel(colour, FilterMath::Round(x), FilterMath::Round(y));
}

bool PixelSurfaceFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    return WritePixelI(FilterMath::Round(x), FilterMath::Round(y), colour, intensity);
}
