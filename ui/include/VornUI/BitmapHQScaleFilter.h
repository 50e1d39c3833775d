#pragma once

#include "VornUI/HQScaleFilter.h"

// A Bitmap enlarged by (sx, sy), read with smoothing (alpha reads as 0).
class BitmapHQScaleFilter : public HQScaleFilter<Bitmap>
{
public:
    BitmapHQScaleFilter(Bitmap* image, double sx, double sy);
    ~BitmapHQScaleFilter() override;
};
