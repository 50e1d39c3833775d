/*
 * Defines the asset manager behind the global reference and a shortcut for fetching image sets
 * from it.
 */
#include "shell/GlobalAssets.h"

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
