/*
 * Opens a drop-down list when pressed and keeps the index of the chosen item, with -1 for no
 * choice. A press refills the items through the display callback and then opens the box with the
 * stored skin and font. Calls out to the group or to the mouse setters can end this button's life,
 * so the code checks a watch token before it goes on.
 */
#include "VornUI/VornListButton.h"

#include "VornUI/LButDisplayCallback.h"
#include "VornUI/VornControlGroup.h"

#include <wx/utils.h>

VornListButton::VornListButton() = default;

VornListButton::VornListButton(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, wxFont& listFont,
                               int id, VornControlGroup* group, long style)
    : VornPushButton(listSkin.imageCache, x, y, parent, id, group, style), font(listFont), hasFont(true)
{
    skin = listSkin;
}

VornListButton::VornListButton(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, int id,
                               VornControlGroup* group, long style)
    : VornPushButton(listSkin.imageCache, x, y, parent, id, group, style)
{
    skin = listSkin;
}

VornListButton::~VornListButton()
{
    HideExpandedBox();
}

bool VornListButton::Create(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, wxFont& listFont, int id,
                            VornControlGroup* group, long style)
{
    font = listFont;
    return CreateWith(listSkin, x, y, parent, true, id, group, style);
}

bool VornListButton::Create(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, int id,
                            VornControlGroup* group, long style)
{
    return CreateWith(listSkin, x, y, parent, false, id, group, style);
}

bool VornListButton::CreateWith(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, bool withFont, int id,
                                VornControlGroup* group, long style)
{
    // Items, choice and drop-down pointer are reset first, so a repeated Create starts with an
    // empty list.
    dropDown = nullptr;
    items.clear();
    selected = -1;
    skin = listSkin;
    hasFont = withFont;
    return VornPushButton::Create(skin.imageCache, x, y, parent, id, group, style);
}

void VornListButton::SetSelected(int index, bool notify)
{
    // With 3 items, index 3 is ignored and the old choice stays, while -7 is stored as -1.
    if (index >= GetCount())
        return;
    selected = index < 0 ? -1 : index;
    if (GetGroup() != nullptr && notify)
    {
        // The group's handler may destroy this button; the token then expires and no member may be
        // touched.
        const auto alive = Watch();
        GetGroup()->ControlSelected(GetId(), this);
        if (alive.expired())
            return;
    }
    Refresh(false);
}

void VornListButton::OnCleared()
{
    Refresh(false);
}

void VornListButton::OnDropDownClosed()
{
    const auto alive = Watch();
    // The button's mouse state is matched to the real pointer once the box has closed. Either
    // setter may destroy the button, hence the check before each later step.
    SetMouseOver(GetScreenRect().Contains(wxGetMousePosition()));
    if (!alive.expired() && GetMouseDownLeft())
        SetMouseDownLeft(false);
    if (!alive.expired() && GetMouseDownRight())
        SetMouseDownRight(false);
}

void VornListButton::OnMouseButton()
{
    // The pressed look follows the button as for any image button.
    SetButtonDown(GetMouseDown());
    if (dropDown != nullptr || !GetMouseOver() || !GetMouseDown())
        return;
    if (!Refill(displayCallback, this))
        return;
    // A skin without a positive textWidth falls back to the button's own width.
    OpenDropDown(this, skin.textWidth > 0 ? skin.textWidth : GetWidth(), font, hasFont);
}
