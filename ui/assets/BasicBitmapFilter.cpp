#include "VornUI/BasicBitmapFilter.h"

#include "VornUI/ColourBytes.h"
#include "VornUI/FilterMath.h"
#include "VornUtil/Bitmap.h"

BasicBitmapFilter::BasicBitmapFilter(Bitmap& bitmap) : image(&bitmap) {}

BasicBitmapFilter::~BasicBitmapFilter() = default;

unsigned char* BasicBitmapFilter::PixelAt(int x, int y) const
{
    if (!image->GetData() || image->GetNumChannels() != 3 || x < 0 || y < 0 || x >= image->GetWidth() ||
        y >= image->GetHeight())
        return nullptr;
    return image->GetData() + (static_cast<size_t>(y) * image->GetWidth() + x) * 3;
}

bool BasicBitmapFilter::WritePixel(int x, int y, const ColorA& colour)
{
    unsigned char* p = PixelAt(x, y);
    if (!p)
        return false;
    p[0] = ChannelToByte(colour.r);
    p[1] = ChannelToByte(colour.g);
    p[2] = ChannelToByte(colour.b);
    return true;
}

bool BasicBitmapFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    const unsigned char* p = PixelAt(x, y);
    if (!p)
    {
        colour = ColorA(0.0, 0.0, 0.0, 0.0);
        return false;
    }
    colour = ColorA(ByteToChannel(p[0]), ByteToChannel(p[1]), ByteToChannel(p[2]), 1.0);
    return true;
}

bool BasicBitmapFilter::WritePixelI(int x, int y, const ColorA& colour, double w)
{
    unsigned char* p = PixelAt(x, y);
    if (!p)
        return false;
    p[0] = TruncatedByte(w * ChannelToByte(colour.r) + (1.0 - w) * p[0]);
    p[1] = TruncatedByte(w * ChannelToByte(colour.g) + (1.0 - w) * p[1]);
    p[2] = TruncatedByte(w * ChannelToByte(colour.b) + (1.0 - w) * p[2]);
    return true;
}

int BasicBitmapFilter::GetWidth() const
{
    return image->GetWidth();
}

int BasicBitmapFilter::GetHeight() const
{
    return image->GetHeight();
}

void BasicBitmapFilter::Clear()
{
    image->Clear();
}

void BasicBitmapFilter::Create(int width, int height)
{
    image->Create(width, height, 3, 0);
}
