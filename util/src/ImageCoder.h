#ifndef VORNUTIL_IMAGECODER_H
#define VORNUTIL_IMAGECODER_H

#include <cstddef>
#include <string>

// The only formats handed to the image library.
enum class ImageCoder
{
    Unknown,
    Png,
    Bmp,
    Jpeg,
    Tga,
    Tiff
};

// By the leading bytes; TGA has no signature and is never found this way.
ImageCoder CoderFromSignature(const unsigned char* data, std::size_t size);

// By the extension after the last dot of the name, in any case.
ImageCoder CoderFromName(const std::string& name);

// The coder for reading: the signature wins over the name, so a file whose
// extension lies is still read as what it is; TGA only by name.
ImageCoder CoderForReading(const unsigned char* data, std::size_t size, const std::string& name);

// The image library's name of the coder.
const char* MagickCoderName(ImageCoder coder);

#endif
