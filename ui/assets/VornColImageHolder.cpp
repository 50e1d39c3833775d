/*
 * Paints a colour swatch with a ring around it, once for each of six button states, and keeps the
 * pictures in a cache. A colour change repaints the whole set, because the swatch appears in all
 * of them.
 */
#include "VornUI/VornColImageHolder.h"

#include "VornUI/BasicwxImageFilter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/image.h>

VornColImageHolder::VornColImageHolder(int w, int h, Color backgroundColour, Color ringColour,
                                       Color ringMouseOverColour, Color ringDownColour,
                                       Color swatchColour)
    : width(w), height(h), swatch(swatchColour), background(backgroundColour), ring(ringColour),
      ringMouseOver(ringMouseOverColour), ringDown(ringDownColour),
      cache(std::make_unique<VornwxBitmapCache>())
{
    RefillImageCache();
}

VornColImageHolder::~VornColImageHolder() = default;

void VornColImageHolder::ChangeColour(Color colour)
{
    swatch = colour;
    RefillImageCache();
}

Color VornColImageHolder::GetCurrentColour() const
{
    return swatch;
}

// The holder keeps ownership. ChangeColour refills this same cache object, so the pointer stays
// good while the pictures inside are replaced.
const VornwxBitmapCache* VornColImageHolder::GetImageCache() const
{
    return cache.get();
}

void VornColImageHolder::RefillImageCache()
{
    cache->Clear();
    // Too small a size leaves the cache empty, as it has already been cleared.
    if (width < 1 || height < 1)
        return;
    const struct
    {
        VORNIMAGETYPE state;
        const Color* ring;
    } states[] = {
        {VORNIMAGE_OFF, &ring},           {VORNIMAGE_OFF_MOUSE_OVER, &ringMouseOver},
        {VORNIMAGE_OFF_DOWN, &ringDown},  {VORNIMAGE_ON, &ring},
        {VORNIMAGE_ON_MOUSE_OVER, &ringMouseOver}, {VORNIMAGE_ON_DOWN, &ringDown},
    };
    // One canvas serves all six states: each pass clears it, and the wxBitmap takes its own copy
    // of the pixels.
    wxImage canvas(width, height);
    const int cx = static_cast<int>(width * 0.5);
    const int cy = static_cast<int>(height * 0.5);
    for (const auto& entry : states)
    {
        BasicwxImageFilter surface(canvas);
        Clear(surface, CtoCA(background));
        // The swatch goes over the ring, so the order matters. A width of 20 gives radii 10 and 9,
        // which leaves one pixel of ring.
        DrawCircle(surface, cx, cy, static_cast<int>(width * 0.5), CtoCA(*entry.ring), true);
        DrawCircle(surface, cx, cy, static_cast<int>(width * 0.5 - 1.0), CtoCA(swatch), true);
        cache->AssignImageOwn(entry.state, new wxBitmap(canvas));
    }
}
