#pragma once

#include <string>

class AssetManager;
class VornwxBitmapCache;
class wxBitmap;
class wxColour;
class wxFont;

// The program's one asset manager: every asset, colour, font and message
// lookup goes through it. It exists before the application object.
extern AssetManager& GlobalAssetManager;

// The cached image set of a skin asset; null when it cannot be had.
const VornwxBitmapCache* SkinImages(const char* name);
// One picture of an image-script asset; null when it cannot be had.
const wxBitmap* SkinPicture(const char* name);
// The colour of a key, the table's default for an unknown one.
wxColour SkinColour(const std::string& name);
// The font of a key, the toolkit's default for an unknown one.
wxFont SkinFont(const std::string& name);
