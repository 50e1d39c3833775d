#pragma once

// The place of one image inside an atlas bitmap.
template <class T>
struct WallpaperImageInfo
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    T* bitmap = nullptr;  // the atlas, not owned; null: no place
};
