/*
 * Takes the text area from a cached skin when it is usable, and otherwise computes one from the
 * wanted size.
 */
#include "log/EditSkin.h"

#include "VornUI/AssetManager.h"

VornEditInfo EditSkinOrPlain(AssetManager* assets, const char* name, int width, int height)
{
    constexpr int Margin = 3;
    const wxBitmap* backing = nullptr;
    VornEditInfo info;
    if (assets != nullptr && assets->LoadEditWidgetCached(name, backing, info) && info.left >= 0 && info.top >= 0 &&
        info.width > 0 && info.height > 0)
        return info;
    // Drops whatever the skin left in info; 300 by 20 then gives 294 by 14 at (3, 3).
    info = VornEditInfo();
    info.left = Margin;
    info.top = Margin;
    info.width = width - 2 * Margin;
    info.height = height - 2 * Margin;
    return info;
}
