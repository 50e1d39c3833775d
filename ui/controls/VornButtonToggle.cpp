/*
 * A button that flips between on and off when the mouse button is released. OnMouseButton replaces
 * the base version: it changes the flag, tells the group of the selection or unselection, and then
 * sends an update carrying 1 or 0. The receivers may destroy the button or its group, so both are
 * checked between calls.
 */
#include "VornUI/VornButtonToggle.h"

#include "VornUI/IntValChanged.h"
#include "VornUI/VornControlGroup.h"

VornButtonToggle::VornButtonToggle() = default;

VornButtonToggle::VornButtonToggle(const VornwxBitmapCache* cache, int x, int y,
                                   wxWindow* parent, int id, VornControlGroup* group, long style)
    : VornButton(cache, x, y, parent, id, group, style)
{
}

VornButtonToggle::VornButtonToggle(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                                   wxWindow* parent, int id, VornControlGroup* group, long style)
    : VornButton(cache, x, y, w, h, parent, id, group, style)
{
}

VornButtonToggle::~VornButtonToggle() = default;

bool VornButtonToggle::Create(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                              wxWindow* parent, int id, VornControlGroup* group, long style)
{
    // The base Create ignores this width and height and sizes the button from its cache.
    return VornButton::Create(cache, x, y, w, h, parent, id, group, style);
}

bool VornButtonToggle::Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent,
                              int id, VornControlGroup* group, long style)
{
    return VornButton::Create(cache, x, y, parent, id, group, style);
}

void VornButtonToggle::OnMouseButton()
{
    // The hook runs for presses as well as releases; returning while a button is down makes one
    // click flip the state once.
    if (GetButtonDown() || GetMouseDown())
        return;
    const bool turnOn = !GetOn();
    // Set before the group is told, so a receiver that asks GetOn sees the new state.
    SetOn(turnOn);
    const auto alive = Watch();
    if (VornControlGroup* group = GetGroup())
    {
        const unsigned id = GetId();
        if (turnOn)
            group->ControlSelected(id, this);
        else
            group->ControlUnSelected(id, this);
        if (alive.expired())
            return;
        // The hook may have destroyed the group (its link is then cleared).
        if ((group = GetGroup()) != nullptr)
        {
            IntValChanged hint(false, turnOn ? 1 : 0);
            group->Update(id, this, &hint);
            if (alive.expired())
                return;
        }
    }
    Refresh(false);
}
