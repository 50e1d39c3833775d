#include "VornUI/BasicBitmapAFilter.h"

#include "VornUI/ColourBytes.h"
#include "VornUI/FilterMath.h"
#include "VornUtil/BitmapA.h"

BasicBitmapAFilter::BasicBitmapAFilter(BitmapA& bitmap) : image(&bitmap) {}

BasicBitmapAFilter::~BasicBitmapAFilter() = default;

unsigned char* BasicBitmapAFilter::PixelAt(int x, int y) const
{
    if (!image->GetData() || image->GetNumChannels() != 3 || x < 0 || y < 0 || x >= image->GetWidth() ||
        y >= image->GetHeight())
        return nullptr;
    return image->GetData() + (static_cast<size_t>(y) * image->GetWidth() + x) * 4;
}

bool BasicBitmapAFilter::WritePixel(int x, int y, const ColorA& colour)
{
    unsigned char* p = PixelAt(x, y);
    if (!p)
        return false;
    p[0] = ChannelToByte(colour.r);
    p[1] = ChannelToByte(colour.g);
    p[2] = ChannelToByte(colour.b);
    p[3] = ChannelToByte(colour.a);
    return true;
}

bool BasicBitmapAFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    const unsigned char* p = PixelAt(x, y);
    if (!p)
    {
        colour = ColorA(0.0, 0.0, 0.0, 0.0);
        return false;
    }
    colour = ColorA(ByteToChannel(p[0]), ByteToChannel(p[1]), ByteToChannel(p[2]), ByteToChannel(p[3]));
    return true;
}

bool BasicBitmapAFilter::WritePixelI(int x, int y, const ColorA& colour, double w)
{
    unsigned char* p = PixelAt(x, y);
    if (!p)
        return false;
    p[0] = TruncatedByte(w * ChannelToByte(colour.r) + (1.0 - w) * p[0]);
    p[1] = TruncatedByte(w * ChannelToByte(colour.g) + (1.0 - w) * p[1]);
    p[2] = TruncatedByte(w * ChannelToByte(colour.b) + (1.0 - w) * p[2]);
    p[3] = TruncatedByte(w * ChannelToByte(colour.a) + (1.0 - w) * p[3]);
    return true;
}

int BasicBitmapAFilter::GetWidth() const
{
    return image->GetWidth();
}

int BasicBitmapAFilter::GetHeight() const
{
    return image->GetHeight();
}

void BasicBitmapAFilter::Clear()
{
    image->Clear();
}

void BasicBitmapAFilter::Create(int width, int height)
{
    image->Create(width, height, 3, 0);
}
