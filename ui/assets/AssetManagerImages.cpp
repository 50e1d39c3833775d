/*
 * Turns an asset name into a decoded image, choosing the way by the name's last three characters.
 * The LoadImageA overloads pick between decoding the asset's bytes and running it as an image
 * script, and the LoadImageDirect overloads do the decoding. A wxBitmap is made by way of wxImage,
 * and so is a directly loaded Bitmap, while BitmapA has a decoder of its own. Direct loads open
 * the asset, decode its bytes and only then close it.
 */
#include "VornUI/AssetManager.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/PictureDecoding.h"
#include "VornUI/RasterConvert.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/NameHelpers.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <cstring>

namespace
{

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
    // "a.png" gives Direct, while "a.PNG" and "a.jpg" give None, which both callers turn into a
    // failed load.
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
    // Lower-cased here, so "Logo.PNG" loads as a wxImage or wxBitmap although the Bitmap and
    // BitmapA overloads turn it down.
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
    // Loaded into a local first, so a failed load leaves the caller's bitmap as it was.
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

// A name GetAsset does not find fails without a warning from here, while an asset that cannot be
// opened or decoded is reported. Both leave the image empty.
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
            // A jpg name is tried as JPEG first and then as PNG, so PNG data under a jpg name
            // still loads. Other names go straight to PNG.
            if (ImageType(name, ending) && ToLower(ending) == "jpg")
                decoded = DecodePicture(data, size, wxBITMAP_TYPE_JPEG, image);
            if (!decoded)
                decoded = DecodePicture(data, size, wxBITMAP_TYPE_PNG, image);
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
    // Decoded before Close, while the data pointer is still in use. An empty asset never reaches
    // the decoder.
    const bool decoded = data && size > 0 && LoadBitmapADecode(data, size, bitmap, false);
    asset->Close();
    return decoded;
}

bool AssetManager::LoadImageDirect(const char* name, Bitmap& bitmap)
{
    wxImage image;
    // Takes the wxImage route, so a corrupt file brings up that overload's warning, which the
    // BitmapA overload does not raise itself.
    if (!LoadImageA(name, image))
        return false;
    return ConvertTo(bitmap, image);
}
