#pragma once

#include "VornUI/WallpaperImageInfo.h"

#include <memory>
#include <vector>

class wxBitmap;

// One atlas: a 1000 x 1000 bitmap filled in shelves. The next image goes
// right of the last one, or at the start of a new shelf below everything
// packed so far; there is no search for holes.
class VornwxBitmapWallpaper
{
public:
    static constexpr int Size = 1000;

    VornwxBitmapWallpaper();
    VornwxBitmapWallpaper(const VornwxBitmapWallpaper&) = delete;
    VornwxBitmapWallpaper& operator=(const VornwxBitmapWallpaper&) = delete;
    virtual ~VornwxBitmapWallpaper();

    // Draws the image into the atlas and answers its place; false (place
    // untouched) when it does not fit.
    bool AddImage(const wxBitmap* image, WallpaperImageInfo<wxBitmap>& place);
    int NumImages() const;

    // Bottom of the lowest image packed so far; -1 while empty.
    int GetShelfBottom() const { return shelfBottom; }

private:
    std::unique_ptr<wxBitmap> atlas;
    std::vector<WallpaperImageInfo<wxBitmap>> places;
    int shelfBottom = -1;
};
