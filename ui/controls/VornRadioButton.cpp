/*
 * A button that turns on when clicked and passes the change to its one-of-N group. The group is
 * held twice, as the control's general link and as a typed pointer, and GetGroup returns the typed
 * one only while both agree. Clicking changes state first, then informs the group, then repaints
 * if the button still exists.
 */
#include "VornUI/VornRadioButton.h"

#include "VornUI/VornControlGroup1ofN.h"

VornRadioButton::VornRadioButton() = default;

VornRadioButton::VornRadioButton(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent,
                                 int id, VornControlGroup1ofN* group, long style)
    : VornButton(cache, x, y, parent, id, group, style), oneOfN(group)
{
}

VornRadioButton::VornRadioButton(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                                 wxWindow* parent, int id, VornControlGroup1ofN* group, long style)
    : VornButton(cache, x, y, w, h, parent, id, group, style), oneOfN(group)
{
}

VornRadioButton::~VornRadioButton() = default;

VornControlGroup1ofN* VornRadioButton::GetGroup() const
{
    // The group clears the control's link when it lets the button go; the
    // one-of-N pointer is trusted only while that link still names it.
    if (oneOfN == nullptr || VornControl::GetGroup() != static_cast<VornControlGroup*>(oneOfN))
        return nullptr;
    return oneOfN;
}

bool VornRadioButton::Create(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                             wxWindow* parent, int id, VornControlGroup1ofN* group, long style)
{
    // Set on every Create, so a second call cannot leave the pointer on an earlier group.
    oneOfN = group;
    return VornButton::Create(cache, x, y, w, h, parent, id, group, style);
}

bool VornRadioButton::Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                             VornControlGroup1ofN* group, long style)
{
    oneOfN = group;
    return VornButton::Create(cache, x, y, parent, id, group, style);
}

void VornRadioButton::OnMouseButton()
{
    // State changes on release: while either down flag is set, the event is ignored.
    if (GetButtonDown() || GetMouseDown())
        return;
    // Group handlers may destroy this button. The watch expires with it, and is tested before
    // members are used again.
    const auto alive = Watch();
    if (!GetOn())
    {
        SetOn(true);
        if (VornControlGroup1ofN* radios = GetGroup())
            radios->SetOnAll(this, false, nullptr);
        if (alive.expired())
            return;
        // Uses the control's general link, looked up afresh because the call above may have
        // changed it.
        if (VornControlGroup* group = VornControl::GetGroup())
            group->ControlSelected(GetId(), this);
    }
    else if (toggle)
    {
        // Only a button with toggle set can be clicked off. Otherwise a click on one that is
        // already on returns without notice or repaint.
        SetOn(false);
        if (VornControlGroup* group = VornControl::GetGroup())
            group->ControlUnSelected(GetId(), this);
    }
    else
        return;
    if (!alive.expired())
        Refresh(false);
}
