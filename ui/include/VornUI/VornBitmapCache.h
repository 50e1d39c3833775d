/*
 * Supplies the width and height queries that let the shared per-state cache template measure plain
 * Bitmap images.
 */
#pragma once

#include "VornUI/VornImageCache.h"

#include "VornUtil/Bitmap.h"

// Per-state Bitmap images.
class VornBitmapCache : public VornImageCache<Bitmap>
{
public:
    VornBitmapCache();
    ~VornBitmapCache() override;

protected:
    int GetImageWidth(const Bitmap* image) const override;
    int GetImageHeight(const Bitmap* image) const override;
};
