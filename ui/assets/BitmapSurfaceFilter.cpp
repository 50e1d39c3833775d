/*
 * Reads and writes the pixels of a Bitmap or BitmapA through one template. PixelAt does the bounds
 * check and address arithmetic for the three pixel methods, which return false when it gives null.
 * The image is held by bare pointer and must outlive the filter.
 */
#include "VornUI/BitmapSurfaceFilter.h"

#include "VornUI/ColourBytes.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <type_traits>

namespace
{
template <class Image>
constexpr bool StoresAlpha = std::is_same_v<Image, BitmapA>;

// A BitmapA pixel takes four bytes although PixelAt expects a channel count of 3 there too, so the
// stride has to come from the type and not from the image.
template <class Image>
constexpr std::size_t PixelBytes = StoresAlpha<Image> ? 4 : 3;
} // namespace

template <class Image>
BitmapSurfaceFilter<Image>::BitmapSurfaceFilter(Image& bitmap) : image(&bitmap)
{
}

template <class Image>
BitmapSurfaceFilter<Image>::~BitmapSurfaceFilter() = default;

template <class Image>
unsigned char* BitmapSurfaceFilter<Image>::PixelAt(int x, int y) const
{
    if (!image->GetData() || image->GetNumChannels() != 3 || x < 0 || y < 0 || x >= image->GetWidth() ||
        y >= image->GetHeight())
        return nullptr;
    // With width 10, pixel (2, 1) is number 12, which starts at byte 36 in a Bitmap and at byte 48
    // in a BitmapA.
    return image->GetData() + (static_cast<size_t>(y) * image->GetWidth() + x) * PixelBytes<Image>;
}

template <class Image>
bool BitmapSurfaceFilter<Image>::WritePixel(int x, int y, const ColorA& colour)
{
    unsigned char* p = PixelAt(x, y);
    if (!p)
        return false;
    p[0] = ChannelToByte(colour.r);
    p[1] = ChannelToByte(colour.g);
    p[2] = ChannelToByte(colour.b);
    if constexpr (StoresAlpha<Image>)
        p[3] = ChannelToByte(colour.a);
    return true;
}

template <class Image>
bool BitmapSurfaceFilter<Image>::ReadPixel(ColorA& colour, int x, int y) const
{
    const unsigned char* p = PixelAt(x, y);
    if (!p)
    {
        // Cleared so that a caller ignoring the result does not go on with a stale colour.
        colour = ColorA(0.0, 0.0, 0.0, 0.0);
        return false;
    }
    const double alpha = StoresAlpha<Image> ? ByteToChannel(p[PixelBytes<Image> - 1]) : 1.0;
    colour = ColorA(ByteToChannel(p[0]), ByteToChannel(p[1]), ByteToChannel(p[2]), alpha);
    return true;
}

template <class Image>
bool BitmapSurfaceFilter<Image>::WritePixelI(int x, int y, const ColorA& colour, double w)
{
    unsigned char* p = PixelAt(x, y);
    if (!p)
        return false;
    // Mixes in byte units, alpha included where it is stored: a new byte of 200 at w 0.25 over an
    // old 100 gives 50 + 75 = 125.
    p[0] = TruncatedByte(w * ChannelToByte(colour.r) + (1.0 - w) * p[0]);
    p[1] = TruncatedByte(w * ChannelToByte(colour.g) + (1.0 - w) * p[1]);
    p[2] = TruncatedByte(w * ChannelToByte(colour.b) + (1.0 - w) * p[2]);
    if constexpr (StoresAlpha<Image>)
        p[3] = TruncatedByte(w * ChannelToByte(colour.a) + (1.0 - w) * p[3]);
    return true;
}

template <class Image>
int BitmapSurfaceFilter<Image>::GetWidth() const
{
    return image->GetWidth();
}

template <class Image>
int BitmapSurfaceFilter<Image>::GetHeight() const
{
    return image->GetHeight();
}

template <class Image>
void BitmapSurfaceFilter<Image>::Clear()
{
    image->Clear();
}

template <class Image>
void BitmapSurfaceFilter<Image>::Create(int width, int height)
{
    image->Create(width, height, 3, 0);
}

// The member definitions live in this source file, so a further image type needs its own
// instantiation here to link.
template class BitmapSurfaceFilter<Bitmap>;
template class BitmapSurfaceFilter<BitmapA>;
