/*
 * A native button window painted from a cache of state images that it borrows and does not delete.
 * State changes set the dirty flag and request a repaint; OnDraw then asks GetImageInfo, which
 * recalculates the state if needed and searches the cache with fallbacks. Mouse changes arrive
 * through OnMouseButton and are passed to SetButtonDown.
 */
#include "VornUI/VornButton.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/ButtonImageState.h"
#include "VornUI/StateImage.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>

VornButton::VornButton() = default;

VornButton::VornButton(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                       VornControlGroup* group, long style)
    : VornControl(x, y, parent, id, group, style), imageCache(cache)
{
    // Takes the size from the cache, replacing the default one.
    SizeToCache();
}

VornButton::VornButton(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                       wxWindow* parent, int id, VornControlGroup* group, long style)
    : VornControl(x, y, w, h, parent, id, group, style), imageCache(cache)
{
}

VornButton::~VornButton() = default;

bool VornButton::Create(const VornwxBitmapCache* cache, int x, int y, int, int, wxWindow* parent,
                        int id, VornControlGroup* group, long style)
{
    // Width and height are ignored, so the cache decides the size here too.
    return VornButton::Create(cache, x, y, parent, id, group, style);
}

bool VornButton::Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                        VornControlGroup* group, long style)
{
    imageCache = cache;
    const bool made = VornControl::Create(x, y, parent, id, group, style);
    // A window must exist before it can be resized, so a failed creation skips this.
    if (made)
        SizeToCache();
    return made;
}

void VornButton::SizeToCache()
{
    int w = 0;
    int h = 0;
    // With no cache, or one that gives no size, the present size stays.
    if (imageCache != nullptr && imageCache->GetSize(w, h))
        SetSize(w, h);
}

void VornButton::SetOn(bool flag)
{
    // Setting the same value causes no repaint. The group is not told either; that is left to
    // derived classes.
    if (flag == on)
        return;
    SetDirty();
    on = flag;
    Refresh(false);
}

void VornButton::SetButtonDown(bool down)
{
    if (down == buttonDown)
        return;
    SetDirty();
    buttonDown = down;
    OnButtonDown();
}

void VornButton::OnButtonDown()
{
    Refresh(false);
}

void VornButton::SetImageCache(const VornwxBitmapCache* cache)
{
    // The cache must outlive its use here. The new one does not resize the button.
    imageCache = cache;
    SetDirty();
    Refresh(false);
}

void VornButton::RecalcState()
{
    imageState = ChooseButtonImageState(GetEnabled(), on, GetMouseOver(), GetMouseDown());
    ClearDirty();
}

bool VornButton::GetImageInfo(WallpaperImageInfo<wxBitmap>& info)
{
    // A state change without this step would show the image of the old state.
    if (IsDirty())
        RecalcState();
    return FindStateImage(imageCache, imageState, info);
}

void VornButton::OnDraw(wxDC* dc)
{
    WallpaperImageInfo<wxBitmap> info;
    // A true result means the bitmap is not null, so it can be dereferenced.
    if (!GetImageInfo(info) || !info.bitmap->IsOk())
        return;
    wxMemoryDC source;
    source.SelectObjectAsSource(*info.bitmap);
    // The image may be one part of a larger bitmap: with info.x = 20 and info.width = 16, columns
    // 20 to 35 land at the left edge.
    dc->Blit(0, 0, info.width, info.height, &source, info.x, info.y, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}

void VornButton::OnMouseButton()
{
    SetButtonDown(GetMouseDown());
    dprintf(GetMouseDown() ? "button - mouse down\n" : "button - mouse up\n");
}
