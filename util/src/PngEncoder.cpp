/*
 * Encodes grey samples or a bitmap's first three channels as a PNG in memory through libpng. The
 * public methods check their input and own the buffers and the session, then hand plain pointers
 * to a writer function that sets the jump target and drives libpng. Output bytes arrive through
 * Append. An error jumps back into the writer, which returns false, and the public method then
 * empties the output.
 */
#include "VornUtil/PngEncoder.h"

#include <algorithm>
#include <csetjmp>
#include <png.h>

namespace
{
// libpng does not allow its error handler to return. The jump lands in the setjmp of the writer
// then running, so calls that may raise an error belong after that setjmp.
[[noreturn]] void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// An empty handler is passed because with a null one libpng prints warnings to stderr.
void OnWarning(png_structp, png_const_charp)
{
}

// A C++ exception must not travel through libpng's C frames, so a failed insert is turned into a
// libpng error.
void Append(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bool grown = true;
    try
    {
        out->insert(out->end(), data, data + length);
    }
    catch (...)
    {
        grown = false;
    }
    if (!grown) // outside the handler: png_error does not return
        png_error(png, "out of memory");
}

// Owns both libpng structures and frees them together. Either creation can fail, so IsReady must
// be checked before use. Copying is barred because two owners would free the same structures.
class WriteSession
{
public:
    WriteSession()
    {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
        if (png_)
            info_ = png_create_info_struct(png_);
    }
    ~WriteSession() { png_destroy_write_struct(&png_, info_ ? &info_ : nullptr); }
    WriteSession(const WriteSession&) = delete;
    WriteSession& operator=(const WriteSession&) = delete;

    bool IsReady() const { return png_ && info_; }
    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// Only trivial objects live in this frame: an encoder error jumps back to
// the setjmp below.
bool WritePicture(const WriteSession& session, const Bitmap& bitmap, unsigned char* packed,
                  std::vector<unsigned char>* out)
{
    png_structp png = session.Png();
    png_infop info = session.Info();
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, Append, nullptr);
    const png_uint_32 width = png_uint_32(bitmap.GetWidth());
    const png_uint_32 height = png_uint_32(bitmap.GetHeight());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t stride = bitmap.GetPixelStride();
    const std::size_t rowBytes = std::size_t(width) * stride;
    for (png_uint_32 i = 0; i < height; ++i)
    {
        // The bitmap's last row becomes the top row of the picture: with a height of 3, i = 0
        // reads row 2.
        const unsigned char* row = bitmap.GetData() + std::size_t(height - 1 - i) * rowBytes;
        // packed is null when pixels are already three bytes wide and otherwise holds width * 3
        // bytes, reused for each row. At a stride of 4, pixel 1 moves from bytes 4 to 6 into bytes
        // 3 to 5.
        if (packed)
        {
            for (std::size_t x = 0; x < width; ++x)
                for (std::size_t k = 0; k < 3; ++k)
                    packed[3 * x + k] = row[x * stride + k];
            row = packed;
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}
// Rows already packed as the file holds them, top first.
bool WriteGreyPicture(const WriteSession& session, png_uint_32 width, png_uint_32 height, int bitDepth,
                      const unsigned char* rows, std::size_t rowBytes, std::vector<unsigned char>* out)
{
    png_structp png = session.Png();
    png_infop info = session.Info();
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, Append, nullptr);
    // libpng works out the row length from these values and reads that much at each row pointer,
    // so rowBytes has to equal width times the bytes per sample.
    png_set_IHDR(png, info, width, height, bitDepth, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (png_uint_32 i = 0; i < height; ++i)
        png_write_row(png, rows + std::size_t(i) * rowBytes);
    png_write_end(png, info);
    return true;
}
} // namespace

bool PngEncoder::EncodeGrey(const std::vector<unsigned short>& samples, int width, int height, int bitDepth,
                            std::vector<unsigned char>& out)
{
    // Cleared before the checks, so a false result always comes with an empty output.
    out.clear();
    if (width <= 0 || height <= 0 || (bitDepth != 8 && bitDepth != 16) ||
        samples.size() < std::size_t(width) * std::size_t(height))
        return false;
    const std::size_t bytesPerSample = bitDepth / 8;
    const std::size_t rowBytes = std::size_t(width) * bytesPerSample;
    // PNG keeps 16-bit samples most significant byte first.
    std::vector<unsigned char> rows(rowBytes * std::size_t(height));
    for (std::size_t i = 0; i < std::size_t(width) * std::size_t(height); ++i)
    {
        // Eight-bit samples are capped, not scaled: 200 stays 200 and 300 becomes 255. The caller
        // has to bring them into range.
        if (bitDepth == 8)
            rows[i] = static_cast<unsigned char>(std::min<unsigned>(samples[i], 255u));
        else
        {
            // 0x1234 is stored as 0x12, then 0x34.
            rows[2 * i] = static_cast<unsigned char>(samples[i] >> 8);
            rows[2 * i + 1] = static_cast<unsigned char>(samples[i] & 0xff);
        }
    }
    // rows and session live in this frame, outside the writer's, so that a jump back to the setjmp
    // skips no destructor.
    WriteSession session;
    if (!session.IsReady())
        return false;
    if (!WriteGreyPicture(session, png_uint_32(width), png_uint_32(height), bitDepth, rows.data(), rowBytes, &out))
    {
        out.clear();
        return false;
    }
    return true;
}

bool PngEncoder::EncodeRgb(const Bitmap& bitmap, std::vector<unsigned char>& out)
{
    out.clear();
    if (!bitmap.GetData() || bitmap.GetNumChannels() < 3 || bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0)
        return false;
    // Pixels wider than three bytes are packed row by row.
    std::vector<unsigned char> packed(bitmap.GetPixelStride() == 3 ? 0 : std::size_t(bitmap.GetWidth()) * 3);
    WriteSession session;
    if (!session.IsReady())
        return false;
    // The width is known to be positive, so packed is empty only when the stride is 3 and rows can
    // go to libpng directly.
    if (!WritePicture(session, bitmap, packed.empty() ? nullptr : packed.data(), &out))
    {
        out.clear();
        return false;
    }
    return true;
}
