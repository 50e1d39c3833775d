#pragma once

class AssetManager;
class VornwxBitmapCache;

// The program's one asset manager: every asset, colour, font and message
// lookup goes through it. It exists before the application object.
extern AssetManager& GlobalAssetManager;

// The cached image set of a skin asset; null when it cannot be had.
const VornwxBitmapCache* SkinImages(const char* name);
