/*
 * Reports presses and releases to its control group, leaving construction and creation to
 * VornButton. A press selects the control, and a release with the mouse still over it unselects
 * it. A release elsewhere repaints the button but tells the group nothing.
 */
#include "VornUI/VornPushButton.h"

#include "VornUI/VornControlGroup.h"

VornPushButton::VornPushButton() = default;

VornPushButton::VornPushButton(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent,
                               int id, VornControlGroup* group, long style)
    : VornButton(cache, x, y, parent, id, group, style)
{
}

VornPushButton::VornPushButton(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                               wxWindow* parent, int id, VornControlGroup* group, long style)
    : VornButton(cache, x, y, w, h, parent, id, group, style)
{
}

VornPushButton::~VornPushButton() = default;

bool VornPushButton::Create(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                            wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return VornButton::Create(cache, x, y, w, h, parent, id, group, style);
}

bool VornPushButton::Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                            VornControlGroup* group, long style)
{
    return VornButton::Create(cache, x, y, parent, id, group, style);
}

void VornPushButton::OnMouseButton()
{
    SetDirty();
    // The repaint is requested before the group is told, so no member is touched once the group's
    // handler has run. Keep the group call last if more work is added here.
    Refresh(false);
    VornControlGroup* group = GetGroup();
    if (group == nullptr)
        return;
    if (GetMouseDown())
        group->ControlSelected(GetId(), this);
    else if (GetMouseOver())
        group->ControlUnSelected(GetId(), this);
}
