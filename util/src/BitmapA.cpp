/*
 * A bitmap with one alpha byte after the colour channels of each pixel. Reporting one extra byte
 * is enough for the base class to size, copy and sample it; Create also makes new pixels opaque.
 */
#include "VornUtil/BitmapA.h"

BitmapA::BitmapA() = default;

BitmapA::BitmapA(int width, int height, int channels, int withDepth)
{
    AllocateOrThrow(width, height, channels, withDepth);
}

// Copies here rather than in the base constructor, where virtual calls would not yet reach this
// class.
BitmapA::BitmapA(const BitmapA& other) : Bitmap()
{
    CopyFrom(other);
}

BitmapA::~BitmapA() = default;

BitmapA& BitmapA::operator=(const BitmapA& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

int BitmapA::ExtraBytesPerPixel() const
{
    return 1;
}

bool BitmapA::Create(int width, int height, int channels, int withDepth)
{
    if (!Allocate(width, height, channels, withDepth))
        return false;
    unsigned char* data = GetData();
    const std::size_t stride = GetPixelStride();
    const std::size_t size = GetDataSize();
    // Alpha is the last byte of each pixel: with 3 channels, bytes 3, 7, 11 and so on.
    for (std::size_t alpha = stride - 1; data && alpha < size; alpha += stride)
        data[alpha] = 255;
    return true;
}

bool BitmapA::GetColor(double x, double y, unsigned char* out) const
{
    // Needs three colours plus alpha, and out must hold four bytes.
    if (GetNumChannels() != 3)
    {
        out[0] = out[1] = out[2] = out[3] = 0;
        return false;
    }
    return SampleBilinear(x, y, 4, out);
}

bool BitmapA::GetHQColor(double x, double y, double radius, unsigned char* out) const
{
    if (GetNumChannels() != 3)
    {
        out[0] = out[1] = out[2] = out[3] = 0;
        return false;
    }
    return SampleDisc(x, y, radius, 4, out);
}
