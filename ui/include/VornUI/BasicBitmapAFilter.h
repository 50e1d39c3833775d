#pragma once

#include "VornUI/PixelSurfaceFilter.h"

class BitmapA;

// A BitmapA with 3 colour channels (4-byte pixels, alpha stored) as a
// filter. The bitmap is borrowed.
class BasicBitmapAFilter : public PixelSurfaceFilter
{
public:
    explicit BasicBitmapAFilter(BitmapA& image);
    ~BasicBitmapAFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    // Outside: (0, 0, 0, 0) and false.
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    int GetWidth() const override;
    int GetHeight() const override;
    void Clear() override;
    // Alpha 255 everywhere.
    void Create(int width, int height) override;

    BitmapA* GetImage() const { return image; }

private:
    unsigned char* PixelAt(int x, int y) const;

    BitmapA* image;
};
