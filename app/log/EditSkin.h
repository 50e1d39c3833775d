#pragma once

#include "VornUI/VornEditInfo.h"

class AssetManager;

// The text area of an edit-box skin; while the skin is missing, a plain area
// of that size with a 3-pixel margin, so the box still works.
VornEditInfo EditSkinOrPlain(AssetManager* assets, const char* name, int width, int height);
