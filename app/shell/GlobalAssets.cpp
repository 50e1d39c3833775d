#include "shell/GlobalAssets.h"

#include "VornUI/AssetManager.h"

namespace
{
AssetManager theAssetManager;
} // namespace

AssetManager& GlobalAssetManager = theAssetManager;
