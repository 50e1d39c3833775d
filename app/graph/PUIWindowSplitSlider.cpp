/*
 * Supplies the slider's two tab pictures, cut out of a shared skin sheet, and answers a moved
 * slider by having the graph editor lay out its panes again.
 */
#include "graph/PUIWindowSplitSlider.h"

#include "graph/VornPUIGraphEdit.h"
#include "services/GlobalAssets.h"

#include "VornUI/VORNIMAGETYPE.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/WallpaperImageInfo.h"

namespace
{
bool TabImage(const VornwxBitmapCache* skin, VORNIMAGETYPE state, wxBitmap& out)
{
    WallpaperImageInfo<wxBitmap> info;
    if (skin == nullptr || !skin->GetImageInfo(state, info) || info.bitmap == nullptr)
        return false;
    out = info.bitmap->GetSubBitmap(wxRect(info.x, info.y, info.width, info.height));
    return true;
}
} // namespace

void PUIWindowSplitSlider::MakeTabImages()
{
    const VornwxBitmapCache* skin = SkinImages("mui_splitslidertab.sts");
    wxBitmap normal;
    wxBitmap highlighted;
    // Both pictures must be found before either is handed over, so a skin lacking one state never
    // gives the tab a mixed pair.
    if (TabImage(skin, VORNIMAGE_OFF, normal) && TabImage(skin, VORNIMAGE_OFF_MOUSE_OVER, highlighted))
        SetTabImages(normal, highlighted);
}

void PUIWindowSplitSlider::OnSliderChanged()
{
    if (owner != nullptr)
        owner->LayoutContents();
}
