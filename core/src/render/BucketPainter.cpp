/*
 * Paints a bucket of the image into a private byte tile and later copies it into the bottom-up
 * bitmap. Paint samples each pixel once, or hands over to PaintWithRedo, which samples the bucket
 * with a border first and then refines pixels that stand out from their neighbours. Both give up
 * between rows when going() says so; a tile is complete only when Paint returns true.
 */
#include "BucketPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "VornUtil/Bitmap.h"

namespace
{
double Contrast(const Color& a, const Color& b)
{
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

void Put(BucketPainter::Tile& tile, std::size_t index, const Color& c)
{
    tile[3 * index] = PixelSampler::ToByte(c.r);
    tile[3 * index + 1] = PixelSampler::ToByte(c.g);
    tile[3 * index + 2] = PixelSampler::ToByte(c.b);
}
} // namespace

// The sampler and tracer are kept by reference and must outlive the painter; the region is copied.
BucketPainter::BucketPainter(const PixelSampler& s, const PixelSampler::Tracer& t, const RenderRegion& r, int l,
                             bool re)
    : sampler(s), trace(t), region(r), level(l), redo(re)
{
}

bool BucketPainter::Paint(const Bucket& b, const std::function<bool()>& going, Tile& tile) const
{
    // Clears whatever a reused tile held, so rows not reached before a stop are black.
    tile.assign(3 * static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height), 0);
    if (redo)
        return PaintWithRedo(b, going, tile);
    std::size_t index = 0;
    for (int y = b.y; y < b.y + b.height; ++y)
    {
        if (!going())
            return false;
        for (int x = b.x; x < b.x + b.width; ++x)
            Put(tile, index++, sampler.Pixel(region.cropX + x, region.cropY + y, level, trace));
    }
    return true;
}

bool BucketPainter::PaintWithRedo(const Bucket& b, const std::function<bool()>& going, Tile& tile) const
{
    // First pass over the bucket and a one-pixel ring around it, in full-image
    // pixels; the ring is clipped to the full image.
    const int left = std::max(region.cropX + b.x - 1, 0);
    const int top = std::max(region.cropY + b.y - 1, 0);
    // right and bottom are inclusive and already one pixel past the bucket. With no crop, a bucket
    // at x = 32 of width 32 spans 31 to 64, so w is 34.
    const int right = std::min(region.cropX + b.x + b.width, region.fullWidth - 1);
    const int bottom = std::min(region.cropY + b.y + b.height, region.fullHeight - 1);
    const int w = right - left + 1;
    std::vector<Color> first(static_cast<std::size_t>(w) * static_cast<std::size_t>(bottom - top + 1));
    // Takes full-image coordinates, which must lie within the clipped rectangle.
    const auto at = [&](int px, int py) -> Color& {
        return first[static_cast<std::size_t>(py - top) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px - left)];
    };
    for (int py = top; py <= bottom; ++py)
    {
        if (!going())
            return false;
        for (int px = left; px <= right; ++px)
            at(px, py) = sampler.Pixel(px, py, level, trace);
    }
    static const int dx[4] = {-1, 1, 0, 0};
    static const int dy[4] = {0, 0, -1, 1};
    std::size_t index = 0;
    for (int y = b.y; y < b.y + b.height; ++y)
    {
        if (!going())
            return false;
        for (int x = b.x; x < b.x + b.width; ++x)
        {
            const int px = region.cropX + x;
            const int py = region.cropY + y;
            const Color& c = at(px, py);
            double contrast = 0.0;
            for (int k = 0; k < 4; ++k)
            {
                const int nx = px + dx[k];
                const int ny = py + dy[k];
                // The ring covers every neighbour inside the image, so this drops only those
                // beyond the image's edge.
                if (nx >= left && nx <= right && ny >= top && ny <= bottom)
                    contrast = std::max(contrast, Contrast(c, at(nx, ny)));
            }
            // Contrast is judged on first-pass colours alone, and refined ones go straight to the
            // tile, so the outcome does not depend on the order of pixels.
            Put(tile, index++, contrast > RedoContrast ? sampler.Pixel(px, py, level + 1, trace) : c);
        }
    }
    return true;
}

void BucketPainter::Place(const Tile& tile, const Bucket& b, Bitmap& buffer)
{
    const std::size_t stride = buffer.GetPixelStride();
    const std::size_t width = static_cast<std::size_t>(buffer.GetWidth());
    for (int y = 0; y < b.height; ++y)
    {
        // Turns top-down rows into bottom-up ones: in a buffer 100 high, image row 0 lands in row
        // 99.
        const std::size_t row = static_cast<std::size_t>(buffer.GetHeight() - 1 - (b.y + y));
        unsigned char* out = buffer.GetData() + (row * width + static_cast<std::size_t>(b.x)) * stride;
        const unsigned char* in = tile.data() + 3 * static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width);
        for (int x = 0; x < b.width; ++x, out += stride, in += 3)
            std::copy(in, in + 3, out);
    }
}
