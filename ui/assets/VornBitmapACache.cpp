/*
 * Reports the size of cached BitmapA images, with -1 standing for a null image.
 */
#include "VornUI/VornBitmapACache.h"

VornBitmapACache::VornBitmapACache() = default;

VornBitmapACache::~VornBitmapACache() = default;

int VornBitmapACache::GetImageWidth(const BitmapA* image) const
{
    return image ? image->GetWidth() : -1;
}

int VornBitmapACache::GetImageHeight(const BitmapA* image) const
{
    return image ? image->GetHeight() : -1;
}
