/*
 * Converts colours and pixel data between the program's own rasters and the wxWidgets types, and
 * also copies and clears rasters. Most pixel conversions take the same path: view the source, give
 * the target the right size, then move the colour bytes through views that hide the differing
 * pixel strides. Alpha is not carried from one type to another: it is dropped where the target has
 * none and set to opaque where it has. Wx bitmaps are reached by way of a wxImage.
 */
#include "VornUI/RasterConvert.h"

#include "VornUI/ColourBytes.h"
#include "VornUI/RasterView.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <cstring>

namespace
{

// The integer mean of the three bytes, the grey of 1-channel rasters.
unsigned char Grey(unsigned char r, unsigned char g, unsigned char b)
{
    // The bytes are added as int, so the sum cannot wrap: 255, 0, 0 gives 85.
    return static_cast<unsigned char>((r + g + b) / 3);
}

std::size_t PixelCount(int width, int height)
{
    // Widened before multiplying, so that large rasters do not overflow an int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

bool SameSize(const wxImage& image, int width, int height)
{
    return image.IsOk() && image.GetWidth() == width && image.GetHeight() == height;
}

// Copies the colour bytes of every pixel between rasters of equal size
// (one block move when neither has bytes beyond them); an alpha byte the
// target has beyond them becomes 255.
void CopyColourBytes(RasterView target, ConstRasterView source, int channels)
{
    // Only the source's size is used, so the target must already have room for as many pixels.
    const std::size_t count = PixelCount(source.width, source.height);
    if (target.pixelStride == channels && source.pixelStride == channels)
    {
        std::memcpy(target.data, source.data, count * static_cast<std::size_t>(channels));
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        unsigned char* out = target.data + i * target.pixelStride;
        std::memcpy(out, source.data + i * source.pixelStride, static_cast<std::size_t>(channels));
        if (target.pixelStride > channels)
            out[channels] = 255;
    }
}

// Writes the colour bytes of every source pixel (3, or 1 as a grey triple)
// into the image of the same size; false for other channel counts.
bool FillImage(wxImage& image, ConstRasterView source, int channels)
{
    // The image must already have the source's size, since its pixels are written without a
    // further check.
    if (channels == 3)
    {
        CopyColourBytes(ViewOf(image), source, 3);
        return true;
    }
    if (channels != 1)
        return false;
    unsigned char* out = image.GetData();
    const std::size_t count = PixelCount(source.width, source.height);
    for (std::size_t i = 0; i < count; ++i, out += 3)
        out[0] = out[1] = out[2] = source.data[i * source.pixelStride];
    return true;
}

bool MakeImage(wxImage& image, int width, int height)
{
    // The pixels stay uninitialised, so the caller has to fill the image after a success.
    return width > 0 && height > 0 && image.Create(width, height, false);
}

// Repeats the pattern of pattern.size() bytes over every pixel.
void FillPixels(RasterView view, const unsigned char* pattern, int length)
{
    const std::size_t count = PixelCount(view.width, view.height);
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(view.data + i * view.pixelStride, pattern, static_cast<std::size_t>(length));
}

// Gives every pixel one colour; false for a bitmap of size 0 by 0 or with a channel count other
// than 1 or 3. withAlpha must be set only for rasters with an alpha byte behind the colour, since
// it makes the pattern one byte longer than the channels.
bool FillBitmap(Bitmap& bitmap, const unsigned char rgba[4], bool withAlpha)
{
    if (bitmap.GetWidth() == 0 && bitmap.GetHeight() == 0)
        return false;
    const int channels = bitmap.GetNumChannels();
    if (channels != 1 && channels != 3)
        return false;
    const RasterView view = ViewOf(bitmap);
    if (view.Empty())
        return true;
    unsigned char pattern[4];
    int length = 0;
    // The pattern mirrors one pixel in memory: three colour bytes or one grey byte, then the alpha
    // if wanted, so 1 to 4 bytes in all.
    if (channels == 3)
    {
        pattern[length++] = rgba[0];
        pattern[length++] = rgba[1];
        pattern[length++] = rgba[2];
    }
    else
        pattern[length++] = Grey(rgba[0], rgba[1], rgba[2]);
    if (withAlpha)
        pattern[length++] = rgba[3];
    FillPixels(view, pattern, length);
    return true;
}

} // namespace

wxColour CtoWxC(const Color& colour)
{
    return wxColour(ChannelToByte(colour.r), ChannelToByte(colour.g), ChannelToByte(colour.b));
}

wxColour CAtoWxC(const ColorA& colour)
{
    // The alpha is dropped, so the wxColour is opaque.
    return wxColour(ChannelToByte(colour.r), ChannelToByte(colour.g), ChannelToByte(colour.b));
}

Color WxCtoC(const wxColour& colour)
{
    return Color(ByteToChannel(colour.Red()), ByteToChannel(colour.Green()), ByteToChannel(colour.Blue()));
}

ColorA WxCtoCA(const wxColour& colour)
{
    // The alpha is 1.0 whatever the alpha of the wxColour.
    return ColorA(ByteToChannel(colour.Red()), ByteToChannel(colour.Green()), ByteToChannel(colour.Blue()),
                  1.0);
}

ColorA CtoCA(const Color& colour)
{
    return ColorA(colour.r, colour.g, colour.b, 1.0);
}

Color CAtoC(const ColorA& colour)
{
    return Color(colour.r, colour.g, colour.b);
}

bool ConvertTo(Bitmap& bitmap, const wxImage& image)
{
    if (!image.IsOk())
        return false;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // A bitmap that already has the right size and three channels keeps its memory; its colour
    // bytes are simply overwritten.
    if (bitmap.GetWidth() != width || bitmap.GetHeight() != height || bitmap.GetNumChannels() != 3 ||
        !bitmap.GetData())
    {
        bitmap.Clear();
        if (!bitmap.Create(width, height, 3, 0))
            return false;
    }
    CopyColourBytes(ViewOf(bitmap), ViewOf(image), 3);
    return true;
}

bool ConvertTo(BitmapA& bitmap, const wxImage& image)
{
    if (!image.IsOk())
        return false;
    // Unlike the Bitmap version this one creates the raster anew each time. An alpha plane of the
    // image is not read; the copy below makes the pixels opaque.
    bitmap.Clear();
    if (!bitmap.Create(image.GetWidth(), image.GetHeight(), 3, 0))
        return false;
    CopyColourBytes(ViewOf(bitmap), ViewOf(image), 3);
    return true;
}

bool ConvertTo(wxImage& image, const Bitmap& bitmap)
{
    const ConstRasterView source = ViewOf(bitmap);
    if (source.Empty())
        return false;
    // An image of the right size is written in place, which spares an allocation when the same one
    // is filled again and again.
    if (!SameSize(image, source.width, source.height) && !MakeImage(image, source.width, source.height))
        return false;
    return FillImage(image, source, bitmap.GetNumChannels());
}

bool ConvertTo(wxImage& image, const BitmapA& bitmap)
{
    const ConstRasterView source = ViewOf(bitmap);
    // An empty bitmap fails before the image is touched, because a wxImage cannot have a size of
    // zero.
    if (source.Empty() || !MakeImage(image, source.width, source.height))
        return false;
    return FillImage(image, source, bitmap.GetNumChannels());
}

bool ConvertTo(wxBitmap& target, const Bitmap& bitmap)
{
    wxImage image;
    if (!ConvertTo(image, bitmap))
        return false;
    target = wxBitmap(image);
    return true;
}

bool ConvertTo(wxBitmap& target, const BitmapA& bitmap)
{
    const ConstRasterView source = ViewOf(bitmap);
    wxImage image;
    if (source.Empty() || !MakeImage(image, source.width, source.height))
        return false;
    const bool filled = FillImage(image, source, bitmap.GetNumChannels());
    target = wxBitmap(image);
    return filled;
}

bool ConvertTo(Bitmap& target, const BitmapA& source)
{
    target.Clear();
    // A source without data is not an error: the target ends up empty as well.
    if (!source.GetData())
        return true;
    if (!target.Create(source.GetWidth(), source.GetHeight(), source.GetNumChannels(), source.hasDepth()))
        return false;
    // The channel count, not the pixel stride, sets how many bytes are copied, so the source's
    // alpha stays behind.
    CopyColourBytes(ViewOf(target), ViewOf(source), source.GetNumChannels());
    return true;
}

bool ConvertTo(BitmapA& target, const Bitmap& source)
{
    target.Clear();
    if (!source.GetData())
        return true;
    if (!target.Create(source.GetWidth(), source.GetHeight(), source.GetNumChannels(), 0))
        return false;
    // Both sides have the same channel count, and the alpha that the target adds becomes 255.
    CopyColourBytes(ViewOf(target), ViewOf(source), source.GetNumChannels());
    return true;
}

bool Copy(wxImage& target, const wxImage& source)
{
    // IsSameAs tells whether both already share the same pixel data, in which case there is
    // nothing to do. The assignment shares the data too, rather than duplicating it.
    if (!target.IsSameAs(source))
        target = source;
    return true;
}

bool Copy(Bitmap& target, const Bitmap& source)
{
    if (&target != &source)
        target = source;
    // Success means that both are valid or both are not, so copying an empty bitmap succeeds while
    // a copy that came out empty from a valid source fails.
    return static_cast<bool>(target) == static_cast<bool>(source);
}

bool Copy(BitmapA& target, const BitmapA& source)
{
    if (&target != &source)
        target = source;
    return static_cast<bool>(target) == static_cast<bool>(source);
}

bool ClearwxImage(wxImage& image, const Color& colour)
{
    if (!image.IsOk() || (image.GetWidth() == 0 && image.GetHeight() == 0))
        return false;
    const unsigned char rgb[3] = {ChannelToByte(colour.r), ChannelToByte(colour.g), ChannelToByte(colour.b)};
    FillPixels(ViewOf(image), rgb, 3);
    return true;
}

bool ClearBitmap(Bitmap& bitmap, const Color& colour)
{
    const unsigned char rgba[4] = {ChannelToByte(colour.r), ChannelToByte(colour.g), ChannelToByte(colour.b),
                                   255};
    return FillBitmap(bitmap, rgba, false);
}

bool ClearBitmap(BitmapA& bitmap, const Color& colour)
{
    // A plain Color has no alpha, so the pixels become opaque; the ColorA version below writes the
    // alpha it is given.
    const unsigned char rgba[4] = {ChannelToByte(colour.r), ChannelToByte(colour.g), ChannelToByte(colour.b),
                                   255};
    return FillBitmap(bitmap, rgba, true);
}

bool ClearBitmap(BitmapA& bitmap, const ColorA& colour)
{
    const unsigned char rgba[4] = {ChannelToByte(colour.r), ChannelToByte(colour.g), ChannelToByte(colour.b),
                                   ChannelToByte(colour.a)};
    return FillBitmap(bitmap, rgba, true);
}
