/*
 * Draws a selectable row with a state image at the left and its text 15 pixels in. A release
 * inside it notifies the group and then turns the entry on.
 */
#include "VornUI/VornMenuRadioEntry.h"

#include "VornUI/VornControlGroup.h"

#include <wx/dcmemory.h>

VornMenuRadioEntry::VornMenuRadioEntry(const VornwxBitmapCache* cache, VornMenu* menu, int id,
                                       wxString entryText, int x, int y, int width, int height,
                                       VornControlGroup* group)
    : VornMenuItem(cache, x, y, width, height, menu, id, group)
{
    text = entryText;
}

VornMenuRadioEntry::~VornMenuRadioEntry() = default;

void VornMenuRadioEntry::Reset()
{
    ClearHighlight();
}

bool VornMenuRadioEntry::OnLeftUp(int x, int y)
{
    if (!Hit(x, y))
        return false;
    // The group's handler may rebuild the menu and delete this entry, so SetOn runs only if the
    // token is still valid. The release counts as taken either way.
    const auto alive = Watch();
    if (GetGroup() != nullptr)
        GetGroup()->ControlSelected(static_cast<unsigned>(GetId()), this);
    if (!alive.expired())
        SetOn(true);
    return true;
}

void VornMenuRadioEntry::OnMouseMove(int x, int y)
{
    TrackPointer(x, y);
}

void VornMenuRadioEntry::OnDraw(wxDC* dc)
{
    DrawFramed(dc, [this](wxDC& memory) {
        DrawText(memory, 15, highlighted ? highlightColour : backgroundColour);
        WallpaperImageInfo<wxBitmap> info;
        if (!GetStateImage(info))
            return;
        wxMemoryDC source;
        source.SelectObjectAsSource(*info.bitmap);
        // Centres the image vertically: a row of 20 and an image of 12 give y = 4.
        memory.Blit(0, (GetHeight() - info.height) / 2, info.width, info.height, &source, info.x, info.y, wxCOPY,
                    false);
    });
}
