/*
 * Binds the shared surface filter to BitmapA; the bitmap stays the caller's.
 */
#include "VornUI/BasicBitmapAFilter.h"

BasicBitmapAFilter::BasicBitmapAFilter(BitmapA& bitmap) : BitmapSurfaceFilter<BitmapA>(bitmap) {}

BasicBitmapAFilter::~BasicBitmapAFilter() = default;
