/*
 * Reports the size of cached wxImage pictures, with -1 standing for a null image.
 */
#include "VornUI/VornwxImageCache.h"

VornwxImageCache::VornwxImageCache() = default;

VornwxImageCache::~VornwxImageCache() = default;

int VornwxImageCache::GetImageWidth(const wxImage* image) const
{
    return image ? image->GetWidth() : -1;
}

int VornwxImageCache::GetImageHeight(const wxImage* image) const
{
    return image ? image->GetHeight() : -1;
}
