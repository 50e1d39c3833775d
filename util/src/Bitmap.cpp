/*
 * Keeps an image as one block of interleaved bytes, row after row, with an optional buffer of one
 * double of depth per pixel. Sizes are checked before memory is requested without exceptions; a
 * failed Allocate or Resize leaves the bitmap empty, and the constructors that take a size turn
 * that failure into a throw. The pixel stride is the channel count plus ExtraBytesPerPixel(),
 * which lets a derived class append bytes to each pixel and still use the code here. The samplers
 * read through the same stride and write clamped bytes.
 */
#include "VornUtil/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace
{
// Far beyond any picture the program makes, small enough that a corrupt size
// fails cleanly instead of exhausting memory.
constexpr std::size_t kMaxPixelBytes = std::size_t(1) << 32;
// 2^29 doubles of 8 bytes are 2^32 bytes, the same ceiling as for the pixels.
constexpr std::size_t kMaxDepthValues = std::size_t(1) << 29;
// Initial depth in Allocate and the depth-only constructor; Resize starts a new buffer at 0
// instead.
constexpr double kFarDepth = 1e50;

// Zero is a valid side and gives a count of 0; only negative sides are refused, before the cast
// could turn them into huge values.
bool PixelCount(int width, int height, std::size_t& count)
{
    if (width < 0 || height < 0)
        return false;
    count = std::size_t(width) * std::size_t(height); // both below 2^31
    return true;
}

// Overflow is tested as well as the limit, because a wrapped product could be small enough to
// pass.
bool ByteCount(std::size_t pixels, std::size_t stride, std::size_t& bytes)
{
    return !__builtin_mul_overflow(pixels, stride, &bytes) && bytes <= kMaxPixelBytes;
}

// Cuts the fraction off, so 254.9 gives 254.
unsigned char ClampToByte(double value)
{
    if (!(value > 0.0))
        return 0; // NaN too
    if (value >= 255.0)
        return 255;
    return static_cast<unsigned char>(value);
}

// Thrown as a const char*, so a handler for std::exception does not catch it.
constexpr const char* kMemoryException = "Memory exception";
} // namespace

Bitmap::Bitmap() = default;

// Checks the arithmetic only: extra bytes per pixel and the depth buffer are not counted and
// nothing is allocated, so Allocate can still fail after a true result.
bool Bitmap::CanHold(int width, int height, int channels)
{
    std::size_t pixels = 0;
    std::size_t bytes = 0;
    return channels >= 0 && PixelCount(width, height, pixels) && ByteCount(pixels, std::size_t(channels), bytes);
}

Bitmap::Bitmap(int width, int height, int channels, int withDepth)
{
    AllocateOrThrow(width, height, channels, withDepth);
}

// Makes a depth buffer without pixel data. GetDataSize() is then 0 although width and height are
// set.
Bitmap::Bitmap(int width, int height)
{
    std::size_t pixels = 0;
    if (!PixelCount(width, height, pixels) || !MakeDepth(pixels, kFarDepth))
        throw kMemoryException;
    width_ = width;
    height_ = height;
}

Bitmap::Bitmap(const Bitmap& other)
{
    CopyFrom(other);
}

Bitmap::~Bitmap() = default;

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

int Bitmap::ExtraBytesPerPixel() const
{
    return 0;
}

std::size_t Bitmap::GetPixelStride() const
{
    return std::size_t(channels_) + std::size_t(ExtraBytesPerPixel());
}

std::size_t Bitmap::GetDataSize() const
{
    if (!pixels_)
        return 0;
    return std::size_t(width_) * std::size_t(height_) * GetPixelStride();
}

bool Bitmap::Clear()
{
    pixels_.reset();
    depth_.reset();
    width_ = height_ = channels_ = 0;
    return true;
}

// The old buffer goes first, so a failure leaves depth_ null.
bool Bitmap::MakeDepth(std::size_t pixels, double value)
{
    depth_.reset();
    if (pixels > kMaxDepthValues)
        return false;
    depth_.reset(new (std::nothrow) double[pixels]);
    if (!depth_)
        return false;
    std::fill_n(depth_.get(), pixels, value);
    return true;
}

// The old content is gone even when the arguments are refused. The shape is stored last, once both
// buffers exist, so a failed call leaves it at 0 x 0.
bool Bitmap::Allocate(int width, int height, int channels, int withDepth)
{
    Clear();
    std::size_t pixels = 0;
    std::size_t bytes = 0;
    if (channels < 0 || !PixelCount(width, height, pixels) ||
        !ByteCount(pixels, std::size_t(channels) + std::size_t(ExtraBytesPerPixel()), bytes))
        return false;
    // The trailing parentheses zero the bytes.
    if (bytes > 0)
        pixels_.reset(new (std::nothrow) unsigned char[bytes]());
    // Zero bytes (no channels) leaves no pixel data, only the shape and depth.
    if ((bytes > 0 && !pixels_) || (withDepth != 0 && pixels > 0 && !MakeDepth(pixels, kFarDepth)))
    {
        Clear();
        return false;
    }
    width_ = width;
    height_ = height;
    channels_ = channels;
    return true;
}

void Bitmap::AllocateOrThrow(int width, int height, int channels, int withDepth)
{
    if (!Allocate(width, height, channels, withDepth))
        throw kMemoryException;
}

bool Bitmap::Create(int width, int height, int channels, int withDepth)
{
    return Allocate(width, height, channels, withDepth);
}

// Create empties this bitmap before anything is copied, so other must not be this object; the
// assignment operators check that. If Create fails, the copy is left empty and nothing is thrown.
void Bitmap::CopyFrom(const Bitmap& other)
{
    if (!Create(other.width_, other.height_, other.channels_, other.hasDepth() ? 1 : 0))
        return;
    const std::size_t pixels = std::size_t(width_) * std::size_t(height_);
    const std::size_t from = other.GetPixelStride();
    const std::size_t to = GetPixelStride();
    if (pixels_ && other.pixels_)
    {
        // Create has made the channel counts equal, so strides differ only by the extra bytes.
        // From stride 3 to 4, pixel i moves from byte 3i to 4i and its fourth byte keeps what
        // Create put there.
        if (from == to)
            std::memcpy(pixels_.get(), other.pixels_.get(), pixels * to);
        else // a plain bitmap and one with alpha: colour channels only
            for (std::size_t i = 0; i < pixels; ++i)
                std::memcpy(pixels_.get() + i * to, other.pixels_.get() + i * from,
                            std::size_t(channels_));
    }
    if (depth_ && other.depth_)
        std::copy_n(other.depth_.get(), pixels, depth_.get());
}

// Reuses a buffer whose size still fits, without clearing it: going from 4 x 2 to 2 x 4 with 3
// channels and no extra bytes, both 24 bytes, keeps the old bytes in the new row layout.
bool Bitmap::Resize(int width, int height, int channels, int withDepth)
{
    std::size_t pixels = 0;
    std::size_t bytes = 0;
    if (channels < 0 || !PixelCount(width, height, pixels) ||
        !ByteCount(pixels, std::size_t(channels) + std::size_t(ExtraBytesPerPixel()), bytes))
    {
        Clear();
        return false;
    }
    const std::size_t oldPixels = std::size_t(width_) * std::size_t(height_);
    // GetDataSize() works from the old shape, so this comparison must come before the fields
    // change.
    if (GetDataSize() != bytes)
    {
        pixels_.reset();
        if (bytes > 0)
        {
            pixels_.reset(new (std::nothrow) unsigned char[bytes]());
            if (!pixels_)
            {
                Clear();
                return false;
            }
        }
    }
    // The depth buffer holds one value per pixel, so it follows the pixel
    // count, not the byte count.
    const bool wantDepth = withDepth != 0 && pixels > 0;
    if (!wantDepth)
        depth_.reset();
    else if (!depth_ || oldPixels != pixels)
    {
        if (!MakeDepth(pixels, 0.0))
        {
            Clear();
            return false;
        }
    }
    width_ = width;
    height_ = height;
    channels_ = channels;
    return true;
}

// The pattern runs on across pixels and rows. For one uniform colour n must equal the pixel
// stride; 3 bytes over a stride of 4 would shift by one at each pixel.
void Bitmap::Set(int n, const unsigned char* pattern)
{
    if (!pixels_ || n <= 0 || !pattern)
        return;
    const std::size_t size = GetDataSize();
    const std::size_t period = std::size_t(n);
    for (std::size_t i = 0; i < size; ++i)
        pixels_[i] = pattern[i % period];
}

bool Bitmap::FlipVertically()
{
    if (!pixels_)
        return false;
    const std::size_t row = std::size_t(width_) * GetPixelStride();
    unsigned char* data = pixels_.get();
    // The indices meet in the middle, so the centre row of an odd height stays put.
    for (int i = 0, j = height_ - 1; i < j; ++i, --j)
        std::swap_ranges(data + std::size_t(i) * row, data + std::size_t(i + 1) * row,
                         data + std::size_t(j) * row);
    return true;
}

bool Bitmap::GetColor(double x, double y, unsigned char* out) const
{
    return SampleBilinear(x, y, 3, out);
}

bool Bitmap::GetHQColor(double x, double y, double radius, unsigned char* out) const
{
    return SampleDisc(x, y, radius, 3, out);
}

// Blends the four pixels around (x, y). out needs room for count bytes and is zeroed first, so a
// refused sample reads as black.
bool Bitmap::SampleBilinear(double x, double y, int count, unsigned char* out) const
{
    std::fill_n(out, count, 0);
    const std::size_t stride = GetPixelStride();
    if (!pixels_ || stride < std::size_t(count))
        return false;
    // Truncation toward zero: x in (-1, 0) extrapolates from the first column.
    const double xt = std::trunc(x);
    const double yt = std::trunc(y);
    // The right and lower neighbours must exist: at width 4, x = 2.9 is accepted and 3.0 refused.
    // The negated test also refuses NaN.
    if (!(xt >= 0.0 && xt < width_ - 1.0 && yt >= 0.0 && yt < height_ - 1.0))
        return false;
    const std::size_t x0 = std::size_t(xt);
    const std::size_t y0 = std::size_t(yt);
    const double fx = x - xt;
    const double fy = y - yt;
    const std::size_t rowBytes = std::size_t(width_) * stride;
    const unsigned char* p00 = pixels_.get() + y0 * rowBytes + x0 * stride;
    const unsigned char* p10 = p00 + stride;
    const unsigned char* p01 = p00 + rowBytes;
    const unsigned char* p11 = p01 + stride;
    for (int k = 0; k < count; ++k)
    {
        // The weights add up to 1. With fx = 0.25 and fy = 0.5 they are 0.375, 0.125, 0.375 and
        // 0.125.
        const double value = (1.0 - fy) * (1.0 - fx) * p00[k] + (1.0 - fy) * fx * p10[k] +
                             fy * (1.0 - fx) * p01[k] + fy * fx * p11[k];
        out[k] = ClampToByte(value);
    }
    return true;
}

// Weighted mean of the pixels within radius of (x, y), with weights falling smoothly to 0 at the
// rim. Pixels outside the image are left out and the mean is taken over the rest.
bool Bitmap::SampleDisc(double x, double y, double radius, int count, unsigned char* out) const
{
    std::fill_n(out, count, 0);
    const std::size_t stride = GetPixelStride();
    if (!pixels_ || stride < std::size_t(count) || !std::isfinite(x) || !std::isfinite(y) ||
        !std::isfinite(radius))
        return false;
    // Squaring can underflow to 0 or overflow to infinity even for a finite radius, so the square
    // is checked too.
    const double r2 = radius * radius;
    if (!(r2 > 0.0) || !std::isfinite(r2))
        return false;
    const double reach = std::ceil(radius);
    const double x0 = std::trunc(x);
    const double y0 = std::trunc(y);
    // Clipped while still double, so the casts to long below see only coordinates inside the
    // image.
    const double left = std::max(0.0, x0 - reach);
    const double right = std::min(width_ - 1.0, x0 + reach);
    const double top = std::max(0.0, y0 - reach);
    const double bottom = std::min(height_ - 1.0, y0 + reach);
    if (!(left <= right && top <= bottom))
        return false;

    // Four slots, so count may be at most 4.
    double sums[4] = {0.0, 0.0, 0.0, 0.0};
    double weightSum = 0.0;
    const std::size_t rowBytes = std::size_t(width_) * stride;
    for (long i = long(top); i <= long(bottom); ++i)
    {
        const double dy = y - double(i);
        const unsigned char* row = pixels_.get() + std::size_t(i) * rowBytes;
        for (long j = long(left); j <= long(right); ++j)
        {
            const double dx = x - double(j);
            const double d2 = dx * dx + dy * dy;
            if (d2 > r2)
                continue;
            // With radius 1.4, a pixel at distance 1 gets (1 - 1 / 1.96)^3, about 0.12, against 1
            // at the centre.
            const double base = 1.0 - d2 / r2;
            const double weight = base * base * base;
            weightSum += weight;
            const unsigned char* pixel = row + std::size_t(j) * stride;
            for (int k = 0; k < count; ++k)
                sums[k] += weight * pixel[k];
        }
    }
    // No pixel in reach, or only some on the rim, leaves nothing to divide by; out stays zero.
    if (std::fabs(weightSum) < 1e-7)
        return false;
    const double scale = 1.0 / weightSum;
    for (int k = 0; k < count; ++k)
        out[k] = ClampToByte(sums[k] * scale);
    return true;
}
