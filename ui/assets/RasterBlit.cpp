/*
 * Lays one raster over another at an offset, either by plain copy, by the overlay's alpha or by a
 * separate mask image. The in-place routines clip the source against the target first, so a
 * placement partly or wholly outside is no error. The variants with an output argument copy the
 * background, blend the overlay into that copy and, where the output is of another type, convert
 * the result last. Each step runs only if the one before it succeeded.
 */
#include "VornUI/RasterBlit.h"

#include "VornUI/RasterConvert.h"
#include "VornUI/RasterView.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <wx/image.h>

#include <algorithm>
#include <cstring>

namespace
{

// The part of a source of size sw x sh placed at (x, y) that lies inside a
// target of size tw x th: columns [i0, i1), rows [j0, j1) of the source.
struct ClipSpan
{
    int i0 = 0;
    int i1 = 0;
    int j0 = 0;
    int j1 = 0;

    bool Empty() const { return i0 >= i1 || j0 >= j1; }
};

ClipSpan Clip(int tw, int th, int sw, int sh, int x, int y)
{
    ClipSpan span;
    // Widened so that adding a size to an extreme offset cannot overflow an int.
    const long long px = x;
    const long long py = y;
    // Rejecting far-off placements here also keeps the values below within int range when they are
    // narrowed. A source that merely touches an edge passes, but gets an empty span.
    if (px > tw || py > th || px + sw < 0 || py + sh < 0)
        return span;
    // A source 40 wide at x = -10 on a target 100 wide gives columns 10 to 40; at x = 80 it gives
    // columns 0 to 20.
    span.i0 = static_cast<int>(std::max(0LL, -px));
    span.i1 = static_cast<int>(std::min<long long>(sw, tw - px));
    span.j0 = static_cast<int>(std::max(0LL, -py));
    span.j1 = static_cast<int>(std::min<long long>(sh, th - py));
    return span;
}

bool ThreeChannels(const Bitmap& a, const Bitmap& b)
{
    return a.GetNumChannels() == 3 && b.GetNumChannels() == 3;
}

} // namespace

bool Blit(Bitmap& target, const Bitmap& source, int x, int y)
{
    if (!ThreeChannels(target, source))
        return false;
    const RasterView out = ViewOf(target);
    const ConstRasterView in = ViewOf(source);
    if (out.Empty() || in.Empty())
        return true;
    const ClipSpan span = Clip(out.width, out.height, in.width, in.height, x, y);
    if (span.Empty())
        return true;
    // With three bytes per pixel on both sides a row has no gaps and can be copied in one block;
    // otherwise each pixel is copied alone, leaving the target's extra bytes as they are.
    const bool packed = out.pixelStride == 3 && in.pixelStride == 3;
    for (int j = span.j0; j < span.j1; ++j)
    {
        if (packed)
        {
            std::memcpy(out.Pixel(x + span.i0, y + j), in.Pixel(span.i0, j),
                        static_cast<std::size_t>(span.i1 - span.i0) * 3);
            continue;
        }
        for (int i = span.i0; i < span.i1; ++i)
            std::memcpy(out.Pixel(x + i, y + j), in.Pixel(i, j), 3);
    }
    return true;
}

bool Blit(BitmapA& target, const BitmapA& source, int x, int y)
{
    if (!ThreeChannels(target, source))
        return false;
    const RasterView out = ViewOf(target);
    const ConstRasterView in = ViewOf(source);
    if (out.Empty() || in.Empty())
        return true;
    const ClipSpan span = Clip(out.width, out.height, in.width, in.height, x, y);
    for (int j = span.j0; j < span.j1; ++j)
    {
        for (int i = span.i0; i < span.i1; ++i)
        {
            const unsigned char* s = in.Pixel(i, j);
            unsigned char* t = out.Pixel(x + i, y + j);
            // The factor is 1/255, which brings the alpha byte into the range 0 to 1.
            const double a = s[3] * 0.00392156862745098;
            // The result is cut, not rounded: source 200 with alpha 128 over target 100 gives
            // about 150.2, stored as 150. The target's own alpha byte is neither used nor changed.
            for (int c = 0; c < 3; ++c)
                t[c] = static_cast<unsigned char>(static_cast<int>(s[c] * a + t[c] * (1.0 - a)));
        }
    }
    return true;
}

bool BlitBitmap(Bitmap& out, const Bitmap& background, const Bitmap& overlay, int x, int y)
{
    // If the overlay is refused, out already holds the background. It must not be the overlay
    // object, which the copy would overwrite before it is read.
    return Copy(out, background) && Blit(out, overlay, x, y);
}

bool BlitAlpha(BitmapA& out, const BitmapA& background, const BitmapA& overlay, int x, int y)
{
    return Copy(out, background) && Blit(out, overlay, x, y);
}

bool BlitBitmap(Bitmap& out, const BitmapA& background, const BitmapA& overlay, int x, int y)
{
    // The blend needs the overlay's alpha, so it runs in a BitmapA; the conversion then drops the
    // alpha. out is not touched until the blend has succeeded.
    BitmapA work;
    return Copy(work, background) && Blit(work, overlay, x, y) && ConvertTo(out, work);
}

bool BlitAlpha(BitmapA& out, const Bitmap& background, const Bitmap& overlay, int x, int y)
{
    // These rasters carry no alpha, so the overlay replaces the background outright and the
    // conversion makes the result opaque.
    Bitmap work;
    return Copy(work, background) && Blit(work, overlay, x, y) && ConvertTo(out, work);
}

bool BlitwxImage(wxImage& out, const BitmapA& background, const BitmapA& overlay, int x, int y)
{
    BitmapA work;
    return Copy(work, background) && Blit(work, overlay, x, y) && ConvertTo(out, work);
}

bool BlitwxImage(wxImage& out, const Bitmap& background, const Bitmap& overlay, int x, int y)
{
    Bitmap work;
    return Copy(work, background) && Blit(work, overlay, x, y) && ConvertTo(out, work);
}

// Mixes two images of equal size into a new one that the caller owns; null when an image is
// missing, invalid or of another size. The mask's red byte is the weight of a, its complement the
// weight of b, and invert swaps the two.
std::unique_ptr<wxImage> DoWholeAlphaBlitThing(const wxImage* a, const wxImage* b, const wxImage* mask,
                                               bool invert)
{
    if (!a || !b || !mask || !a->IsOk() || !b->IsOk() || !mask->IsOk())
        return nullptr;
    const int width = a->GetWidth();
    const int height = a->GetHeight();
    if (b->GetWidth() != width || b->GetHeight() != height || mask->GetWidth() != width ||
        mask->GetHeight() != height)
        return nullptr;
    // The pixels are left uninitialised because the loops below write every byte.
    auto result = std::make_unique<wxImage>(width, height, false);
    if (!result->IsOk())
        return nullptr;
    const ConstRasterView pa = ViewOf(*a);
    const ConstRasterView pb = ViewOf(*b);
    const ConstRasterView pm = ViewOf(*mask);
    const RasterView out = ViewOf(*result);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const int m = pm.Pixel(x, y)[0];
            const int k = invert ? 255 - m : m;
            const unsigned char* sa = pa.Pixel(x, y);
            const unsigned char* sb = pb.Pixel(x, y);
            unsigned char* t = out.Pixel(x, y);
            for (int c = 0; c < 3; ++c)
            {
                // The ends are handled apart because the shift divides by 256, not 255: a byte of
                // 200 at full weight would come out as 199. In between, 200 and 100 at k = 128
                // give 38300 >> 8 = 149.
                if (k == 0)
                    t[c] = sb[c];
                else if (k == 255)
                    t[c] = sa[c];
                else
                    t[c] = static_cast<unsigned char>((sa[c] * k + sb[c] * (255 - k)) >> 8);
            }
        }
    }
    return result;
}

// Draws the source into the target through a mask of the source's size. The weight runs the other
// way from DoWholeAlphaBlitThing: without invert, mask 0 takes the source and 255 keeps the
// target. Missing, invalid or mismatched images leave the target unchanged.
void DoBlitImageThing(wxImage* target, const wxImage* source, const wxImage* mask, int x, int y,
                      bool invert)
{
    if (!target || !source || !mask || !target->IsOk() || !source->IsOk() || !mask->IsOk())
        return;
    if (mask->GetWidth() != source->GetWidth() || mask->GetHeight() != source->GetHeight())
        return;
    const RasterView out = ViewOf(*target);
    const ConstRasterView in = ViewOf(*source);
    const ConstRasterView pm = ViewOf(*mask);
    const ClipSpan span = Clip(out.width, out.height, in.width, in.height, x, y);
    for (int i = span.i0; i < span.i1; ++i)
    {
        for (int l = span.j0; l < span.j1; ++l)
        {
            // The mask is addressed in source coordinates, so it moves and is clipped together
            // with the source.
            const int m = pm.Pixel(i, l)[0];
            const int k = invert ? 255 - m : m;
            const unsigned char* s = in.Pixel(i, l);
            unsigned char* t = out.Pixel(x + i, y + l);
            for (int c = 0; c < 3; ++c)
            {
                // k = 255 writes nothing, which keeps the target byte exactly. For m = 64, source
                // 200 and target 100 give (38200 + 6400) >> 8 = 174.
                if (k == 0)
                    t[c] = s[c];
                else if (k != 255)
                    t[c] = static_cast<unsigned char>((s[c] * (255 - k) + t[c] * k) >> 8);
            }
        }
    }
}
