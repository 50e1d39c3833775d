/*
 * Binds the shared scaling filter to Bitmap, passing bitmap and factors on.
 */
#include "VornUI/BitmapHQScaleFilter.h"

BitmapHQScaleFilter::BitmapHQScaleFilter(Bitmap* bitmap, double scaleX, double scaleY)
    : HQScaleFilter<Bitmap>(bitmap, scaleX, scaleY)
{
}

BitmapHQScaleFilter::~BitmapHQScaleFilter() = default;
