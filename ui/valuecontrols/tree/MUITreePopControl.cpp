/*
 * Supplies an expanding row with a VornTreePopToggleButton as its toggle, by overriding the
 * MakeToggle hook; the caller receives a newly allocated button.
 */
#include "VornUI/MUITreePopControl.h"

#include "VornUI/VornTreePopToggleButton.h"

#include <utility>

MUITreePopControl::MUITreePopControl(AssetManager* assets, std::string label)
    : MUITreeExpandingRow(assets, std::move(label))
{
}

MUITreeExpandToggle* MUITreePopControl::MakeToggle(const VornwxBitmapCache* images, int x, int y)
{
    return new VornTreePopToggleButton(this, images, x, y);
}
