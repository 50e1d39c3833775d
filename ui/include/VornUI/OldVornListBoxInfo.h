#pragma once

#include "VornUI/VornListBoxInfo.h"

// The list-box skin as a list-box script fills it and as the asset manager
// keeps it: VornListBoxInfo's fields with an ownership flag after the cache.
struct OldVornListBoxInfo
{
    VornwxBitmapCache* imageCache = nullptr;
    int ownsImageCache = 0;  // 1: clearing the caches empties and deletes imageCache
    int textX = -1;
    int textY = -1;
    int textWidth = -1;
    int textHeight = -1;
    wxColour textColour;
    int maxDropHeight = -1;
    const wxBitmap* selDot = nullptr;
    wxColour dropBackgroundColour;
    wxColour highlightColour;
    wxColour highlightTextColour;
    const wxBitmap* scrollOff = nullptr;
    const wxBitmap* scrollUp = nullptr;
    const wxBitmap* scrollDown = nullptr;

    // The fields after the flag, as callers receive them.
    void CopyTo(VornListBoxInfo& info) const;
};
