/*
 * Decodes a one-channel PNG of 8 or 16 bits from memory into floats from 0 to 1, top row first.
 * One session carries the libpng state from the header step to the image step, so the two must run
 * in that order. Between them the declared size is checked before large buffers are allocated. The
 * grid is assigned only after the whole file has been read, so a failure leaves it unchanged.
 */
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <memory>
#include <png.h>
#include <vector>

#include "ImageLayoutCheck.h"
#include "VornUtil/HeightGrid.h"

namespace
{
// Deflate cannot expand data more than about 1032 times.
constexpr std::uint64_t kMaxExpansion = 1100;

// position never passes size, which keeps the subtraction in ReadBytes from wrapping.
struct MemorySource
{
    const unsigned char* data;
    std::size_t size;
    std::size_t position;
};

[[noreturn]] void OnDecodeError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnDecodeWarning(png_structp, png_const_charp)
{
}

// Delivers the full length or raises an error, since libpng has no notion of a short read.
void ReadBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (length > source->size - source->position)
        png_error(png, "truncated");
    std::memcpy(out, source->data + source->position, length);
    source->position += length;
}

// Frees the libpng structures but only borrows the source, which must therefore outlive the
// session.
class ReadSession
{
public:
    explicit ReadSession(MemorySource* source)
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnDecodeError, OnDecodeWarning);
        if (!png_)
            return;
        info_ = png_create_info_struct(png_);
        if (info_)
            png_set_read_fn(png_, source, ReadBytes);
    }
    ~ReadSession() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
    ReadSession(const ReadSession&) = delete;
    ReadSession& operator=(const ReadSession&) = delete;

    bool IsReady() const { return png_ && info_; }
    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

struct Header
{
    png_uint_32 width;
    png_uint_32 height;
    int depth;
    int channels;
};

// The two steps below keep only trivial objects in their frames: a decoder
// error jumps back to their setjmp.
bool ReadHeader(const ReadSession& session, Header* header)
{
    png_structp png = session.Png();
    png_infop info = session.Info();
    if (setjmp(png_jmpbuf(png)))
        return false;
    // The limits must be set before png_read_info, which applies them as it reads the header.
    png_set_user_limits(png, 65535, 65535);
    png_read_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    header->depth = png_get_bit_depth(png, info);
    header->channels = png_get_channels(png, info);
    // Lets png_read_image combine the passes of an interlaced file. It has to be requested before
    // png_read_update_info settles the row layout.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

// rows needs one pointer for each picture row, all valid at once, because interlaced passes return
// to the same rows.
bool ReadImage(const ReadSession& session, png_bytepp rows)
{
    png_structp png = session.Png();
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr); // a file cut after its samples is still cut
    return true;
}
} // namespace

bool DecodePngHeights(const unsigned char* data, std::size_t size, HeightGrid& grid)
{
    if (PngChunkOverrunsFile(data, size))
        return false;
    MemorySource source{data, size, 0};
    ReadSession session(&source);
    Header header{};
    if (!session.IsReady() || !ReadHeader(session, &header))
        return false;
    // One channel: grey, or palette indices read as samples.
    if (header.channels != 1 || (header.depth != 8 && header.depth != 16))
        return false;
    const std::uint64_t count = std::uint64_t(header.width) * header.height;
    const std::size_t rowBytes = std::size_t(header.width) * std::size_t(header.depth / 8);
    // Each row decompresses to rowBytes plus a filter byte, so a small file cannot claim a huge
    // picture. 100 bytes allow 110000: at 8 bits, 1000 x 100 needs 100100 and passes, while 1000 x
    // 200 needs 200200 and is refused.
    if (count == 0 || count > HeightGrid::kMaxValues ||
        std::uint64_t(rowBytes + 1) * header.height > std::uint64_t(size) * kMaxExpansion)
        return false;

    // Both vectors stay in this frame, since a jump out of ReadImage would skip destructors of
    // objects created there.
    std::vector<unsigned char> samples(rowBytes * header.height);
    std::vector<png_bytep> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y)
        rows[y] = samples.data() + std::size_t(y) * rowBytes;
    if (!ReadImage(session, rows.data()))
        return false;

    // Dividing by the largest sample of the depth puts both on one scale: 255 at 8 bits and 65535
    // at 16 bits each give 1.
    std::unique_ptr<float[]> values(new float[count]);
    if (header.depth == 8)
        for (std::size_t i = 0; i < count; ++i)
            values[i] = float(samples[i] * (1.0 / 255.0));
    else // most significant byte first, as PNG stores it
        for (std::size_t i = 0; i < count; ++i)
            values[i] = float(((unsigned(samples[2 * i]) << 8) | samples[2 * i + 1]) * (1.0 / 65535.0));
    grid.width = int(header.width);
    grid.height = int(header.height);
    grid.values = std::move(values);
    return true;
}
