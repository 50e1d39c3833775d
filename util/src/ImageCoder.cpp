/*
 * Decides which image format a file has, from its leading bytes or from its name, and translates
 * the answer into the image library's coder name. Reading relies on the bytes and falls back on
 * the name for Targa alone, while CoderFromName by itself serves callers that have no bytes yet.
 */
#include "ImageCoder.h"

#include <cstring>

#include "VornUtil/NameHelpers.h"

namespace
{
// The length is passed in because the TIFF signatures contain zero bytes, which strlen would stop
// at. The size test comes first so memcmp never reads past short data.
bool StartsWith(const unsigned char* data, std::size_t size, const char* signature, std::size_t length)
{
    return size >= length && std::memcmp(data, signature, length) == 0;
}
} // namespace

ImageCoder CoderFromSignature(const unsigned char* data, std::size_t size)
{
    if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
        return ImageCoder::Png;
    if (StartsWith(data, size, "\xff\xd8\xff", 3))
        return ImageCoder::Jpeg;
    if (StartsWith(data, size, "BM", 2))
        return ImageCoder::Bmp;
    // Classic and big TIFF, either byte order.
    if (StartsWith(data, size, "II*\0", 4) || StartsWith(data, size, "MM\0*", 4) ||
        StartsWith(data, size, "II+\0", 4) || StartsWith(data, size, "MM\0+", 4))
        return ImageCoder::Tiff;
    return ImageCoder::Unknown;
}

ImageCoder CoderFromName(const std::string& name)
{
    // A dot before the last slash belongs to a directory: in "data.d/picture" the dot is at 4 and
    // the slash at 6, so there is no extension.
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return ImageCoder::Unknown;
    const std::string extension = ToLower(name.substr(dot + 1));
    if (extension == "png")
        return ImageCoder::Png;
    if (extension == "bmp")
        return ImageCoder::Bmp;
    if (extension == "jpg" || extension == "jpeg" || extension == "jpe")
        return ImageCoder::Jpeg;
    if (extension == "tga")
        return ImageCoder::Tga;
    if (extension == "tif" || extension == "tiff")
        return ImageCoder::Tiff;
    return ImageCoder::Unknown;
}

ImageCoder CoderForReading(const unsigned char* data, std::size_t size, const std::string& name)
{
    const ImageCoder bySignature = CoderFromSignature(data, size);
    if (bySignature != ImageCoder::Unknown)
        return bySignature;
    // A name ending in ".png" does not help unrecognised bytes; they stay Unknown.
    return CoderFromName(name) == ImageCoder::Tga ? ImageCoder::Tga : ImageCoder::Unknown;
}

const char* MagickCoderName(ImageCoder coder)
{
    switch (coder)
    {
    case ImageCoder::Png:
        return "PNG";
    case ImageCoder::Bmp:
        return "BMP";
    case ImageCoder::Jpeg:
        return "JPEG";
    case ImageCoder::Tga:
        return "TGA";
    case ImageCoder::Tiff:
        return "TIFF";
    case ImageCoder::Unknown:
        break;
    }
    // Unknown has no coder name, so callers get an empty string, not null.
    return "";
}
