#pragma once

#include "VornUI/PixelSurfaceFilter.h"

class Bitmap;

// A 3-channel Bitmap as a filter (alpha reads as 1 and is not stored).
// The bitmap is borrowed. Bitmaps of other channel counts are refused.
class BasicBitmapFilter : public PixelSurfaceFilter
{
public:
    explicit BasicBitmapFilter(Bitmap& image);
    ~BasicBitmapFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    // Outside: (0, 0, 0, 0) and false.
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    int GetWidth() const override;
    int GetHeight() const override;
    void Clear() override;
    void Create(int width, int height) override;

    Bitmap* GetImage() const { return image; }

private:
    unsigned char* PixelAt(int x, int y) const;

    Bitmap* image;
};
