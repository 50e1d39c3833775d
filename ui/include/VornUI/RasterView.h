#pragma once

#include <cstddef>

class Bitmap;
class wxImage;

// A borrowed raster: row-major pixels, top row first, rows without gaps. The
// bytes belong to the bitmap or image it was made from and are never freed
// through the view; it is valid while that raster keeps its buffer.
template <typename Byte> struct BasicRasterView
{
    Byte* data = nullptr;
    int width = 0;
    int height = 0;
    // Bytes from one pixel to the next.
    int pixelStride = 0;

    bool Empty() const { return data == nullptr || width <= 0 || height <= 0; }
    Byte* Pixel(int x, int y) const
    {
        return data + (static_cast<std::size_t>(y) * width + x) * pixelStride;
    }
};

using RasterView = BasicRasterView<unsigned char>;
using ConstRasterView = BasicRasterView<const unsigned char>;

// Views of a bitmap (stride: colour channels, plus alpha for BitmapA) and of
// an image's RGB bytes (stride 3). An empty or invalid raster gives an empty view.
RasterView ViewOf(Bitmap& bitmap);
ConstRasterView ViewOf(const Bitmap& bitmap);
RasterView ViewOf(wxImage& image);
ConstRasterView ViewOf(const wxImage& image);
