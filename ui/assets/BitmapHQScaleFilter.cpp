#include "VornUI/BitmapHQScaleFilter.h"

#include "VornUI/BasicBitmapFilter.h"
#include "VornUI/DumbAntiAliasFilter.h"
#include "VornUI/ColourBytes.h"
#include "VornUI/FilterMath.h"
#include "VornUtil/Bitmap.h"

using FilterMath::Truncate;

BitmapHQScaleFilter::BitmapHQScaleFilter(Bitmap* bitmap, double scaleX, double scaleY) : image(bitmap), sx(scaleX), sy(scaleY) {}

BitmapHQScaleFilter::~BitmapHQScaleFilter() = default;

bool BitmapHQScaleFilter::Usable() const
{
    return image && sx != 0.0 && sy != 0.0;
}

bool BitmapHQScaleFilter::WritePixel(int x, int y, const ColorA& colour)
{
    return WritePoint(x, y, colour);
}

bool BitmapHQScaleFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    return ReadPoint(colour, x, y);
}

bool BitmapHQScaleFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    return WritePointI(x, y, colour, intensity);
}

bool BitmapHQScaleFilter::WritePoint(double x, double y, const ColorA& colour)
{
    if (!Usable())
        return false;
    BasicBitmapFilter surface(*image);
    DumbAntiAliasFilter(surface).WritePoint(x / sx, y / sy, colour);
    return true;
}

bool BitmapHQScaleFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    colour = ColorA(0.0, 0.0, 0.0, 0.0);
    if (!Usable())
        return false;
    const double u = x / sx;
    const double v = y / sy;
    if (!(u >= 0.0 && v >= 0.0 && u < image->GetWidth() && v < image->GetHeight()))
        return false;
    const double f = (sx + sy) * 0.5;
    const double radius = f >= 1.0 ? 1.5 : 1.0 / f;
    unsigned char rgba[4] = {0, 0, 0, 0};
    if (!image->GetHQColor(u, v, radius, rgba))
        return false;
    colour = ColorA(ByteToChannel(rgba[0]), ByteToChannel(rgba[1]), ByteToChannel(rgba[2]), 0.0);
    return true;
}

bool BitmapHQScaleFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    if (!Usable())
        return false;
    BasicBitmapFilter surface(*image);
    return DumbAntiAliasFilter(surface).WritePointI(x / sx, y / sy, colour, intensity);
}

int BitmapHQScaleFilter::GetWidth() const
{
    return image ? Truncate(image->GetWidth() * sx + 0.5) : 0;
}

int BitmapHQScaleFilter::GetHeight() const
{
    return image ? Truncate(image->GetHeight() * sy + 0.5) : 0;
}

void BitmapHQScaleFilter::Clear()
{
    if (image)
        image->Clear();
}

void BitmapHQScaleFilter::Create(int width, int height)
{
    if (Usable())
        image->Create(Truncate(width / sx + 0.5), Truncate(height / sy + 0.5), 3, 0);
}
