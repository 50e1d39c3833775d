/*
 * Takes the cached skin only when its picture and text area are both usable, else builds a plain
 * one.
 */
#include "shell/EditBoxSkin.h"

#include <wx/bitmap.h>

#include "VornUI/AssetManager.h"

EditBoxSkin::EditBoxSkin(AssetManager* assets, const char* name, int width, int height, const wxColour& text,
                         const wxColour& background)
{
    if (assets != nullptr && assets->LoadEditWidgetCached(name, backing, info) && backing != nullptr &&
        backing->IsOk() && info.left >= 0 && info.top >= 0 && info.width > 0 && info.height > 0)
        return;
    // Both are reset, as a loaded skin can be turned down for one half alone. A 100 x 20 box then
    // gets a 96 x 16 text area at (2, 2).
    backing = nullptr;
    info = VornEditInfo();
    info.left = PlainMargin;
    info.top = PlainMargin;
    info.width = width - 2 * PlainMargin;
    info.height = height - 2 * PlainMargin;
    info.textColour = text;
    info.backgroundColour = background;
}
