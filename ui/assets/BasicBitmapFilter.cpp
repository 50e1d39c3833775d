/*
 * Binds the shared surface filter to Bitmap; the bitmap stays the caller's.
 */
#include "VornUI/BasicBitmapFilter.h"

BasicBitmapFilter::BasicBitmapFilter(Bitmap& bitmap) : BitmapSurfaceFilter<Bitmap>(bitmap) {}

BasicBitmapFilter::~BasicBitmapFilter() = default;
