/*
 * Asks the asset manager for the named skin and fills in a plain description if that fails.
 */
#include "browse/panels/PlainEditSkin.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornEditInfo.h"
#include "shell/GlobalAssets.h"

void LoadEditSkinOrPlain(const char* name, int width, int height, const wxColour& text, const wxColour& background,
                         const wxBitmap*& backing, VornEditInfo& info)
{
    backing = nullptr;
    if (GlobalAssetManager.LoadEditWidgetCached(name, backing, info) && backing != nullptr && backing->IsOk())
        return;
    backing = nullptr;
    // Starting from a fresh info drops whatever a failed load left in it.
    info = VornEditInfo();
    info.left = 2;
    info.top = 2;
    // Two pixels stay free on each side: 100 x 20 gives a 96 x 16 area at (2, 2).
    info.width = width - 4;
    info.height = height - 4;
    info.textColour = text;
    info.backgroundColour = background;
}
