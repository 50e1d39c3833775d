/*
 * Mirrors an image left to right by forwarding each read and write to the source with x replaced
 * by W - 1 - x. In a source 10 wide, x 0 reaches column 9. The width is fetched on each call, so a
 * resized source is followed.
 */
#include "VornUI/HozFlipFilter.h"

#include "VornUI/FilterMath.h"

using FilterMath::Truncate;

HozFlipFilter::~HozFlipFilter() = default;

bool HozFlipFilter::WritePixel(int x, int y, const ColorA& colour)
{
    const int W = source->GetWidth();
    return source->WritePixel(W - 1 - x, y, colour);
}

bool HozFlipFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    const int W = source->GetWidth();
    return source->ReadPixel(colour, W - 1 - x, y);
}

bool HozFlipFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    const int W = source->GetWidth();
    return source->WritePixelI(W - 1 - x, y, colour, intensity);
}

bool HozFlipFilter::WritePoint(double x, double y, const ColorA& colour)
{
    const int W = source->GetWidth();
    // Points are flipped first and then truncated to one pixel, without blending: x 2.5 in width
    // 10 gives 6.5, so column 6.
    return source->WritePixel(Truncate(W - 1 - x), Truncate(y), colour);
}

bool HozFlipFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    const int W = source->GetWidth();
    return source->ReadPixel(colour, Truncate(W - 1 - x), Truncate(y));
}

bool HozFlipFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    const int W = source->GetWidth();
    return source->WritePixelI(Truncate(W - 1 - x), Truncate(y), colour, intensity);
}
