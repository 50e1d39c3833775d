/*
 * Translates between the image library's error texts, the ImageFault values and the sentences
 * shown to users. FaultFromLibraryReasons searches the reasons for known phrases, and
 * ImageFaultMessage words the resulting fault with the format's name. Faults such as Empty,
 * OutsideFile and ColourModel have no phrase in the table, so they have to be found by other
 * means.
 */
#include "ImageFault.h"

#include "MagickSetup.h"
#include "VornUtil/NameHelpers.h"

const char* ImageFormatName(ImageCoder coder)
{
    // Targa is worded differently from its coder name, and Unknown becomes "image" because
    // MagickCoderName returns an empty string for it, which would leave a gap in the sentence.
    if (coder == ImageCoder::Tga)
        return "Targa";
    return coder == ImageCoder::Unknown ? "image" : MagickCoderName(coder);
}

namespace
{
struct Clue
{
    // Must be written in lower case: only the reason is lowered before the search, so a capital
    // here would never match.
    const char* text;
    ImageFault fault;
};

// Phrases of the image library and the codec libraries behind it, most
// telling first; matched in lower case.
const Clue kClues[] = {
    {"premature end", ImageFault::EndsEarly},
    {"insufficient image data", ImageFault::EndsEarly},
    {"unexpected end", ImageFault::EndsEarly},
    {"end of file", ImageFault::EndsEarly},
    {"end-of-file", ImageFault::EndsEarly},
    {"unable to read image data", ImageFault::EndsEarly},
    {"read error", ImageFault::EndsEarly},
    {"seek error", ImageFault::EndsEarly},
    {"crc error", ImageFault::Checksum},
    {"exceeds limit", ImageFault::TooLarge},
    {"resource", ImageFault::TooLarge},
    {"maximum supported image dimension", ImageFault::TooLarge},
    {"memory allocation failed", ImageFault::NoMemory},
    {"unsupported", ImageFault::Unsupported},
    {"not supported", ImageFault::Unsupported},
    {"sorry", ImageFault::Unsupported},
    {"can not handle", ImageFault::Unsupported},
    {"unrecognized", ImageFault::Unsupported},
    {"improper image header", ImageFault::Header},
    {"not a jpeg file", ImageFault::Header},
    {"invalid jpeg file structure", ImageFault::Header},
    {"bad magic number", ImageFault::Header},
    {"zero image size", ImageFault::Header},
    {"missing required", ImageFault::Header},
    {"directory", ImageFault::Header},
    {"corrupt", ImageFault::Data},
    {"huffman", ImageFault::Data},
    {"quantization table", ImageFault::Data},
    {"bogus", ImageFault::Data},
    {"decoding error", ImageFault::Data},
    {"decode error", ImageFault::Data},
};
} // namespace

std::string ImageFaultMessage(ImageFault fault, ImageCoder coder)
{
    const std::string format = ImageFormatName(coder);
    switch (fault)
    {
    case ImageFault::Empty:
        return "The file is empty.";
    case ImageFault::NotAnImage:
        return "The data is not a PNG, BMP, JPEG, Targa or TIFF image.";
    case ImageFault::EndsEarly:
        return "The " + format + " file ends before the picture is complete; it has probably been cut short.";
    case ImageFault::OutsideFile:
        return "The " + format + " file is damaged: it places picture data beyond the end of the file.";
    case ImageFault::Checksum:
        return "The " + format + " file is damaged: a checksum does not match its data.";
    case ImageFault::Header:
        return "The " + format + " file is damaged: its header does not describe a valid picture.";
    case ImageFault::Data:
        return "The " + format + " file is damaged: its picture data cannot be decoded.";
    case ImageFault::TooLarge:
        return "The picture is larger than this program accepts (at most " + std::to_string(kMaxPictureSide) +
               " pixels a side and " + std::to_string(kMaxPictureArea / 1000000) + " million pixels).";
    case ImageFault::Unsupported:
        return "This kind of " + format + " file is not supported.";
    case ImageFault::ColourModel:
        return "The " + format + " file uses a colour model that cannot be converted to RGB.";
    case ImageFault::NoMemory:
        return "Not enough memory to read the image.";
    // None shares the general sentence with Unreadable, so a failure whose cause was not
    // recognised still gets a usable message.
    case ImageFault::None:
    case ImageFault::Unreadable:
        break;
    }
    return "The " + format + " file could not be read: it is damaged or of a kind that is not supported.";
}

ImageFault FaultFromLibraryReasons(const std::vector<std::string>& reasons)
{
    // The clues form the outer loop, so the order of the table outranks the order of the reasons.
    // With "Corrupt image" first and "Unexpected end-of-file" second, the phrase "unexpected end"
    // is tried before "corrupt" and the result is EndsEarly, not Data. A new broad phrase
    // therefore belongs below the specific ones it could hide.
    for (const Clue& clue : kClues)
        for (const std::string& reason : reasons)
            if (ToLower(reason).find(clue.text) != std::string::npos)
                return clue.fault;
    return ImageFault::None;
}
