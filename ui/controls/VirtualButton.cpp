/*
 * A button without a window of its own, drawn from a cache of state images onto its host's
 * context. Changes of state mark it dirty and ask for a repaint. The image state is worked out
 * later, when GetCurrentImage finds the dirty flag set, and missing images are replaced by those
 * of fallback states. The cache may be borrowed or owned.
 */
#include "VornUI/VirtualButton.h"

#include "VornUI/ButtonImageState.h"

#include <wx/dc.h>

VirtualButton::VirtualButton() = default;

VirtualButton::~VirtualButton()
{
    ReleaseCache();
}

void VirtualButton::ReleaseCache()
{
    // An owned cache is deleted here, so nobody else may delete it or use it afterwards.
    if (ownsCache)
        delete cache;
    cache = nullptr;
    ownsCache = false;
}

bool VirtualButton::Create(const VornImageCache<wxBitmap>* newCache, bool owns, int x, int y,
                           int, int, long style, wxWindow* host, int id, VornControlGroup* group)
{
    // The given width and height are dropped; the cache sets the size.
    return VirtualButton::Create(newCache, owns, x, y, style, host, id, group);
}

bool VirtualButton::Create(const VornImageCache<wxBitmap>* newCache, bool owns, int x, int y,
                           long style, wxWindow* host, int id, VornControlGroup* group)
{
    // Passing the same cache again keeps it alive; releasing it here would leave newCache
    // dangling.
    if (newCache != cache)
        ReleaseCache();
    cache = newCache;
    ownsCache = owns && newCache != nullptr;
    VirtualControl::Create(x, y, style, host, id, group);
    int w = 0;
    int h = 0;
    // Runs after the base Create, which would otherwise replace this size with its default.
    if (cache != nullptr && cache->GetSize(w, h))
        SetSize(w, h);
    return true;
}

bool VirtualButton::GetImage(VORNIMAGETYPE state, const VornImageCache<wxBitmap>* source,
                             const wxBitmap*& out)
{
    out = nullptr;
    if (source == nullptr)
        return false;
    for (VORNIMAGETYPE s = state; s != VORNIMAGE_NONE; s = FallbackImageState(s))
        if (source->GetImage(s, out) && out != nullptr)
            return true;
    // A failed lookup may have written to out, so it is cleared to keep false and null together.
    out = nullptr;
    return false;
}

const wxBitmap* VirtualButton::GetCurrentImage()
{
    if (cache == nullptr)
        return nullptr;
    if (IsDirty())
        RecalcState();
    const wxBitmap* image = nullptr;
    return GetImage(imageState, cache, image) ? image : nullptr;
}

void VirtualButton::SetOn(bool flag)
{
    if (flag == on)
        return;
    // Marked dirty before the repaint, so the next draw picks the image for the new flag.
    SetDirty();
    on = flag;
    Refresh();
}

void VirtualButton::SetButtonDown(bool down)
{
    if (down == buttonDown)
        return;
    SetDirty();
    buttonDown = down;
    OnButtonDown();
}

void VirtualButton::OnButtonDown()
{
    Refresh();
}

void VirtualButton::RecalcState()
{
    imageState = ChooseButtonImageState(GetEnabled(), on, GetMouseOver(), GetMouseDown());
    // Without this the state would be worked out again on each draw.
    ClearDirty();
}

void VirtualButton::OnMouseButton()
{
    SetButtonDown(GetMouseDown());
}

void VirtualButton::OnDraw(wxDC* dc)
{
    if (dc == nullptr)
        return;
    const wxBitmap* image = GetCurrentImage();
    if (image != nullptr && image->IsOk())
        dc->DrawBitmap(*image, 0, 0, false);
}
