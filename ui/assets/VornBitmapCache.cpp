/*
 * Reports the size of cached Bitmap images, with -1 standing for a null image.
 */
#include "VornUI/VornBitmapCache.h"

VornBitmapCache::VornBitmapCache() = default;

VornBitmapCache::~VornBitmapCache() = default;

int VornBitmapCache::GetImageWidth(const Bitmap* image) const
{
    return image ? image->GetWidth() : -1;
}

int VornBitmapCache::GetImageHeight(const Bitmap* image) const
{
    return image ? image->GetHeight() : -1;
}
