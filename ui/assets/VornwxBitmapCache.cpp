/*
 * Reports bitmap sizes, with -1 for a null pointer and 0 for a bitmap without data, and cuts
 * single pictures out of a shared wallpaper bitmap.
 */
#include "VornUI/VornwxBitmapCache.h"

VornwxBitmapCache::VornwxBitmapCache() = default;

VornwxBitmapCache::~VornwxBitmapCache() = default;

int VornwxBitmapCache::GetImageWidth(const wxBitmap* image) const
{
    if (!image)
        return -1;
    return image->IsOk() ? image->GetWidth() : 0;
}

int VornwxBitmapCache::GetImageHeight(const wxBitmap* image) const
{
    if (!image)
        return -1;
    return image->IsOk() ? image->GetHeight() : 0;
}

wxBitmap* VornwxBitmapCache::MakeImageFromWallpaper(WallpaperImageInfo<wxBitmap> info) const
{
    if (!info.bitmap || !info.bitmap->IsOk() || info.width < 1 || info.height < 1)
        return nullptr;
    const wxRect area(info.x, info.y, info.width, info.height);
    // GetSubBitmap needs an area wholly inside the bitmap. In one 64 wide, x 60 with width 8 is
    // refused.
    if (!wxRect(0, 0, info.bitmap->GetWidth(), info.bitmap->GetHeight()).Contains(area))
        return nullptr;
    return new wxBitmap(info.bitmap->GetSubBitmap(area));
}
