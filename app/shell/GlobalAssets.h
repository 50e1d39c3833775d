#pragma once

class AssetManager;

// The program's one asset manager: every asset, colour, font and message
// lookup goes through it. It exists before the application object.
extern AssetManager& GlobalAssetManager;
