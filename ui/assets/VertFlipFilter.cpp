/*
 * Presents a wrapped filter upside down by turning row y into H - 1 - y before passing the call
 * on. With a height of 10, row 0 reaches source row 9 and row 9 reaches row 0. The height is asked
 * for on each call, so a resized source is followed without any state here. The point versions
 * flip first and pass the result through Truncate.
 */
#include "VornUI/VertFlipFilter.h"

#include "VornUI/FilterMath.h"

using FilterMath::Truncate;

VertFlipFilter::~VertFlipFilter() = default;

bool VertFlipFilter::WritePixel(int x, int y, const ColorA& colour)
{
    const int H = source->GetHeight();
    return source->WritePixel(x, H - 1 - y, colour);
}

bool VertFlipFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    const int H = source->GetHeight();
    return source->ReadPixel(colour, x, H - 1 - y);
}

bool VertFlipFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    const int H = source->GetHeight();
    return source->WritePixelI(x, H - 1 - y, colour, intensity);
}

bool VertFlipFilter::WritePoint(double x, double y, const ColorA& colour)
{
    const int H = source->GetHeight();
    return source->WritePixel(Truncate(x), Truncate(H - 1 - y), colour);
}

bool VertFlipFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    const int H = source->GetHeight();
    return source->ReadPixel(colour, Truncate(x), Truncate(H - 1 - y));
}

bool VertFlipFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    const int H = source->GetHeight();
    return source->WritePixelI(Truncate(x), Truncate(H - 1 - y), colour, intensity);
}
