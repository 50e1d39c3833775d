#pragma once

#include "VornUI/BitmapSurfaceFilter.h"

// A 3-channel Bitmap as a filter (alpha reads as 1 and is not stored).
// The bitmap is borrowed. Bitmaps of other channel counts are refused.
class BasicBitmapFilter : public BitmapSurfaceFilter<Bitmap>
{
public:
    explicit BasicBitmapFilter(Bitmap& image);
    ~BasicBitmapFilter() override;
};
