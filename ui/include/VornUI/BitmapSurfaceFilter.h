#pragma once

#include "VornUI/PixelSurfaceFilter.h"

class Bitmap;
class BitmapA;

// A 3-channel Bitmap or BitmapA as a filter. A BitmapA stores alpha in its
// fourth byte; a Bitmap reads alpha as 1 and does not store it. The image is
// borrowed; images of other channel counts are refused.
template <class Image>
class BitmapSurfaceFilter : public PixelSurfaceFilter
{
public:
    explicit BitmapSurfaceFilter(Image& image);
    ~BitmapSurfaceFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    // Outside: (0, 0, 0, 0) and false.
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    int GetWidth() const override;
    int GetHeight() const override;
    void Clear() override;
    // A BitmapA starts with alpha 255 everywhere.
    void Create(int width, int height) override;

    Image* GetImage() const { return image; }

private:
    unsigned char* PixelAt(int x, int y) const;

    Image* image;
};

extern template class BitmapSurfaceFilter<Bitmap>;
extern template class BitmapSurfaceFilter<BitmapA>;
