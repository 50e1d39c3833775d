/*
 * Holds the program's one asset manager and four lookups on it. Each lookup starts from a null
 * pointer or a default object, passes it to the manager to fill in, and returns whatever it holds
 * afterwards.
 */
#include "services/GlobalAssets.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

#include "VornUI/AssetManager.h"

namespace
{
AssetManager theAssetManager;
} // namespace

AssetManager& GlobalAssetManager = theAssetManager;

const VornwxBitmapCache* SkinImages(const char* name)
{
    const VornwxBitmapCache* images = nullptr;
    GlobalAssetManager.LoadImagesCached(name, images);
    return images;
}

const wxBitmap* SkinPicture(const char* name)
{
    const wxBitmap* image = nullptr;
    GlobalAssetManager.LoadImageCached(name, image);
    return image;
}

wxColour SkinColour(const std::string& name)
{
    wxColour colour;
    GlobalAssetManager.GetColour(name, colour);
    return colour;
}

wxFont SkinFont(const std::string& name)
{
    wxFont font;
    GlobalAssetManager.GetFont(name, font);
    return font;
}
