#include "VornUI/AssetManager.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/RasterConvert.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/NameHelpers.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstring>

namespace
{

// Decoded images larger than this are refused before anything is allocated.
constexpr std::uint64_t MaxImageSide = 32768;
constexpr std::uint64_t MaxImagePixels = std::uint64_t(1) << 26;

std::uint32_t BigEndian(const unsigned char* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

bool SizeAcceptable(std::uint64_t width, std::uint64_t height)
{
    return width <= MaxImageSide && height <= MaxImageSide && width * height <= MaxImagePixels;
}

// The size a PNG header declares; false when the bytes do not start a PNG.
bool PngSize(const unsigned char* data, int size, std::uint64_t& width, std::uint64_t& height)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    width = BigEndian(data + 16, 4);
    height = BigEndian(data + 20, 4);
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
            ++at;
            continue;
        }
        const int length = static_cast<int>(BigEndian(data + at + 2, 2));
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame)
        {
            if (at + 9 > size)
                return false;
            height = BigEndian(data + at + 5, 2);
            width = BigEndian(data + at + 7, 2);
            return true;
        }
        if (length < 2)
            return false;
        at += 2 + length;
    }
    return false;
}

// Decodes with the one handler; sizes beyond the limits are not decoded.
bool Decode(const unsigned char* data, int size, wxBitmapType type, wxImage& image)
{
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    const bool known = type == wxBITMAP_TYPE_JPEG ? JpegSize(data, size, width, height)
                                                   : PngSize(data, size, width, height);
    if (!known || !SizeAcceptable(width, height))
        return false;
    if (!wxImage::FindHandler(type))
    {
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

// The name's last three characters; names shorter than 5 have no type.
bool ImageType(const char* name, std::string& ending)
{
    if (!name)
        return false;
    const std::size_t length = std::strlen(name);
    if (length < 5)
        return false;
    ending.assign(name + length - 3, 3);
    return true;
}

enum class ImageRoute
{
    None,
    Direct,
    Script
};

// How a name loads into a BitmapA or Bitmap: only "png" and "sts" as
// written, without lower-casing.
ImageRoute BitmapRouteOf(const char* name)
{
    std::string ending;
    if (!ImageType(name, ending))
        return ImageRoute::None;
    if (ending == "png")
        return ImageRoute::Direct;
    return ending == "sts" ? ImageRoute::Script : ImageRoute::None;
}

} // namespace

bool AssetManager::LoadImageA(const char* name, wxImage& image)
{
    std::string ending;
    if (!ImageType(name, ending))
        return false;
    ending = ToLower(ending);
    if (ending == "png" || ending == "jpg")
        return LoadImageDirect(name, image);
    if (ending == "sts")
        return LoadImageFromScript(name, image);
    return false;
}

bool AssetManager::LoadImageA(const char* name, BitmapA& bitmap)
{
    const ImageRoute route = BitmapRouteOf(name);
    if (route == ImageRoute::Direct)
        return LoadImageDirect(name, bitmap);
    return route == ImageRoute::Script && LoadImageFromScript(name, bitmap);
}

bool AssetManager::LoadImageA(const char* name, Bitmap& bitmap)
{
    const ImageRoute route = BitmapRouteOf(name);
    if (route == ImageRoute::Direct)
        return LoadImageDirect(name, bitmap);
    return route == ImageRoute::Script && LoadImageFromScript(name, bitmap);
}

bool AssetManager::LoadImageA(const char* name, wxBitmap& bitmap)
{
    wxImage image;
    if (!LoadImageA(name, image))
        return false;
    // A script without "assign image" succeeds with an empty image, which
    // the toolkit refuses to convert.
    bitmap = image.IsOk() ? wxBitmap(image) : wxBitmap();
    return true;
}

bool AssetManager::LoadBitmapA(const char* name, wxBitmap& bitmap)
{
    return LoadImageA(name, bitmap);
}

bool AssetManager::LoadBitmapA(const char* name, wxBitmap& bitmap, long)
{
    return LoadImageA(name, bitmap);
}

bool AssetManager::LoadImageDirect(const char* name, wxImage& image)
{
    Asset* asset = nullptr;
    if (!GetAsset(name, asset))
    {
        image = wxImage();
        return false;
    }
    image = wxImage();
    bool decoded = false;
    if (asset->Open())
    {
        const unsigned char* data = asset->GetDataPtr();
        const int size = asset->GetSize();
        std::string ending;
        if (data && size > 0)
        {
            if (ImageType(name, ending) && ToLower(ending) == "jpg")
                decoded = Decode(data, size, wxBITMAP_TYPE_JPEG, image);
            if (!decoded)
                decoded = Decode(data, size, wxBITMAP_TYPE_PNG, image);
        }
    }
    asset->Close();
    if (!decoded)
    {
        image = wxImage();
        const std::string message = "Failed because the file was corrupt [" + std::string(name) + "]";
        WarningMessage(message, message);
        return false;
    }
    return true;
}

bool AssetManager::LoadImageDirect(const char* name, BitmapA& bitmap)
{
    Asset* asset = nullptr;
    if (!GetAsset(name, asset) || !asset->Open())
        return false;
    const unsigned char* data = asset->GetDataPtr();
    const int size = asset->GetSize();
    const bool decoded = data && size > 0 && LoadBitmapADecode(data, size, bitmap, false);
    asset->Close();
    return decoded;
}

bool AssetManager::LoadImageDirect(const char* name, Bitmap& bitmap)
{
    wxImage image;
    if (!LoadImageA(name, image))
        return false;
    return ConvertTo(bitmap, image);
}
