/*
 * Walks from the wanted state through its fallbacks until the cache yields a bitmap; true promises
 * a non-null info.bitmap, false a null one.
 */
#include "VornUI/StateImage.h"

#include "VornUI/ButtonImageState.h"
#include "VornUI/VornwxBitmapCache.h"

bool FindStateImage(const VornwxBitmapCache* cache, VORNIMAGETYPE state,
                    WallpaperImageInfo<wxBitmap>& info)
{
    info.bitmap = nullptr;
    if (cache == nullptr)
        return false;
    for (; state != VORNIMAGE_NONE; state = FallbackImageState(state))
        if (cache->GetImageInfo(state, info) && info.bitmap != nullptr)
            return true;
    info.bitmap = nullptr;
    return false;
}
