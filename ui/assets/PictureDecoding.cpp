/*
 * Decodes a JPEG or PNG held in memory, but first reads the size its header declares and refuses
 * the picture when that exceeds the side or pixel limits. The wxImage decoder, which allocates for
 * the whole picture, runs only once this cheap check has passed. A handler for the type is
 * registered on first need, before loading.
 */
#include "VornUI/PictureDecoding.h"

#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstring>

namespace
{
std::uint32_t BigEndianField(const unsigned char* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

bool PictureSizeAcceptable(std::uint64_t width, std::uint64_t height)
{
    // The values are 64-bit because a PNG declares 32-bit sides, whose product can exceed 32 bits
    // but not 64.
    return width <= MaxPictureSide && height <= MaxPictureSide && width * height <= MaxPicturePixels;
}

// The size a PNG header declares; false when the bytes do not start a PNG.
bool PngSize(const unsigned char* data, int size, std::uint64_t& width, std::uint64_t& height)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the chunk length (4), the name IHDR (4) and the two
    // sizes (4 each). A negative size fails here too.
    if (size < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    width = BigEndianField(data + 16, 4);
    height = BigEndianField(data + 20, 4);
    return true;
}

// The size of a JPEG's first frame header; false when none is found.
bool JpegSize(const unsigned char* data, int size, std::uint64_t& width, std::uint64_t& height)
{
    if (size < 4 || data[0] != 0xff || data[1] != 0xd8)
        return false;
    int at = 2;
    while (at + 4 <= size)
    {
        if (data[at] != 0xff)
            return false;
        const unsigned char marker = data[at + 1];
        if (marker == 0xff)
        {
            // A marker may be preceded by extra 0xff fill bytes, so step over one and look again.
            ++at;
            continue;
        }
        const int length = static_cast<int>(BigEndianField(data + at + 2, 2));
        // 0xc4, 0xc8 and 0xcc lie in the range of frame markers but do not start a frame, so they
        // are skipped like other segments.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame)
        {
            if (at + 9 > size)
                return false;
            height = BigEndianField(data + at + 5, 2);
            width = BigEndianField(data + at + 7, 2);
            return true;
        }
        if (length < 2)
            return false;
        // The length counts its own two bytes but not the marker's: a segment of length 16 at
        // offset 2 leads to offset 20.
        at += 2 + length;
    }
    return false;
}
} // namespace

bool DecodePicture(const unsigned char* data, int size, wxBitmapType type, wxImage& image)
{
    if (data == nullptr || (type != wxBITMAP_TYPE_JPEG && type != wxBITMAP_TYPE_PNG))
        return false;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    const bool known = type == wxBITMAP_TYPE_JPEG ? JpegSize(data, size, width, height)
                                                   : PngSize(data, size, width, height);
    if (!known || !PictureSizeAcceptable(width, height))
        return false;
    if (!wxImage::FindHandler(type))
    {
        // wxImage takes ownership of the handler and keeps it for later calls.
        if (type == wxBITMAP_TYPE_JPEG)
            wxImage::AddHandler(new wxJPEGHandler);
        else
            wxImage::AddHandler(new wxPNGHandler);
    }
    // The decoders' own complaints would pop up as log dialogs.
    wxLogNull quiet;
    wxMemoryInputStream stream(data, static_cast<size_t>(size));
    return image.LoadFile(stream, type) && image.IsOk();
}
