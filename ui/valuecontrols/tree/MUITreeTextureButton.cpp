/*
 * Sets up a source button whose own source is the texture, with its matching image script.
 */
#include "VornUI/MUITreeTextureButton.h"

#include <utility>

MUITreeTextureButton::MUITreeTextureButton(AssetManager* assets, std::string label, bool hasFunctionButton)
    : MUITreeSourceButton(assets, std::move(label), hasFunctionButton, SourceTexture, "mui_tree_t.sts")
{
}
