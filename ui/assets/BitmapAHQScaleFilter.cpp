/*
 * Binds the shared scaling filter to BitmapA, passing bitmap and factors on.
 */
#include "VornUI/BitmapAHQScaleFilter.h"

BitmapAHQScaleFilter::BitmapAHQScaleFilter(BitmapA* bitmap, double scaleX, double scaleY)
    : HQScaleFilter<BitmapA>(bitmap, scaleX, scaleY)
{
}

BitmapAHQScaleFilter::~BitmapAHQScaleFilter() = default;
