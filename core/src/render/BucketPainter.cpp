#include "BucketPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "VornUtil/Bitmap.h"

namespace
{
double Contrast(const Color& a, const Color& b)
{
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}
} // namespace

BucketPainter::BucketPainter(const PixelSampler& s, const PixelSampler::Tracer& t, const RenderRegion& r,
                             Bitmap& buffer, int l, bool re)
    : sampler(s), trace(t), region(r), pixels(buffer.GetData()), stride(buffer.GetPixelStride()), level(l), redo(re)
{
}

void BucketPainter::Put(int regionX, int regionY, const Color& c) const
{
    const std::size_t row = static_cast<std::size_t>(region.cropHeight - 1 - regionY);
    unsigned char* p = pixels + (row * static_cast<std::size_t>(region.cropWidth) + static_cast<std::size_t>(regionX)) * stride;
    p[0] = PixelSampler::ToByte(c.r);
    p[1] = PixelSampler::ToByte(c.g);
    p[2] = PixelSampler::ToByte(c.b);
}

bool BucketPainter::Paint(const Bucket& b, const std::function<bool()>& going) const
{
    if (redo)
        return PaintWithRedo(b, going);
    for (int y = b.y; y < b.y + b.height; ++y)
    {
        if (!going())
            return false;
        for (int x = b.x; x < b.x + b.width; ++x)
            Put(x, y, sampler.Pixel(region.cropX + x, region.cropY + y, level, trace));
    }
    return true;
}

bool BucketPainter::PaintWithRedo(const Bucket& b, const std::function<bool()>& going) const
{
    // First pass over the bucket and a one-pixel ring around it, in full-image
    // pixels; the ring is clipped to the full image.
    const int left = std::max(region.cropX + b.x - 1, 0);
    const int top = std::max(region.cropY + b.y - 1, 0);
    const int right = std::min(region.cropX + b.x + b.width, region.fullWidth - 1);
    const int bottom = std::min(region.cropY + b.y + b.height, region.fullHeight - 1);
    const int w = right - left + 1;
    std::vector<Color> first(static_cast<std::size_t>(w) * static_cast<std::size_t>(bottom - top + 1));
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
                if (nx >= left && nx <= right && ny >= top && ny <= bottom)
                    contrast = std::max(contrast, Contrast(c, at(nx, ny)));
            }
            Put(x, y, contrast > RedoContrast ? sampler.Pixel(px, py, level + 1, trace) : c);
        }
    }
    return true;
}
