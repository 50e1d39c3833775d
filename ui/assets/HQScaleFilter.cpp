/*
 * Presents an image as if it were scaled by sx and sy, without building a scaled copy. Callers use
 * scaled coordinates; reads and writes divide them by the scale to reach the image, while the size
 * methods multiply. Writes go through an anti-aliasing filter laid over the image, and reads
 * sample an area whose radius depends on the scale. The image is held by pointer and not freed
 * here, so it must outlive the filter.
 */
#include "VornUI/HQScaleFilter.h"

#include "VornUI/BitmapSurfaceFilter.h"
#include "VornUI/ColourBytes.h"
#include "VornUI/DumbAntiAliasFilter.h"
#include "VornUI/FilterMath.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <type_traits>

using FilterMath::Truncate;

template <class Image>
HQScaleFilter<Image>::HQScaleFilter(Image* bitmap, double scaleX, double scaleY)
    : image(bitmap), sx(scaleX), sy(scaleY)
{
}

template <class Image>
HQScaleFilter<Image>::~HQScaleFilter() = default;

template <class Image>
bool HQScaleFilter<Image>::Usable() const
{
    // A zero scale would make every coordinate division below meaningless.
    return image && sx != 0.0 && sy != 0.0;
}

template <class Image>
bool HQScaleFilter<Image>::WritePixel(int x, int y, const ColorA& colour)
{
    return WritePoint(x, y, colour);
}

template <class Image>
bool HQScaleFilter<Image>::ReadPixel(ColorA& colour, int x, int y) const
{
    return ReadPoint(colour, x, y);
}

template <class Image>
bool HQScaleFilter<Image>::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    return WritePointI(x, y, colour, intensity);
}

template <class Image>
bool HQScaleFilter<Image>::WritePoint(double x, double y, const ColorA& colour)
{
    if (!Usable())
        return false;
    BitmapSurfaceFilter<Image> surface(*image);
    DumbAntiAliasFilter(surface).WritePoint(x / sx, y / sy, colour);
    return true;
}

template <class Image>
bool HQScaleFilter<Image>::ReadPoint(ColorA& colour, double x, double y) const
{
    // Cleared first, so a failed read leaves a defined colour of all zeros.
    colour = ColorA(0.0, 0.0, 0.0, 0.0);
    if (!Usable())
        return false;
    const double u = x / sx;
    const double v = y / sy;
    // Written as a negated "inside" test so that a NaN coordinate is rejected too.
    if (!(u >= 0.0 && v >= 0.0 && u < image->GetWidth() && v < image->GetHeight()))
        return false;
    const double f = (sx + sy) * 0.5;
    // Shrinking needs a wider sample: scales of 0.5 and 0.5 give radius 2, while an average scale
    // of 1 or more uses 1.5.
    const double radius = f >= 1.0 ? 1.5 : 1.0 / f;
    unsigned char rgba[4] = {0, 0, 0, 0};
    if (!image->GetHQColor(u, v, radius, rgba))
        return false;
    // Only BitmapA supplies an alpha byte; for a plain Bitmap the result is 0.
    const double alpha = std::is_same_v<Image, BitmapA> ? ByteToChannel(rgba[3]) : 0.0;
    colour = ColorA(ByteToChannel(rgba[0]), ByteToChannel(rgba[1]), ByteToChannel(rgba[2]), alpha);
    return true;
}

template <class Image>
bool HQScaleFilter<Image>::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    if (!Usable())
        return false;
    BitmapSurfaceFilter<Image> surface(*image);
    return DumbAntiAliasFilter(surface).WritePointI(x / sx, y / sy, colour, intensity);
}

template <class Image>
int HQScaleFilter<Image>::GetWidth() const
{
    // Adding 0.5 before truncating rounds to the nearest pixel: 101 wide at 0.5 gives 50.5 + 0.5 =
    // 51.
    return image ? Truncate(image->GetWidth() * sx + 0.5) : 0;
}

template <class Image>
int HQScaleFilter<Image>::GetHeight() const
{
    return image ? Truncate(image->GetHeight() * sy + 0.5) : 0;
}

template <class Image>
void HQScaleFilter<Image>::Clear()
{
    if (image)
        image->Clear();
}

template <class Image>
void HQScaleFilter<Image>::Create(int width, int height)
{
    // The arguments are scaled sizes, so a width of 100 at sx 0.5 creates an image 200 wide.
    if (Usable())
        image->Create(Truncate(width / sx + 0.5), Truncate(height / sy + 0.5), 3, 0);
}

// The member bodies live in this source file, so each image type in use needs an explicit
// instantiation here or it fails to link.
template class HQScaleFilter<Bitmap>;
template class HQScaleFilter<BitmapA>;
