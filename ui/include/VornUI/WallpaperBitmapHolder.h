#pragma once

#include "VornUI/VornwxBitmapWallpaper.h"
#include "VornUI/WallpaperImageInfo.h"

#include <memory>
#include <string>
#include <vector>

class VornwxBitmapCache;
class wxBitmap;

// The store of atlases shared by all skins. Packs images into the newest
// atlas, opens another when it is full, keeps images too large for any
// atlas as bitmaps of their own, and remembers places under exact names.
class WallpaperBitmapHolder
{
public:
    WallpaperBitmapHolder();
    WallpaperBitmapHolder(const WallpaperBitmapHolder&) = delete;
    WallpaperBitmapHolder& operator=(const WallpaperBitmapHolder&) = delete;
    virtual ~WallpaperBitmapHolder();

    // False for a name already present (nothing packed, place untouched).
    bool AddImage(std::string name, const wxBitmap& image, WallpaperImageInfo<wxBitmap>& place);
    bool GetImage(std::string name, WallpaperImageInfo<wxBitmap>& place) const;

    // Packs the cache's state images (states 0-9 in order) under the name.
    bool AddImageCache(std::string name, const VornwxBitmapCache& cache);
    // Clears the cache and gives it the ten places recorded for the name.
    bool GetImageCache(std::string name, VornwxBitmapCache& cache) const;

    // Drops every atlas and place; places handed out before are invalid.
    void ClearAll();

    int NumAtlases() const { return static_cast<int>(atlases.size()); }

private:
    struct NamedImage
    {
        std::string name;
        WallpaperImageInfo<wxBitmap> place;
    };
    struct NamedCache
    {
        std::string name;
        std::vector<WallpaperImageInfo<wxBitmap>> places;
    };

    // Always yields a place: oversize images become bitmaps of their own.
    void AddImage(const wxBitmap* image, WallpaperImageInfo<wxBitmap>& place);
    const NamedImage* FindImage(const std::string& name) const;
    const NamedCache* FindCache(const std::string& name) const;

    std::vector<std::unique_ptr<VornwxBitmapWallpaper>> atlases;
    std::vector<std::unique_ptr<wxBitmap>> oversize;
    std::vector<NamedImage> images;
    std::vector<NamedCache> caches;
};
