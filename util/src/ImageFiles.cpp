/*
 * Loads colour pictures from files or memory and saves them in the format their name asks for. The
 * loading overloads all end in Decode, which chooses a coder and calls the Magick decoder. Saving
 * splits by name: PNG files normally go to the program's own encoder, the others to Magick. Either
 * way the picture is encoded completely in memory before WriteFileReplacing is called.
 */
#include "VornUtil/ImageFiles.h"

#include "VornUtil/FileBytes.h"
#include "ImageCoder.h"
#include "ImageFailureReport.h"
#include "MagickBitmapCodec.h"
#include "VornUtil/NameHelpers.h"
#include "VornUtil/PngEncoder.h"
#include "VornUtil/ReplacingFile.h"

namespace
{
constexpr const char* kLoadTitle = "Load Failed!";
constexpr const char* kSaveTitle = "Save Failed!";
constexpr const char* kCannotOpen = "Could not open file for writing - Invalid or ReadOnly Path selected.";
// Compressed pictures beyond this are refused before they are read.
constexpr std::size_t kMaxImageFileBytes = std::size_t(512) << 20;

// One list answers both the read and the write query, so a format added here is offered for both.
std::vector<VornFileType> ImageTypes()
{
    return {VornFileType("png", "PNG files (*.png)"), VornFileType("bmp", "BMP files (*.bmp)"),
            VornFileType({"jpg", "jpeg"}, "JPEG files (*.jpg, *.jpeg)"), VornFileType("tga", "Targa files (*.tga)"),
            VornFileType({"tiff", "tif"}, "TIFF files (*.tif, *.tiff)")};
}

void Report(const char* title, const std::string& message, bool quiet)
{
    if (!quiet)
        ReportImageFailure(title, message, true);
}

// The name serves twice: it lets CoderForReading recognise Targa, and it prefixes the error
// message. Data from memory comes with an empty name, so it is recognised by signature only and
// its message has no prefix.
bool Decode(const unsigned char* data, std::size_t size, const std::string& name, Bitmap& bitmap, bool quiet)
{
    std::string error;
    if (DecodeWithMagick(data, size, CoderForReading(data, size, name), bitmap, error))
        return true;
    Report(kLoadTitle, name.empty() ? error : "\"" + name + "\": " + error, quiet);
    return false;
}

bool LoadFile(const std::string& name, Bitmap& bitmap, bool quiet)
{
    std::vector<unsigned char> bytes;
    std::string error;
    if (!ReadFileBytes(name, kMaxImageFileBytes, bytes, error))
    {
        Report(kLoadTitle, error, quiet);
        return false;
    }
    return Decode(bytes.data(), bytes.size(), name, bitmap, quiet);
}

bool LoadMemory(const unsigned char* data, int length, Bitmap& bitmap, bool quiet)
{
    // The sign is tested before the cast below, which would turn a length of -1 into an enormous
    // size.
    if (!data || length <= 0)
    {
        Report(kLoadTitle, "There is no image data.", quiet);
        return false;
    }
    return Decode(data, std::size_t(length), std::string(), bitmap, quiet);
}

// Needs at least one character before the extension. "a.png" passes; a bare ".png" does not, and
// SaveBitmap then sends it to Magick, since CoderFromName still sees "png".
bool EndsWithPng(const std::string& name)
{
    const std::string lower = ToLower(name);
    return lower.size() >= 5 && lower.compare(lower.size() - 4, 4, ".png") == 0;
}

// Our PNG writer reports a file it cannot write even when quiet; an
// encoder error is not reported.
bool SavePng(const std::string& name, const Bitmap& bitmap)
{
    std::vector<unsigned char> encoded;
    if (!PngEncoder::EncodeRgb(bitmap, encoded))
        return false;
    std::string error;
    const FileWriteStatus status = WriteFileReplacing(name, encoded.data(), encoded.size(), error);
    if (status == FileWriteStatus::Written)
        return true;
    // A file that could not be opened gets the fixed text, other write failures the writer's own.
    // Unlike Report, this passes false for stableState.
    ReportImageFailure(kSaveTitle, status == FileWriteStatus::OpenFailed ? kCannotOpen : error, false);
    return false;
}
} // namespace

void GetUtilImageReadTypes(std::vector<VornFileType>& types)
{
    types = ImageTypes();
}

void GetUtilImageWriteTypes(std::vector<VornFileType>& types)
{
    types = ImageTypes();
}

bool LoadBitmapA(const std::string& name, Bitmap& bitmap, bool quiet)
{
    return LoadFile(name, bitmap, quiet);
}

bool LoadBitmapA(const char* name, Bitmap& bitmap, bool quiet)
{
    // Building a std::string from a null pointer is undefined, so null becomes an empty name and
    // takes the usual path for a file that cannot be read.
    return LoadFile(name ? std::string(name) : std::string(), bitmap, quiet);
}

// A BitmapA is filled through the same Bitmap reference as a plain bitmap, so there is no separate
// decoding path to maintain.
bool LoadBitmapA(const std::string& name, BitmapA& bitmap, bool quiet)
{
    return LoadFile(name, bitmap, quiet);
}

bool LoadBitmapA(const char* name, BitmapA& bitmap, bool quiet)
{
    return LoadFile(name ? std::string(name) : std::string(), bitmap, quiet);
}

bool LoadBitmapDecode(const unsigned char* data, int length, Bitmap& bitmap, bool quiet)
{
    return LoadMemory(data, length, bitmap, quiet);
}

bool LoadBitmapADecode(const unsigned char* data, int length, BitmapA& bitmap, bool quiet)
{
    return LoadMemory(data, length, bitmap, quiet);
}

bool SaveBitmap(const std::string& name, const Bitmap& bitmap, ImageSettings settings, bool quiet)
{
    // This test comes before CoderFromName, which also knows "png". Pictures that take this branch
    // use neither the settings nor the quiet flag.
    if (EndsWithPng(name))
        return SavePng(name, bitmap);
    const ImageCoder coder = CoderFromName(name);
    if (coder == ImageCoder::Unknown)
    {
        Report(kSaveTitle, "\"" + name + "\" does not name a PNG, BMP, JPEG, Targa or TIFF file.", quiet);
        return false;
    }
    std::vector<unsigned char> encoded;
    std::string error;
    if (!EncodeWithMagick(bitmap, coder, settings.quality, encoded, error))
    {
        Report(kSaveTitle, error, quiet);
        return false;
    }
    switch (WriteFileReplacing(name, encoded.data(), encoded.size(), error))
    {
    case FileWriteStatus::Written:
        return true;
    case FileWriteStatus::OpenFailed:
        Report(kSaveTitle, kCannotOpen, quiet);
        return false;
    // Leaves the switch so that the text WriteFileReplacing put in error is reported below.
    case FileWriteStatus::WriteFailed:
        break;
    }
    Report(kSaveTitle, error, quiet);
    return false;
}

bool SaveBitmap(const char* name, const Bitmap& bitmap, ImageSettings settings, bool quiet)
{
    // A null name becomes an empty one, which has no extension and is refused with the "does not
    // name" message.
    return SaveBitmap(name ? std::string(name) : std::string(), bitmap, settings, quiet);
}

bool SaveBitmap(const std::string&, const BitmapA&, bool)
{
    return false;
}

bool SaveBitmap(const char*, const BitmapA&, bool)
{
    return false;
}
