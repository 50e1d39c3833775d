/*
 * Examines the raw bytes of a PNG, BMP, Targa or TIFF file to name the fault in its structure,
 * without decoding pixels. FindLayoutFault picks the check for the coder, and that check returns
 * the first fault it meets. The byte-reading helpers do no bounds checks, so the size tests must
 * stay ahead of the reads they cover. PngChunkOverrunsFile is a separate, lighter walk that looks
 * at chunk lengths alone.
 */
#include "ImageLayoutCheck.h"

#include <cstdint>
#include <cstring>
#include <zlib.h>

#include "MagickSetup.h"
#include "TiffMemoryReader.h"

namespace
{
// Each high byte is widened before shifting; as a plain int, a value of 0x80 or more shifted by 24
// would not fit. Bytes 00 00 01 00 give 256.
std::uint32_t Big32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint32_t Little16(const unsigned char* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8);
}

std::uint32_t Little32(const unsigned char* p)
{
    return Little16(p) | (Little16(p + 2) << 16);
}

// Takes 64-bit sides so the product cannot wrap for 32-bit dimensions: 65536 by 65536 would come
// out as 0 in 32 bits.
bool TooLarge(std::uint64_t width, std::uint64_t height)
{
    return width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPictureArea;
}

bool IsChunkType(const unsigned char* type)
{
    for (int i = 0; i < 4; ++i)
        if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z')))
            return false;
    return true;
}

// Reads 13 bytes, which the caller guarantees by testing the chunk length first. Bit depths are
// checked per colour type, as PNG allows only certain pairs: a palette picture (3) may have 4 bits
// but not 16, an RGB one (2) the reverse.
bool ValidPngHeader(const unsigned char* ihdr)
{
    const std::uint32_t width = Big32(ihdr);
    const std::uint32_t height = Big32(ihdr + 4);
    const int depth = ihdr[8];
    const int colour = ihdr[9];
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return false;
    if (ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] > 1)
        return false;
    switch (colour)
    {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// Walks the chunks up to IEND: each must fit in the file and match its
// checksum; the first must be a valid header.
ImageFault PngFault(const unsigned char* data, std::size_t size)
{
    bool first = true;
    bool pictureData = false;
    for (std::size_t pos = 8;;)
    {
        // A chunk has 12 bytes besides its data: length, type and checksum, four each. This test
        // also keeps the subtraction further down from wrapping.
        if (size < pos + 12)
            return ImageFault::EndsEarly;
        const std::uint32_t length = Big32(data + pos);
        const unsigned char* type = data + pos + 4;
        // A nonsensical first chunk means there is no usable header; later on, the header was
        // already accepted, so the data is blamed.
        if (length > 0x7fffffffu || !IsChunkType(type))
            return first ? ImageFault::Header : ImageFault::Data;
        if (size - pos - 12 < length)
            return ImageFault::EndsEarly;
        // The checksum covers the type and the data but not the length field, hence length + 4
        // bytes starting at the type.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, uInt(length + 4));
        if (crc != Big32(type + 4 + length))
            return ImageFault::Checksum;
        if (first)
        {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13 || !ValidPngHeader(type + 4))
                return ImageFault::Header;
            if (TooLarge(Big32(type + 4), Big32(type + 8)))
                return ImageFault::TooLarge;
            first = false;
        }
        if (std::memcmp(type, "IDAT", 4) == 0)
            pictureData = true;
        // The walk ends here and ignores trailing bytes. A file that reaches its end marker
        // without any IDAT chunk has no picture.
        if (std::memcmp(type, "IEND", 4) == 0)
            return pictureData ? ImageFault::None : ImageFault::Data;
        // After the 13-byte header chunk at 8, the next one starts at 8 + 12 + 13 = 33.
        pos += 12 + std::size_t(length);
    }
}

} // namespace

// Starts after the 8-byte signature, which it does not verify. With 30 bytes in all, a first chunk
// claiming 13 has only 30 - 8 - 12 = 10 available, so the result is true. A file that stops before
// a chunk's 12 fixed bytes gives false, because no length can be judged.
bool PngChunkOverrunsFile(const unsigned char* data, std::size_t size)
{
    for (std::size_t pos = 8; pos + 12 <= size;)
    {
        const std::uint32_t length = Big32(data + pos);
        if (length > size - pos - 12)
            return true;
        if (std::memcmp(data + pos + 4, "IEND", 4) == 0)
            return false;
        pos += 12 + std::size_t(length);
    }
    return false;
}

namespace
{
ImageFault BmpFault(const unsigned char* data, std::size_t size)
{
    // The file header takes 14 bytes, and the next four give the size of the info header.
    if (size < 18)
        return ImageFault::EndsEarly;
    const std::uint32_t infoSize = Little32(data + 14);
    // Size 12 is the old core header. Others need at least 16 bytes to contain the bit count read
    // at offset 28.
    if (infoSize < 12 || (infoSize > 12 && infoSize < 16) || infoSize > 1024)
        return ImageFault::Header;
    if (size < 14 + std::size_t(infoSize))
        return ImageFault::EndsEarly;
    const bool core = infoSize == 12;
    // Core headers hold unsigned 16-bit sides, later ones signed 32-bit. A negative height marks
    // rows stored top down, so its absolute value is used; 64 bits let even the lowest 32-bit
    // value be negated.
    const std::int64_t width = core ? Little16(data + 18) : std::int32_t(Little32(data + 18));
    const std::int64_t height = core ? Little16(data + 20) : std::int32_t(Little32(data + 22));
    const std::uint32_t bits = Little16(data + (core ? 24 : 28));
    const std::uint32_t compression = infoSize >= 20 ? Little32(data + 30) : 0;
    const std::uint64_t rows = std::uint64_t(height < 0 ? -height : height);
    if (width <= 0 || rows == 0 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return ImageFault::Header;
    if (TooLarge(std::uint64_t(width), rows))
        return ImageFault::TooLarge;
    const std::uint64_t offset = Little32(data + 10);
    if (offset > size)
        return ImageFault::EndsEarly;
    const bool plain = compression == 0 || compression == 3 || compression == 6;
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
    // 16 bytes. Only uncompressed data has a size that can be predicted this way.
    const std::uint64_t rowBytes = (std::uint64_t(width) * bits + 31) / 32 * 4;
    if (plain && offset + rowBytes * rows > size)
        return ImageFault::EndsEarly;
    return ImageFault::None;
}

bool ValidTgaDepth(int type, int bits)
{
    if (type == 2 || type == 10)
        return bits == 15 || bits == 16 || bits == 24 || bits == 32;
    return bits == 8 || bits == 16;
}

ImageFault TgaFault(const unsigned char* data, std::size_t size)
{
    if (size < 18)
        return ImageFault::EndsEarly;
    const int mapType = data[1];
    const int type = data[2];
    // Tested before the type list below, which would otherwise call these files damaged instead of
    // unsupported.
    if (type == 32 || type == 33)
        return ImageFault::Unsupported;
    const bool mapped = type == 1 || type == 9;
    if (!(mapped || type == 2 || type == 3 || type == 10 || type == 11) || mapType > 1 || (mapped && mapType != 1))
        return ImageFault::Header;
    const std::uint32_t mapLength = Little16(data + 5);
    const int mapBits = data[7];
    const std::uint32_t width = Little16(data + 12);
    const std::uint32_t height = Little16(data + 14);
    const int bits = data[16];
    if (width == 0 || height == 0 || !ValidTgaDepth(type, bits) ||
        (mapType == 1 && mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32))
        return ImageFault::Header;
    const std::uint64_t mapBytes = mapType ? mapLength * std::uint64_t(mapBits + 7) / 8 : 0;
    const std::uint64_t start = 18 + std::uint64_t(data[0]) + mapBytes;
    if (start > size)
        return ImageFault::EndsEarly;
    // Run-length types have no predictable size, so only their start is checked. Otherwise pixels
    // round up to whole bytes: 15 bits take (15 + 7) / 8 = 2.
    const bool compressed = type >= 9;
    if (!compressed && start + std::uint64_t(width) * height * std::uint64_t((bits + 7) / 8) > size)
        return ImageFault::EndsEarly;
    return ImageFault::None;
}

// The first directory must lie in the file, and every strip or tile too.
ImageFault TiffFault(const unsigned char* data, std::size_t size)
{
    if (size < 8)
        return ImageFault::EndsEarly;
    const bool little = data[0] == 'I';
    const auto read16 = [&](std::size_t at) {
        return little ? Little16(data + at) : (std::uint32_t(data[at]) << 8) | data[at + 1];
    };
    const auto read32 = [&](std::size_t at) { return little ? Little32(data + at) : Big32(data + at); };
    // Only classic TIFF is checked here; big TIFF has a different directory layout and is left to
    // libtiff. A directory at 8 with 10 entries needs 8 + 2 + 120 = 130 bytes. Doing this before
    // libtiff opens the data lets a cut-off directory be reported as EndsEarly, not Header.
    if (read16(2) == 42)
    {
        const std::uint64_t directory = read32(4);
        if (directory + 2 > size || directory + 2 + 12 * std::uint64_t(read16(std::size_t(directory))) > size)
            return ImageFault::EndsEarly;
    }
    const TiffMemoryReader reader(data, size);
    TIFF* tiff = reader.Get();
    if (!tiff)
        return ImageFault::Header;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) ||
        width == 0 || height == 0)
        return ImageFault::Header;
    if (TooLarge(width, height))
        return ImageFault::TooLarge;
    const std::uint32_t pieces = TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    for (std::uint32_t i = 0; i < pieces; ++i)
    {
        const std::uint64_t offset = TIFFGetStrileOffset(tiff, i);
        const std::uint64_t bytes = TIFFGetStrileByteCount(tiff, i);
        // An empty strip or tile occupies no bytes, so its offset does not matter.
        if (bytes == 0)
            continue;
        // In a 1000-byte file, a piece at 1200 lies outside, while one at 900 with 200 bytes is
        // cut short. This test must come first, or size - offset would wrap.
        if (offset >= size)
            return ImageFault::OutsideFile;
        if (bytes > size - offset)
            return ImageFault::EndsEarly;
    }
    return ImageFault::None;
}
} // namespace

ImageFault FindLayoutFault(ImageCoder coder, const unsigned char* data, std::size_t size)
{
    // Comes before the switch, so empty input is reported as Empty whatever the coder, even for
    // JPEG and Unknown, which have no layout check.
    if (size == 0)
        return ImageFault::Empty;
    switch (coder)
    {
    case ImageCoder::Png:
        // PngFault starts at offset 8 and subtracts from the size, so the signature's length must
        // be present.
        return size < 8 ? ImageFault::EndsEarly : PngFault(data, size);
    case ImageCoder::Bmp:
        return BmpFault(data, size);
    case ImageCoder::Tga:
        return TgaFault(data, size);
    case ImageCoder::Tiff:
        return TiffFault(data, size);
    case ImageCoder::Jpeg:
    case ImageCoder::Unknown:
        break;
    }
    return ImageFault::None;
}
