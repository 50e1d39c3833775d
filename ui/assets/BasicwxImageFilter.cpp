/*
 * Reads and writes single pixels of a wxImage as floating-point colours. PixelAt checks the bounds
 * and finds the bytes for the pixel methods, while SetRGB does the storing. The filter keeps a
 * bare pointer, so the picture must outlive it; an invalid picture reports a size of 0 by 0.
 */
#include "VornUI/BasicwxImageFilter.h"

#include "VornUI/ColourBytes.h"
#include "VornUI/FilterMath.h"

#include <wx/image.h>

BasicwxImageFilter::BasicwxImageFilter(wxImage& picture) : image(&picture) {}

BasicwxImageFilter::~BasicwxImageFilter() = default;

unsigned char* BasicwxImageFilter::PixelAt(int x, int y) const
{
    if (!image->IsOk() || x < 0 || y < 0 || x >= image->GetWidth() || y >= image->GetHeight())
        return nullptr;
    // Rows are packed at three bytes per pixel; size_t keeps the offset of a large picture from
    // overflowing int.
    return image->GetData() + (static_cast<size_t>(y) * image->GetWidth() + x) * 3;
}

bool BasicwxImageFilter::WritePixel(int x, int y, const ColorA& colour)
{
    if (!PixelAt(x, y))
        return false;
    image->SetRGB(x, y, TruncatedByte(0.5 + 255.0 * colour.r), TruncatedByte(0.5 + 255.0 * colour.g),
                  TruncatedByte(0.5 + 255.0 * colour.b));
    return true;
}

bool BasicwxImageFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    const unsigned char* p = PixelAt(x, y);
    if (!p)
        return false;
    // The picture's own alpha is not consulted, so pixels read as opaque.
    colour = ColorA(ByteToChannel(p[0]), ByteToChannel(p[1]), ByteToChannel(p[2]), 1.0);
    return true;
}

bool BasicwxImageFilter::WritePixelI(int x, int y, const ColorA& colour, double w)
{
    const unsigned char* p = PixelAt(x, y);
    if (!p)
        return false;
    // Blends in byte units with 0.5 added for rounding: white at w 0.25 over a byte of 100 gives
    // 63.75 + 0.5 + 75 = 139.25 before conversion.
    image->SetRGB(x, y, TruncatedByte(w * colour.r * 255.0 + 0.5 + (1.0 - w) * p[0]),
                  TruncatedByte(w * colour.g * 255.0 + 0.5 + (1.0 - w) * p[1]),
                  TruncatedByte(w * colour.b * 255.0 + 0.5 + (1.0 - w) * p[2]));
    return true;
}

int BasicwxImageFilter::GetWidth() const
{
    return image->IsOk() ? image->GetWidth() : 0;
}

int BasicwxImageFilter::GetHeight() const
{
    return image->IsOk() ? image->GetHeight() : 0;
}

void BasicwxImageFilter::Clear()
{
    image->Destroy();
}

void BasicwxImageFilter::Create(int width, int height)
{
    if (width < 1 || height < 1)
        image->Destroy();
    else
        image->Create(width, height);
}
