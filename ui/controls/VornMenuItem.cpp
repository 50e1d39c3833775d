/*
 * Gives menu rows their shared state and drawing: geometry, colours, highlight and an off-screen
 * bitmap. The menu passes pointer moves and draws to its entries; derived rows use TrackPointer to
 * switch the highlight and DrawFramed to paint over the current fill. SetColours should run before
 * the first draw, since it sets the fill.
 */
#include "VornUI/VornMenuItem.h"

#include "VornUI/ButtonImageState.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcmemory.h>

VornMenuItem::VornMenuItem(int x, int y, int width, int height, VornMenu*, int id, VornControlGroup* group)
{
    Init();
    Build(x, y, width, height, id, group);
}

VornMenuItem::VornMenuItem(const VornwxBitmapCache* cache, int x, int y, int width, int height, VornMenu*,
                           int id, VornControlGroup* group)
{
    Init();
    imageCache = cache;
    Build(x, y, width, height, id, group);
}

VornMenuItem::~VornMenuItem() = default;

void VornMenuItem::Init()
{
    highlighted = false;
    imageCache = nullptr;
}

void VornMenuItem::Build(int x, int y, int width, int height, int id, VornControlGroup* group)
{
    // No host: the menu draws its entries itself.
    VirtualControl::Create(x, y, width, height, 0, nullptr, id, group);
    // An entry without a positive size gets no bitmap, and DrawFramed then draws nothing.
    if (width > 0 && height > 0)
        bitmap = wxBitmap(width, height);
}

void VornMenuItem::SetColours(wxColour background, wxColour textCol, wxColour highlight)
{
    backgroundColour = background;
    textColour = textCol;
    highlightColour = highlight;
    // This points at the entry's own member, so a plain copy of an entry would refer to the colour
    // of the one it came from.
    currentFill = &backgroundColour;
}

bool VornMenuItem::OnLeftUp(int, int)
{
    // By default a release anywhere is taken, which ends the menu's search. Rows that test the
    // position or cannot be chosen must override this.
    return true;
}

void VornMenuItem::OnMouseMove(int, int)
{
}

void VornMenuItem::OnDraw(wxDC* dc)
{
    if (dc != nullptr)
        dc->Clear();
}

void VornMenuItem::RecalcState()
{
    if (GetOn())
        state = highlighted ? VORNIMAGE_ON_MOUSE_OVER : VORNIMAGE_ON;
    else
        state = highlighted ? VORNIMAGE_OFF_MOUSE_OVER : VORNIMAGE_OFF;
    ClearDirty();
}

void VornMenuItem::SetOn(bool flag)
{
    VirtualButton::SetOn(flag);
}

bool VornMenuItem::GetStateImage(WallpaperImageInfo<wxBitmap>& info)
{
    RecalcState();
    info.bitmap = nullptr;
    if (imageCache == nullptr)
        return false;
    // Tries the exact look first, then each fallback until one has a usable bitmap. On failure
    // info.bitmap is null, so callers may use info only after true.
    for (auto look = static_cast<VORNIMAGETYPE>(state); look != VORNIMAGE_NONE; look = FallbackImageState(look))
        if (imageCache->GetImageInfo(look, info) && info.bitmap != nullptr && info.bitmap->IsOk())
            return true;
    info.bitmap = nullptr;
    return false;
}

bool VornMenuItem::Hit(int x, int y) const
{
    // All four edges are excluded: a row at 16 with height 16 is hit from y = 17 to 31.
    return x > GetPosX() && x < GetPosX() + GetWidth() && y > GetPosY() && y < GetPosY() + GetHeight();
}

void VornMenuItem::TrackPointer(int x, int y)
{
    const bool inside = Hit(x, y);
    if (inside && !highlighted)
    {
        highlighted = true;
        currentFill = &highlightColour;
    }
    else if (!inside && highlighted)
        ClearHighlight();
}

void VornMenuItem::ClearHighlight()
{
    highlighted = false;
    currentFill = &backgroundColour;
}

void VornMenuItem::DrawFramed(wxDC* dc, const std::function<void(wxDC&)>& draw)
{
    if (dc == nullptr || !bitmap.IsOk())
        return;
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(wxBrush(currentFill != nullptr ? *currentFill : backgroundColour, wxBRUSHSTYLE_SOLID));
        memory.Clear();
        // The callback draws in the entry's own coordinates, with 0, 0 at its top left; the Blit
        // below moves the result to its place in the menu.
        draw(memory);
    }
    wxMemoryDC source;
    source.SelectObjectAsSource(bitmap);
    dc->Blit(GetPosX(), GetPosY(), GetWidth(), GetHeight(), &source, 0, 0, wxCOPY, false);
}

void VornMenuItem::DrawText(wxDC& dc, int x, const wxColour& cell)
{
    dc.SetFont(font);
    dc.SetTextBackground(cell);
    dc.SetTextForeground(textColour);
    // In solid mode the text cell is filled with the given colour, so it must match the row's fill
    // or a box shows behind the text.
    dc.SetBackgroundMode(wxSOLID);
    dc.DrawText(text, x, 0);
}
