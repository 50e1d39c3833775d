/*
 * Packs many small bitmaps into one square atlas, left to right in rows, and tells the caller
 * where each one landed. A new row starts below the lowest edge reached so far.
 */
#include "VornUI/VornwxBitmapWallpaper.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>

VornwxBitmapWallpaper::VornwxBitmapWallpaper()
    : atlas(std::make_unique<wxBitmap>(Size, Size, wxBITMAP_SCREEN_DEPTH))
{
}

VornwxBitmapWallpaper::~VornwxBitmapWallpaper() = default;

bool VornwxBitmapWallpaper::AddImage(const wxBitmap* image, WallpaperImageInfo<wxBitmap>& place)
{
    const bool hasData = image && image->IsOk();
    const int w = hasData ? image->GetWidth() : 0;
    const int h = hasData ? image->GetHeight() : 0;
    if (w > Size || h > Size)
        return false;

    int x = 0;
    int y = 0;
    // Once shelfBottom has left -1, places holds at least one entry, so back() is valid.
    if (shelfBottom != -1)
    {
        const WallpaperImageInfo<wxBitmap>& last = places.back();
        x = last.x + last.width;
        y = last.y;
        if (Size < x + w)
        {
            x = 0;
            y = shelfBottom;
        }
        // Refusing before shelfBottom changes leaves the atlas as it was.
        if (Size < y + h)
            return false;
    }
    shelfBottom = std::max(shelfBottom, y + h);

    // An image without data draws nothing but still gets a zero-sized place and counts in
    // NumImages.
    if (w > 0 && h > 0)
    {
        wxMemoryDC dc(*atlas);
        dc.DrawBitmap(*image, x, y, false);
        dc.SelectObject(wxNullBitmap);
    }

    place.x = x;
    place.y = y;
    place.width = w;
    place.height = h;
    place.bitmap = atlas.get();
    places.push_back(place);
    return true;
}

int VornwxBitmapWallpaper::NumImages() const
{
    return static_cast<int>(places.size());
}
