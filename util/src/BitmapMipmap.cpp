/*
 * Builds a chain of successively halved images and samples it by footprint, so that a large
 * footprint reads averaged pixels. The constructor makes the levels once, each from the one
 * before; GetColor then picks two neighbouring images and blends them. The base is held by plain
 * pointer and must outlive the object.
 */
#include "VornUtil/BitmapMipmap.h"

#include <algorithm>

namespace
{
constexpr double kSampleRadius = 1.4;

// u and v are fractions of the image. v runs upward while rows run downward, so v = 1 is row 0.
bool SampleAt(const Bitmap& image, double u, double v, unsigned char* out)
{
    return image.GetHQColor(u * image.GetWidth(), (1.0 - v) * image.GetHeight(), kSampleRadius, out);
}

// Each level pixel is the truncated mean of the 2 x 2 block below it; a
// column or row left over by an odd size is ignored.
void Halve(const Bitmap& source, Bitmap& level)
{
    const std::size_t channels = std::size_t(level.GetNumChannels());
    const std::size_t from = source.GetPixelStride();
    const std::size_t to = level.GetPixelStride();
    const std::size_t sourceRow = std::size_t(source.GetWidth()) * from;
    const unsigned char* in = source.GetData();
    unsigned char* out = level.GetData();
    for (std::size_t y = 0; y < std::size_t(level.GetHeight()); ++y)
    {
        const unsigned char* top = in + 2 * y * sourceRow;
        const unsigned char* bottom = top + sourceRow;
        for (std::size_t x = 0; x < std::size_t(level.GetWidth()); ++x)
        {
            const std::size_t left = 2 * x * from;
            const std::size_t right = left + from;
            // The sum is formed in int, at most 4 * 255 = 1020, so it cannot overflow a byte
            // before the division.
            for (std::size_t k = 0; k < channels; ++k)
                out[k] = static_cast<unsigned char>(
                    (top[left + k] + top[right + k] + bottom[left + k] + bottom[right + k]) / 4);
            out += to;
        }
    }
}
} // namespace

BitmapMipmap::BitmapMipmap(const Bitmap* base) : base_(base)
{
    if (!base_ || !base_->GetData())
        return;
    int halfWidth = base_->GetWidth() / 2;
    int halfHeight = base_->GetHeight() / 2;
    const Bitmap* previous = base_;
    // Stops before either side falls below 2: a 16 x 8 base gives levels of 8 x 4 and 4 x 2, and
    // the next would be 2 x 1. A base under 4 pixels on a side gets no levels.
    while (halfWidth >= 2 && halfHeight >= 2)
    {
        // No depth is requested, and the constructor throws if the memory is missing.
        auto level = std::make_unique<Bitmap>(halfWidth, halfHeight, base_->GetNumChannels(), 0);
        Halve(*previous, *level);
        previous = level.get();
        levels_.push_back(std::move(level));
        halfWidth = previous->GetWidth() / 2;
        halfHeight = previous->GetHeight() / 2;
    }
}

BitmapMipmap::~BitmapMipmap() = default;

// Index 0 is the base; index k is levels_[k - 1].
const Bitmap& BitmapMipmap::Image(std::size_t index) const
{
    return index == 0 ? *base_ : *levels_[index - 1];
}

bool BitmapMipmap::GetColor(double u, double v, double size, unsigned char* out) const
{
    out[0] = out[1] = out[2] = 0;
    if (!base_)
        return false;
    // size is in the same fractions as u and v, so one texel of an image measures 1 / width by 1 /
    // height.
    const double footprint = size * 1.05;
    const std::size_t count = levels_.size();
    if ((footprint < 1.0 / base_->GetWidth() && footprint < 1.0 / base_->GetHeight()) || count == 0)
        return SampleAt(*base_, u, v, out);

    // The first level (never the last) whose texel exceeds the footprint is
    // the coarse image; the image before it is the fine one.
    std::size_t coarseIndex = count;
    for (std::size_t k = 1; k < count; ++k)
    {
        const Bitmap& level = Image(k);
        if (footprint < 1.0 / level.GetWidth() && footprint < 1.0 / level.GetHeight())
        {
            coarseIndex = k;
            break;
        }
    }
    const Bitmap& coarse = Image(coarseIndex);
    const Bitmap& fine = Image(coarseIndex - 1);

    // t is the share of the fine image. With levels 8 x 4 and 4 x 2 and a footprint of 1/6, t = (6
    // - 4) / (8 - 4) = 0.5. A footprint beyond the coarsest texel makes t negative, and the clamp
    // then leaves the coarse image alone.
    double t = coarse.GetWidth() > coarse.GetHeight()
                   ? (1.0 / footprint - coarse.GetWidth()) / double(fine.GetWidth() - coarse.GetWidth())
                   : (1.0 / footprint - coarse.GetHeight()) / double(fine.GetHeight() - coarse.GetHeight());
    if (!(t >= 0.0))
        t = 0.0; // NaN too

    unsigned char a[3];
    unsigned char b[3];
    if (!SampleAt(fine, u, v, a))
        return false;
    // If this sample fails, its zeros are still blended in and the call returns false.
    const bool result = SampleAt(coarse, u, v, b);
    for (int k = 0; k < 3; ++k)
    {
        const double value = t * a[k] + (1.0 - t) * b[k];
        out[k] = value > 0.0 ? static_cast<unsigned char>(std::min(value, 255.0)) : 0;
    }
    return result;
}
