#pragma once

#include "VornUI/MUITreeSourceButton.h"

#include <string>

// A parameter driven by a texture.
class MUITreeTextureButton : public MUITreeSourceButton
{
public:
    MUITreeTextureButton(AssetManager* assets, std::string label, bool hasFunctionButton);
};
