/*
 * Redraws a skin bitmap at a new width and the same height, handing the new bitmap to the caller.
 */
#include "services/FieldSkinAtWidth.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

std::unique_ptr<wxBitmap> FieldSkinAtWidth(const wxBitmap& skin, int width, int cap)
{
    const int height = skin.GetHeight();
    auto sized = std::make_unique<wxBitmap>(width, height);
    wxMemoryDC source;
    source.SelectObjectAsSource(skin);
    wxMemoryDC target(*sized);
    // Halving keeps the ends from overlapping: width 12 with cap 10 gives 6 each, leaving no
    // middle columns.
    const int ends = std::min(cap, width / 2);
    target.Blit(0, 0, ends, height, &source, 0, 0);
    target.Blit(width - ends, 0, ends, height, &source, skin.GetWidth() - ends, 0);
    const int middle = skin.GetWidth() / 2;
    for (int x = ends; x < width - ends; ++x)
        target.Blit(x, 0, 1, height, &source, middle, 0);
    target.SelectObject(wxNullBitmap);
    return sized;
}
