/*
 * Source button row fixed to the function source and its image; MUITreeSourceButton does the rest.
 */
#include "VornUI/MUITreeFunctionButton.h"

#include <utility>

MUITreeFunctionButton::MUITreeFunctionButton(AssetManager* assets, std::string label, bool hasFunctionButton)
    : MUITreeSourceButton(assets, std::move(label), hasFunctionButton, SourceFunction, "mui_tree_f.sts")
{
}
