#include "VornUI/BitmapAHQScaleFilter.h"

#include "VornUI/BasicBitmapAFilter.h"
#include "VornUI/DumbAntiAliasFilter.h"
#include "VornUI/ColourBytes.h"
#include "VornUI/FilterMath.h"
#include "VornUtil/BitmapA.h"

using FilterMath::Truncate;

BitmapAHQScaleFilter::BitmapAHQScaleFilter(BitmapA* bitmap, double scaleX, double scaleY) : image(bitmap), sx(scaleX), sy(scaleY) {}

BitmapAHQScaleFilter::~BitmapAHQScaleFilter() = default;

bool BitmapAHQScaleFilter::Usable() const
{
    return image && sx != 0.0 && sy != 0.0;
}

bool BitmapAHQScaleFilter::WritePixel(int x, int y, const ColorA& colour)
{
    return WritePoint(x, y, colour);
}

bool BitmapAHQScaleFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    return ReadPoint(colour, x, y);
}

bool BitmapAHQScaleFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    return WritePointI(x, y, colour, intensity);
}

bool BitmapAHQScaleFilter::WritePoint(double x, double y, const ColorA& colour)
{
    if (!Usable())
        return false;
    BasicBitmapAFilter surface(*image);
    DumbAntiAliasFilter(surface).WritePoint(x / sx, y / sy, colour);
    return true;
}

bool BitmapAHQScaleFilter::ReadPoint(ColorA& colour, double x, double y) const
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
    colour = ColorA(ByteToChannel(rgba[0]), ByteToChannel(rgba[1]), ByteToChannel(rgba[2]), ByteToChannel(rgba[3]));
    return true;
}

bool BitmapAHQScaleFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    if (!Usable())
        return false;
    BasicBitmapAFilter surface(*image);
    return DumbAntiAliasFilter(surface).WritePointI(x / sx, y / sy, colour, intensity);
}

int BitmapAHQScaleFilter::GetWidth() const
{
    return image ? Truncate(image->GetWidth() * sx + 0.5) : 0;
}

int BitmapAHQScaleFilter::GetHeight() const
{
    return image ? Truncate(image->GetHeight() * sy + 0.5) : 0;
}

void BitmapAHQScaleFilter::Clear()
{
    if (image)
        image->Clear();
}

void BitmapAHQScaleFilter::Create(int width, int height)
{
    if (Usable())
        image->Create(Truncate(width / sx + 0.5), Truncate(height / sy + 0.5), 3, 0);
}
