/*
 * Wraps images in the matching adapter and stacks decorators on filters. CreateFilter starts a
 * chain over a borrowed image, which must outlive it. Rotate, AntiAlias, AngleCrop and Crop each
 * take ownership of the chain they are given and return a longer one, so releasing the outermost
 * filter releases the chain. A null source gives null, so nested calls need no check at each
 * stage.
 */
#include "VornUI/FilterFactories.h"

#include "VornUI/AngleCropFilter.h"
#include "VornUI/BasicBitmapAFilter.h"
#include "VornUI/BasicBitmapFilter.h"
#include "VornUI/BasicwxImageFilter.h"
#include "VornUI/CropFilter.h"
#include "VornUI/DumbAntiAliasFilter.h"
#include "VornUI/RotationFilter.h"

std::unique_ptr<Filter> CreateFilter(Bitmap& image)
{
    return std::make_unique<BasicBitmapFilter>(image);
}

std::unique_ptr<const Filter> CreateFilter(const Bitmap& image)
{
    // The adapter is handed out read-only, so the image is never written.
    return std::make_unique<const BasicBitmapFilter>(const_cast<Bitmap&>(image));
}

std::unique_ptr<Filter> CreateFilter(BitmapA& image)
{
    return std::make_unique<BasicBitmapAFilter>(image);
}

std::unique_ptr<const Filter> CreateFilter(const BitmapA& image)
{
    // The cast serves the adapter's constructor, which takes a non-const reference; through the
    // const result the writing methods cannot be called.
    return std::make_unique<const BasicBitmapAFilter>(const_cast<BitmapA&>(image));
}

std::unique_ptr<Filter> CreateFilter(wxImage& image)
{
    return std::make_unique<BasicwxImageFilter>(image);
}

std::unique_ptr<Filter> Rotate(double degrees, int x, int y, std::unique_ptr<Filter> source)
{
    if (!source)
        return nullptr;
    return std::make_unique<RotationFilter>(std::move(source), degrees, x, y);
}

std::unique_ptr<Filter> AntiAlias(std::unique_ptr<Filter> source)
{
    if (!source)
        return nullptr;
    return std::make_unique<DumbAntiAliasFilter>(std::move(source));
}

std::unique_ptr<Filter> AngleCrop(double from, double to, int x, int y,
                                  std::unique_ptr<Filter> source)
{
    if (!source)
        return nullptr;
    return std::make_unique<AngleCropFilter>(std::move(source), from, to, x, y);
}

std::unique_ptr<Filter> Crop(int x1, int y1, int x2, int y2, std::unique_ptr<Filter> source)
{
    // Returns before construction, because the decorator base throws on a null source.
    if (!source)
        return nullptr;
    return std::make_unique<CropFilter>(std::move(source), x1, y1, x2, y2);
}
