/*
 * Gathers named bitmaps and named sets of button pictures into shared atlases, and gives back
 * their places by name. Both kinds of entry go through the private AddImage, which picks the atlas
 * or sets an oversize bitmap apart. The places point into bitmaps this holder owns, so they are
 * good only until ClearAll or the destructor runs.
 */
#include "VornUI/WallpaperBitmapHolder.h"

#include "VornUI/VornwxBitmapCache.h"

#include <wx/bitmap.h>

WallpaperBitmapHolder::WallpaperBitmapHolder() = default;

WallpaperBitmapHolder::~WallpaperBitmapHolder()
{
    ClearAll();
}

bool WallpaperBitmapHolder::AddImage(std::string name, const wxBitmap& image,
                                     WallpaperImageInfo<wxBitmap>& place)
{
    // A name already taken is refused before any atlas space is used. Images and caches are
    // searched separately, so both may use the same name.
    if (FindImage(name))
        return false;
    AddImage(&image, place);
    images.push_back({std::move(name), place});
    return true;
}

bool WallpaperBitmapHolder::GetImage(std::string name, WallpaperImageInfo<wxBitmap>& place) const
{
    const NamedImage* found = FindImage(name);
    if (!found)
        return false;
    place = found->place;
    return true;
}

bool WallpaperBitmapHolder::AddImageCache(std::string name, const VornwxBitmapCache& cache)
{
    if (FindCache(name))
        return false;
    // One slot per state, indexed by the state's value; a state the cache lacks keeps its default
    // place.
    std::vector<WallpaperImageInfo<wxBitmap>> places(VORNIMAGE_STATE_COUNT);
    for (int state = 0; state < VORNIMAGE_STATE_COUNT; ++state)
    {
        const wxBitmap* image = nullptr;
        if (cache.GetImage(static_cast<VORNIMAGETYPE>(state), image))
            AddImage(image, places[state]);
    }
    caches.push_back({std::move(name), std::move(places)});
    return true;
}

bool WallpaperBitmapHolder::GetImageCache(std::string name, VornwxBitmapCache& cache) const
{
    const NamedCache* found = FindCache(name);
    if (!found)
        return false;
    cache.Clear();
    cache.SetImageInfos(found->places);
    return true;
}

void WallpaperBitmapHolder::ClearAll()
{
    atlases.clear();
    oversize.clear();
    images.clear();
    caches.clear();
}

void WallpaperBitmapHolder::AddImage(const wxBitmap* image, WallpaperImageInfo<wxBitmap>& place)
{
    const bool hasData = image && image->IsOk();
    const int w = hasData ? image->GetWidth() : 0;
    const int h = hasData ? image->GetHeight() : 0;
    // Passing this test means a width or height above zero, so image cannot be null when it is
    // copied below.
    if (w > VornwxBitmapWallpaper::Size || h > VornwxBitmapWallpaper::Size)
    {
        oversize.push_back(std::make_unique<wxBitmap>(*image));
        // The bitmap is held through a pointer, so its address survives growth of the vector.
        place = {0, 0, w, h, oversize.back().get()};
        return;
    }
    if (atlases.empty())
        atlases.push_back(std::make_unique<VornwxBitmapWallpaper>());
    // Just the newest atlas is tried; gaps in earlier ones are not revisited. A fresh atlas has
    // room for any image that passed the size test, so the second add needs no check.
    if (!atlases.back()->AddImage(image, place))
    {
        atlases.push_back(std::make_unique<VornwxBitmapWallpaper>());
        atlases.back()->AddImage(image, place);
    }
}

const WallpaperBitmapHolder::NamedImage* WallpaperBitmapHolder::FindImage(const std::string& name) const
{
    for (const NamedImage& entry : images)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

const WallpaperBitmapHolder::NamedCache* WallpaperBitmapHolder::FindCache(const std::string& name) const
{
    for (const NamedCache& entry : caches)
        if (entry.name == name)
            return &entry;
    return nullptr;
}
