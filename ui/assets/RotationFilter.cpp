/*
 * Shows another filter rotated about a pivot by turning each requested coordinate back into the
 * source's and forwarding the call. The pixel methods go through the point methods, so the turned
 * position stays fractional until the source handles it. Sine and cosine are worked out once per
 * angle.
 */
#include "VornUI/RotationFilter.h"

#include <cmath>

RotationFilter::RotationFilter(Filter& from, double angle, int x, int y)
    : FilterDecorator(from), pivotX(x), pivotY(y)
{
    SetRotationAngle(angle);
}

RotationFilter::RotationFilter(std::unique_ptr<Filter> from, double angle, int x, int y)
    : FilterDecorator(std::move(from)), pivotX(x), pivotY(y)
{
    SetRotationAngle(angle);
}

RotationFilter::~RotationFilter() = default;

void RotationFilter::SetRotationPoint(int x, int y)
{
    pivotX = x;
    pivotY = y;
}

void RotationFilter::SetRotationAngle(double angle)
{
    degrees = angle;
    // The factor is -pi/180. The sign is negative because Map goes from the rotated picture back
    // to the source.
    const double theta = angle * -0.017453292519943295;
    cosine = std::cos(theta);
    sine = std::sin(theta);
}

void RotationFilter::Map(double x, double y, double& sourceX, double& sourceY) const
{
    const double dx = x - pivotX;
    const double dy = y - pivotY;
    // With pivot (0, 0) and 90 degrees the cosine is 0 and the sine -1, so the point (10, 0) is
    // looked up at (0, -10).
    sourceX = pivotX + cosine * dx - sine * dy;
    sourceY = pivotY + sine * dx + cosine * dy;
}

bool RotationFilter::WritePixel(int x, int y, const ColorA& colour)
{
    return WritePoint(x, y, colour);
}

bool RotationFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    return ReadPoint(colour, x, y);
}

bool RotationFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    return WritePointI(x, y, colour, intensity);
}

bool RotationFilter::WritePoint(double x, double y, const ColorA& colour)
{
    double sx, sy;
    Map(x, y, sx, sy);
    return source->WritePoint(sx, sy, colour);
}

bool RotationFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    double sx, sy;
    Map(x, y, sx, sy);
    return source->ReadPoint(colour, sx, sy);
}

bool RotationFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    double sx, sy;
    Map(x, y, sx, sy);
    return source->WritePointI(sx, sy, colour, intensity);
}
