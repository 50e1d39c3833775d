#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>

class VornwxBitmapCache;

// The skin of a list box or list button as callers receive and copy it.
// The pointers point into the asset manager's caches.
struct VornListBoxInfo
{
    VornwxBitmapCache* imageCache = nullptr;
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
};
