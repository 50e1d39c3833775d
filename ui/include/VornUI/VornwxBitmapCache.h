#pragma once

#include "VornUI/VornWallpaperImageCache.h"

#include <wx/bitmap.h>

// Per-state wxBitmaps, held as bitmaps of their own or as atlas places.
// Every skinned control draws from one of these.
class VornwxBitmapCache : public VornWallpaperImageCache<wxBitmap>
{
public:
    VornwxBitmapCache();
    ~VornwxBitmapCache() override;

protected:
    // -1 for no bitmap, 0 for a bitmap without image data.
    int GetImageWidth(const wxBitmap* image) const override;
    int GetImageHeight(const wxBitmap* image) const override;
    wxBitmap* MakeImageFromWallpaper(WallpaperImageInfo<wxBitmap> info) const override;
};
