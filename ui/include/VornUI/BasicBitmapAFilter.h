#pragma once

#include "VornUI/BitmapSurfaceFilter.h"

// A BitmapA with 3 colour channels (4-byte pixels, alpha stored) as a
// filter. The bitmap is borrowed; Create makes alpha 255 everywhere.
class BasicBitmapAFilter : public BitmapSurfaceFilter<BitmapA>
{
public:
    explicit BasicBitmapAFilter(BitmapA& image);
    ~BasicBitmapAFilter() override;
};
