/*
 * Resizes bitmaps and filters into a target whose existing size sets the scale. Plain RGB filters
 * are sampled straight into the target's bytes by Resample or FitWithMargins; others go through a
 * chain of scaling decorators that Copy reads pixel by pixel. Scale stretches to the full target,
 * while ScaleKeepPrespective keeps the source's shape and centres it between margins.
 */
#include "VornUI/FilterScaling.h"

#include "VornUI/BasicBitmapFilter.h"
#include "VornUI/BitmapHQScaleFilter.h"
#include "VornUI/CropFilter.h"
#include "VornUI/DumbAntiAliasFilter.h"
#include "VornUI/Filter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterGeometry.h"
#include "VornUI/ScaleFilter.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
// Averages the two scale factors. Enlarging uses 1.5; shrinking widens the radius to cover the
// source pixels merged into one: 200 x 100 into 50 x 50 averages 0.375 and gives about 2.67. The
// source size must not be 0.
double SmoothingRadius(int tw, int th, int sw, int sh)
{
    const double f = (static_cast<double>(tw) / sw + static_cast<double>(th) / sh) * 0.5;
    return f >= 1.0 ? 1.5 : 1.0 / f;
}

bool HasPixels(const Bitmap& b)
{
    return b.GetData() && b.GetWidth() > 0 && b.GetHeight() > 0;
}

size_t PlainFilterBytes(const Filter& f)
{
    return static_cast<size_t>(f.GetWidth()) * f.GetHeight() * 3;
}

bool IsEmptyFilter(const Filter& f)
{
    return f.GetWidth() < 1 || f.GetHeight() < 1;
}

// The Bitmap behind a plain source: the adapter's own, or a copy of a
// wxImage's bytes in scratch.
const Bitmap* PlainSource(Filter& source, Bitmap& scratch)
{
    // The result points either at the adapter's own Bitmap or at scratch, so scratch has to live
    // as long as the result is used.
    if (const auto* adapter = dynamic_cast<const BasicBitmapFilter*>(&source))
        return adapter->GetImage();
    const unsigned char* bytes = GetPlainRGBData(&source);
    // Null sends Scale to its decorator chain, both for a source that is not plain and for a
    // failed allocation.
    if (!bytes || !scratch.Create(source.GetWidth(), source.GetHeight(), 3, 0))
        return nullptr;
    std::memcpy(scratch.GetData(), bytes, PlainFilterBytes(source));
    return &scratch;
}

// Every pixel of a tw x th raster of the given stride resampled from source.
template <class Image>
void Resample(unsigned char* target, int tw, int th, int stride, const Image& source)
{
    const int sw = source.GetWidth();
    const int sh = source.GetHeight();
    const double radius = SmoothingRadius(tw, th, sw, sh);
    for (int i = 0; i < tw; ++i)
        for (int j = 0; j < th; ++j)
        {
            // Sized for the larger stride of 4; the copy below takes just the first stride bytes.
            unsigned char bytes[4] = {0, 0, 0, 0};
            // Target column i reads source position i / tw * sw: with tw 4 and sw 10, column 3
            // reads 7.5, so positions stay below sw.
            source.GetHQColor(static_cast<double>(i) / tw * sw, static_cast<double>(j) / th * sh,
                              radius, bytes);
            std::memcpy(target + (static_cast<size_t>(j) * tw + i) * stride, bytes, stride);
        }
}

// Fit with margins into a 3-byte raster; margin pixels are not written.
void FitWithMargins(unsigned char* target, int tw, int th, const Bitmap& source)
{
    const int sw = source.GetWidth();
    const int sh = source.GetHeight();
    const double radius = SmoothingRadius(tw, th, sw, sh);
    // Share of the target's height (or width) the source's shape fills.
    const double heightShare = static_cast<double>(sh) / sw * (static_cast<double>(tw) / th);
    // This is the reciprocal of heightShare, so whichever share is below 1 gets the margins.
    const double widthShare = static_cast<double>(sw) / sh * (static_cast<double>(th) / tw);
    int marginX = 0;
    int marginY = 0;
    // For a 200 x 100 source in a 100 x 100 target heightShare is 0.5, so marginY is 25 and rows
    // 25 to 74 are filled.
    if (heightShare < 1.0)
        marginY = static_cast<int>(th * (1.0 - heightShare) * 0.5);
    else
        marginX = static_cast<int>(tw * (1.0 - widthShare) * 0.5);
    // Leaves before the divisions below could meet a zero span.
    if (th - marginY <= marginY || tw - marginX <= marginX)
        return;
    const float rowScale = 1.0f / static_cast<float>(th - 2 * marginY);
    const float columnScale = 1.0f / static_cast<float>(tw - 2 * marginX);
    for (int j = marginY; j < th - marginY; ++j)
    {
        const float v = static_cast<float>(j - marginY) * rowScale * static_cast<float>(sh);
        // Float rounding can carry v up to sh itself, so such a row is dropped; the negated form
        // also rejects NaN.
        if (!(v >= 0.0f && v < sh))
            continue;
        for (int i = marginX; i < tw - marginX; ++i)
        {
            const float u = static_cast<float>(i - marginX) * columnScale * static_cast<float>(sw);
            if (!(u >= 0.0f && u < sw))
                continue;
            unsigned char rgb[3] = {0, 0, 0};
            source.GetHQColor(u, v, radius, rgb);
            std::memcpy(target + (static_cast<size_t>(j) * tw + i) * 3, rgb, 3);
        }
    }
}
}  // namespace

bool Scale(Bitmap& target, Bitmap& source)
{
    // A target without width has nothing to fill and counts as success, even when the source is
    // empty.
    if (target.GetWidth() <= 0)
        return true;
    if (!HasPixels(source) || !HasPixels(target) || target.GetNumChannels() != 3)
        return false;
    Resample(target.GetData(), target.GetWidth(), target.GetHeight(), 3, source);
    return true;
}

bool Scale(BitmapA& target, BitmapA& source)
{
    if (target.GetWidth() <= 0)
        return true;
    if (!HasPixels(source) || !HasPixels(target) || target.GetNumChannels() != 3 ||
        source.GetNumChannels() != 3)
        return false;
    // BitmapA stores four bytes per pixel although its channel count is checked against 3.
    Resample(target.GetData(), target.GetWidth(), target.GetHeight(), 4, source);
    return true;
}

bool Scale(Filter* target, Filter* source)
{
    if (!target || !source || IsEmptyFilter(*source))
        return false;
    unsigned char* to = GetPlainRGBData(target);
    Bitmap scratch;
    // The source is examined only if the target is plain, which spares copying a wxImage for
    // nothing.
    const Bitmap* from = to ? PlainSource(*source, scratch) : nullptr;
    if (to && from)
    {
        Resample(to, target->GetWidth(), target->GetHeight(), 3, *from);
        return true;
    }
    // Smoothing sits beneath the scaling, so fractional positions asked for by ScaleFilter blend
    // four source pixels. Each stage borrows the one before, hence the order of declaration.
    DumbAntiAliasFilter smooth(*source);
    ScaleFilter chain(smooth, static_cast<double>(target->GetWidth()) / source->GetWidth(),
                      static_cast<double>(target->GetHeight()) / source->GetHeight());
    return Copy(*target, chain);
}

void ScaleKeepPrespective(Bitmap& target, Bitmap& source)
{
    if (!HasPixels(source) || !HasPixels(target) || target.GetNumChannels() != 3)
        return;
    // Margin pixels keep their old contents here, whereas the filter overload clears them first.
    FitWithMargins(target.GetData(), target.GetWidth(), target.GetHeight(), source);
}

void ScaleKeepPrespective(Filter* target, Filter* source)
{
    if (!target || !source || IsEmptyFilter(*source) || IsEmptyFilter(*target))
        return;
    const int tw = target->GetWidth();
    const int th = target->GetHeight();
    const int sw = source->GetWidth();
    const int sh = source->GetHeight();
    const bool sameSize = tw == sw && th == sh;
    unsigned char* to = GetPlainRGBData(target);
    unsigned char* from = GetPlainRGBData(source);
    if (to && from)
    {
        // Equal sizes need no resampling, so the bytes are copied exactly; memmove allows both
        // filters to share one image.
        if (sameSize)
        {
            std::memmove(to, from, PlainFilterBytes(*source));
            return;
        }
        // Blackens the margins, which FitWithMargins does not write.
        std::memset(to, 0, PlainFilterBytes(*target));
        Bitmap scratch;
        if (const Bitmap* plain = PlainSource(*source, scratch))
            FitWithMargins(to, tw, th, *plain);
        return;
    }
    if (sameSize)
    {
        Copy(*target, *source);
        return;
    }
    // Done first for the same reason: Copy through the window reaches just the scaled picture.
    Clear(*target, ColorA(0.0, 0.0, 0.0, 0.0));
    const double sx = static_cast<double>(tw) / sw;
    const double sy = static_cast<double>(th) / sh;
    // The smaller factor makes both dimensions fit. For 200 x 100 into 100 x 100, sx is 0.5 and sy
    // is 1, so s is 0.5.
    const double s = std::min(sx, sy);

    // Declared before the chain that reads through them.
    Bitmap scratch;
    // A plain source can still arrive here when the target is not plain, and it then gets the
    // bitmap scaler.
    const Bitmap* plain = from ? PlainSource(*source, scratch) : nullptr;
    std::unique_ptr<DumbAntiAliasFilter> smooth;
    std::unique_ptr<Filter> chain;
    if (plain)
    {
        // The cast is needed for the constructor; Copy just reads from the chain.
        chain = std::make_unique<BitmapHQScaleFilter>(const_cast<Bitmap*>(plain), s, s);
    }
    else
    {
        smooth = std::make_unique<DumbAntiAliasFilter>(*source);
        chain = std::make_unique<ScaleFilter>(*smooth, s, s);
    }
    // Half the unused space goes before the picture. In the example offX is 0 and offY is (100 -
    // 50) * 0.5 = 25.
    const int offX = static_cast<int>((tw - tw * s / sx) * 0.5);
    const int offY = static_cast<int>((th - th * s / sy) * 0.5);
    // The window shifts the picture by the offsets, and its Create does nothing, so Copy cannot
    // resize the target and lose the cleared margins.
    CropFilter window(*target, offX, offY, tw + offX, th + offY);
    Copy(window, *chain);
}
