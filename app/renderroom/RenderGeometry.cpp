/*
 * Computes the pixel sizes of a render and, with a crop, scales view and crop rectangle by one
 * common factor. Without a crop the region is the whole image and the crop fields keep their -1.
 */
#include "renderroom/RenderGeometry.h"

#include <algorithm>

RenderGeometry RenderGeometry::Fit(int width, int height, int viewWidth, int viewHeight, const int* cropRect)
{
    RenderGeometry g;
    // A view is never smaller than a pixel; a zero side would scale by infinity.
    g.viewWidth = std::max(viewWidth, 1);
    g.viewHeight = std::max(viewHeight, 1);
    // One negative side discards both: 800 x -1 gives the view's size, not a width of 800.
    const bool useView = width < 0 || height < 0;
    g.requestedWidth = useView ? g.viewWidth : width;
    g.requestedHeight = useView ? g.viewHeight : height;
    g.crop = cropRect != nullptr;
    if (!g.crop)
    {
        g.fullWidth = g.regionWidth = g.requestedWidth;
        g.fullHeight = g.regionHeight = g.requestedHeight;
        return g;
    }
    // The larger ratio makes the image cover the request. A view of 800 x 600 asked for 1600 x 900
    // has ratios 2 and 1.5, so the full image is 1600 x 1200. The casts below cut fractions off.
    const double s = std::max(static_cast<double>(g.requestedWidth) / g.viewWidth,
                              static_cast<double>(g.requestedHeight) / g.viewHeight);
    g.fullWidth = static_cast<int>(g.viewWidth * s);
    g.fullHeight = static_cast<int>(g.viewHeight * s);
    g.cropX = static_cast<int>(s * cropRect[0]);
    g.cropY = static_cast<int>(s * cropRect[1]);
    g.cropWidth = g.regionWidth = static_cast<int>(s * cropRect[2]);
    g.cropHeight = g.regionHeight = static_cast<int>(s * cropRect[3]);
    return g;
}
