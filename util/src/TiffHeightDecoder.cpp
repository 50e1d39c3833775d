#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <tiffio.h>
#include <vector>

#include "VornUtil/HeightGrid.h"

namespace
{
// Compressed strips cannot expand beyond this; a header promising more
// pixels than the file could hold is refused before anything is allocated.
constexpr std::uint64_t kMaxExpansion = 4096;
constexpr tmsize_t kMaxLibraryAllocation = tmsize_t(256) << 20;

struct MemoryFile
{
    const unsigned char* data;
    toff_t size;
    toff_t position;
};

tmsize_t ReadProc(thandle_t handle, void* buffer, tmsize_t count)
{
    auto* file = static_cast<MemoryFile*>(handle);
    if (count <= 0 || file->position >= file->size)
        return 0;
    const toff_t available = file->size - file->position;
    const toff_t n = std::min<toff_t>(available, toff_t(count));
    std::memcpy(buffer, file->data + file->position, std::size_t(n));
    file->position += n;
    return tmsize_t(n);
}

tmsize_t WriteProc(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<MemoryFile*>(handle);
    toff_t base = 0;
    if (whence == SEEK_CUR)
        base = file->position;
    else if (whence == SEEK_END)
        base = file->size;
    else if (whence != SEEK_SET)
        return toff_t(-1);
    toff_t target = 0;
    if (__builtin_add_overflow(base, offset, &target))
        return toff_t(-1);
    file->position = target; // reads past the end simply get nothing
    return target;
}

int CloseProc(thandle_t)
{
    return 0;
}

toff_t SizeProc(thandle_t handle)
{
    return static_cast<MemoryFile*>(handle)->size;
}

int MapProc(thandle_t, void**, toff_t*)
{
    return 0;
}

void UnmapProc(thandle_t, void*, toff_t)
{
}

int Silence(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

struct OptionsDeleter
{
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

std::unique_ptr<TIFF, TiffCloser> OpenInMemory(MemoryFile& file)
{
    std::unique_ptr<TIFFOpenOptions, OptionsDeleter> options(TIFFOpenOptionsAlloc());
    if (!options)
        return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Silence, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Silence, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxLibraryAllocation);
    return std::unique_ptr<TIFF, TiffCloser>(TIFFClientOpenExt("heights", "rm", &file, ReadProc, WriteProc,
                                                               SeekProc, CloseProc, SizeProc, MapProc,
                                                               UnmapProc, options.get()));
}
} // namespace

bool DecodeTiffHeights(const unsigned char* data, std::size_t size, HeightGrid& grid)
{
    MemoryFile file{data, toff_t(size), 0};
    const auto tiff = OpenInMemory(file);
    if (!tiff)
        return false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t samples = 0;
    std::uint16_t bits = 0;
    std::uint16_t planar = 0;
    std::uint16_t format = 0;
    if (!TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) ||
        !TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples) ||
        !TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits) ||
        !TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_PLANARCONFIG, &planar) ||
        !TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLEFORMAT, &format))
        return false;
    if (samples != 1 || (bits != 8 && bits != 16) || planar != PLANARCONFIG_CONTIG ||
        format != SAMPLEFORMAT_UINT || TIFFIsTiled(tiff.get()))
        return false;
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        return false;
    const std::uint64_t count = std::uint64_t(width) * height;
    const std::uint64_t bytesPerSample = bits / 8;
    if (count > HeightGrid::kMaxValues || count * bytesPerSample > std::uint64_t(size) * kMaxExpansion)
        return false;
    const std::uint64_t scanline = TIFFScanlineSize64(tiff.get());
    if (scanline < width * bytesPerSample || scanline > std::uint64_t(kMaxLibraryAllocation))
        return false;

    std::unique_ptr<float[]> values(new float[count]);
    std::vector<unsigned char> buffer(scanline);
    for (std::uint32_t row = 0; row < height; ++row)
    {
        if (TIFFReadScanline(tiff.get(), buffer.data(), row, 0) < 0)
            return false;
        float* out = values.get() + std::size_t(row) * width;
        if (bits == 8)
            for (std::uint32_t x = 0; x < width; ++x)
                out[x] = float(buffer[x] * (1.0 / 255.0));
        else
            for (std::uint32_t x = 0; x < width; ++x)
            {
                std::uint16_t sample = 0; // host order, as libtiff delivers it
                std::memcpy(&sample, buffer.data() + 2 * std::size_t(x), 2);
                out[x] = float(sample * (1.0 / 65535.0));
            }
    }
    grid.width = int(width);
    grid.height = int(height);
    grid.values = std::move(values);
    return true;
}
