#pragma once

#include "VornUtil/Color.h"

#include <memory>

class VornwxBitmapCache;

// Draws the state images of a round colour-swatch button: a disc in the
// swatch colour inside a one-pixel ring whose colour tells the state, on a
// square background. States off/on, mouse over and pressed are drawn; the
// disabled states stay empty.
class VornColImageHolder
{
public:
    VornColImageHolder(int width, int height, Color background, Color ring, Color ringMouseOver,
                       Color ringDown, Color swatch);
    VornColImageHolder(const VornColImageHolder&) = delete;
    VornColImageHolder& operator=(const VornColImageHolder&) = delete;
    virtual ~VornColImageHolder();

    // Redraws every image in the new colour, in place in the same cache.
    void ChangeColour(Color colour);
    Color GetCurrentColour() const;
    // Owned by the holder; valid for its lifetime.
    const VornwxBitmapCache* GetImageCache() const;

private:
    void RefillImageCache();

    int width;
    int height;
    Color swatch;
    Color background;
    Color ring;
    Color ringMouseOver;
    Color ringDown;
    std::unique_ptr<VornwxBitmapCache> cache;
};
