#ifndef VORNUTIL_IMAGEFAULT_H
#define VORNUTIL_IMAGEFAULT_H

#include <string>
#include <vector>

#include "ImageCoder.h"

// What is wrong with a picture that could not be read or written, told in
// our own words: the image library's texts carry its source lines and
// internal numbers, and some of its coders lose the reason altogether.
enum class ImageFault
{
    None,
    Empty,
    NotAnImage,
    EndsEarly,
    OutsideFile,
    Checksum,
    Header,
    Data,
    TooLarge,
    Unsupported,
    ColourModel,
    NoMemory,
    Unreadable
};

// The format's name in messages: "PNG", "BMP", "JPEG", "Targa", "TIFF".
const char* ImageFormatName(ImageCoder coder);

// The sentence shown to the user, naming the format.
std::string ImageFaultMessage(ImageFault fault, ImageCoder coder);

// The likeliest fault behind the image library's reasons (the outermost
// first); None when none of them says.
ImageFault FaultFromLibraryReasons(const std::vector<std::string>& reasons);

#endif
