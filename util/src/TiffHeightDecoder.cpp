#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "TiffMemoryReader.h"
#include "VornUtil/HeightGrid.h"

namespace
{
// Compressed strips cannot expand beyond this; a header promising more
// pixels than the file could hold is refused before anything is allocated.
constexpr std::uint64_t kMaxExpansion = 4096;
} // namespace

bool DecodeTiffHeights(const unsigned char* data, std::size_t size, HeightGrid& grid)
{
    const TiffMemoryReader reader(data, size);
    TIFF* tiff = reader.Get();
    if (!tiff)
        return false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t samples = 0;
    std::uint16_t bits = 0;
    std::uint16_t planar = 0;
    std::uint16_t format = 0;
    std::uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format))
        return false;
    // Without the tag libtiff has already assumed black is zero.
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    // Zero is white in MinIsWhite files; palette indices are read as samples,
    // as for PNG. Any other model does not hold heights.
    if (photometric != PHOTOMETRIC_MINISBLACK && photometric != PHOTOMETRIC_MINISWHITE &&
        photometric != PHOTOMETRIC_PALETTE)
        return false;
    if (samples != 1 || (bits != 8 && bits != 16) || planar != PLANARCONFIG_CONTIG ||
        format != SAMPLEFORMAT_UINT || TIFFIsTiled(tiff))
        return false;
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        return false;
    const std::uint64_t count = std::uint64_t(width) * height;
    const std::uint64_t bytesPerSample = bits / 8;
    if (count > HeightGrid::kMaxValues || count * bytesPerSample > std::uint64_t(size) * kMaxExpansion)
        return false;
    const std::uint64_t scanline = TIFFScanlineSize64(tiff);
    if (scanline < width * bytesPerSample || scanline > std::uint64_t(TiffMemoryReader::kMaxAllocation))
        return false;

    const bool inverted = photometric == PHOTOMETRIC_MINISWHITE;
    const double maximum = bits == 8 ? 255.0 : 65535.0;
    const auto height01 = [inverted, maximum](unsigned sample) {
        return float((inverted ? maximum - sample : double(sample)) * (1.0 / maximum));
    };
    std::unique_ptr<float[]> values(new float[count]);
    std::vector<unsigned char> buffer(scanline);
    for (std::uint32_t row = 0; row < height; ++row)
    {
        if (TIFFReadScanline(tiff, buffer.data(), row, 0) < 0)
            return false;
        float* out = values.get() + std::size_t(row) * width;
        if (bits == 8)
            for (std::uint32_t x = 0; x < width; ++x)
                out[x] = height01(buffer[x]);
        else
            for (std::uint32_t x = 0; x < width; ++x)
            {
                std::uint16_t sample = 0; // host order, as libtiff delivers it
                std::memcpy(&sample, buffer.data() + 2 * std::size_t(x), 2);
                out[x] = height01(sample);
            }
    }
    grid.width = int(width);
    grid.height = int(height);
    grid.values = std::move(values);
    return true;
}
