/*
 * Supplies the width and height queries through which the shared per-state cache template can
 * measure BitmapA images.
 */
#pragma once

#include "VornUI/VornImageCache.h"

#include "VornUtil/BitmapA.h"

// Per-state BitmapA images.
class VornBitmapACache : public VornImageCache<BitmapA>
{
public:
    VornBitmapACache();
    ~VornBitmapACache() override;

protected:
    int GetImageWidth(const BitmapA* image) const override;
    int GetImageHeight(const BitmapA* image) const override;
};
