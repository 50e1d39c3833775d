#pragma once

#include "VornUI/HQScaleFilter.h"

// A BitmapA enlarged by (sx, sy), read with smoothing (alpha from the image).
class BitmapAHQScaleFilter : public HQScaleFilter<BitmapA>
{
public:
    BitmapAHQScaleFilter(BitmapA* image, double sx, double sy);
    ~BitmapAHQScaleFilter() override;
};
