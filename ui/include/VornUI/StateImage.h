#pragma once

#include "VornUI/VORNIMAGETYPE.h"
#include "VornUI/WallpaperImageInfo.h"

#include <wx/bitmap.h>

class VornwxBitmapCache;

// The place of the image a skin shows for the state, following the fallback
// chain when the skin has none for it; false with a null bitmap when there
// is no cache or the chain ends without an image.
bool FindStateImage(const VornwxBitmapCache* cache, VORNIMAGETYPE state,
                    WallpaperImageInfo<wxBitmap>& info);
