#ifndef VORNUTIL_BITMAP_H
#define VORNUTIL_BITMAP_H

#include <cstddef>
#include <memory>

// A raster of 8-bit channels with an optional depth buffer of one double per
// pixel. Pixel (x, y) starts at byte (y * width + x) * stride; row 0 is the
// first row in memory. Three-channel bitmaps are red, green, blue.
//
// Allocating constructors throw the C string "Memory exception" when the
// pixels cannot be allocated (or the sizes are negative or absurd), leaving
// the bitmap empty; Create and the copies report the same failure by
// answering false or staying empty.
class Bitmap
{
public:
    Bitmap();
    // Pixels all 0; with withDepth non-zero a depth buffer, all 1e50.
    Bitmap(int width, int height, int channels, int withDepth);
    // Depth only: no pixel data, channels 0, depth all 1e50.
    Bitmap(int width, int height);
    Bitmap(const Bitmap& other);
    virtual ~Bitmap();
    Bitmap& operator=(const Bitmap& other);

    // Whether a bitmap of that shape is within the size this class allocates
    // at all (memory permitting); larger ones are refused.
    static bool CanHold(int width, int height, int channels);

    // Frees what is held, then allocates as the four-argument constructor.
    virtual bool Create(int width, int height, int channels, int withDepth);

    explicit operator bool() const { return pixels_ != nullptr; }

    unsigned char* GetData() { return pixels_.get(); }
    const unsigned char* GetData() const { return pixels_.get(); }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetNumChannels() const { return channels_; }
    // Bytes from one pixel to the next (channels, plus alpha for BitmapA).
    std::size_t GetPixelStride() const;
    // Bytes of pixel data held (0 when empty).
    std::size_t GetDataSize() const;

    bool hasDepth() const { return depth_ != nullptr; }
    double* GetDepthData() { return depth_.get(); }
    const double* GetDepthData() const { return depth_.get(); }

    // Frees both buffers; always true.
    bool Clear();

    // Changes the shape. Pixel bytes are kept when their count is unchanged,
    // otherwise reallocated with contents 0; a depth buffer is kept when its
    // presence and pixel count are unchanged, otherwise made anew, all 0.
    // False (and empty) when the memory cannot be had.
    bool Resize(int width, int height, int channels, int withDepth);

    // Fills every pixel byte with the n-byte pattern repeated.
    void Set(int n, const unsigned char* pattern);

    // Swaps row i with row height - 1 - i. The depth buffer is not flipped.
    bool FlipVertically();

    // Bilinear colour (3 bytes). False with black outside the sampled area:
    // the last column and row cannot be sampled.
    bool GetColor(double x, double y, unsigned char* out) const;

    // Colour (3 bytes) filtered over a disc of the given radius with weights
    // (1 - d^2 / r^2)^3. False with black when nothing in reach weighs.
    bool GetHQColor(double x, double y, double radius, unsigned char* out) const;

protected:
    // Bytes each pixel carries beyond its colour channels.
    virtual int ExtraBytesPerPixel() const;

    // Allocates with this object's pixel stride; false and empty on failure.
    bool Allocate(int width, int height, int channels, int withDepth);
    // Like Allocate, throwing "Memory exception" on failure.
    void AllocateOrThrow(int width, int height, int channels, int withDepth);
    // Create with the source's shape, then the source's pixels and depth.
    void CopyFrom(const Bitmap& other);

    bool SampleBilinear(double x, double y, int count, unsigned char* out) const;
    bool SampleDisc(double x, double y, double radius, int count, unsigned char* out) const;

private:
    bool MakeDepth(std::size_t pixels, double value);

    std::unique_ptr<unsigned char[]> pixels_;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
    std::unique_ptr<double[]> depth_;
};

#endif
