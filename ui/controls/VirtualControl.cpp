/*
 * Adds enabling, mouse state and group membership to a virtual window. The setters act on real
 * changes: they mark the control dirty, store the value and call a hook, which by default repaints
 * the host. RecalcState clears the dirty flag, and derived classes can work out their look there.
 * Hooks may destroy the control, so the button setters check a watch token before going on.
 */
#include "VornUI/VirtualControl.h"

#include "VornUI/VornControlGroup.h"

#include <wx/dc.h>

VirtualControl::VirtualControl() = default;

VirtualControl::~VirtualControl()
{
    // Each linked group must drop its pointer, or it would later call a destroyed control.
    for (VornControlGroup* member : groupLinks.Groups())
        member->Forget(this);
    group = nullptr;
}

bool VirtualControl::Create(int x, int y, int w, int h, long style, wxWindow* host, int id,
                            VornControlGroup* newGroup)
{
    // The base call comes first, so the group receives a control whose id and host are set.
    VirtualWindow::Create(x, y, w, h, style, host, id);
    group = newGroup;
    if (group != nullptr)
        group->Register(static_cast<unsigned>(id), this);
    return true;
}

bool VirtualControl::Create(int x, int y, long style, wxWindow* host, int id,
                            VornControlGroup* newGroup)
{
    VirtualWindow::Create(x, y, style, host, id);
    group = newGroup;
    if (group != nullptr)
        group->Register(static_cast<unsigned>(id), this);
    return true;
}

void VirtualControl::SetEnabled(bool enable)
{
    if (enable != enabled)
    {
        dirty = true;
        enabled = enable;
        Refresh();
    }
    // Runs even when nothing changed, and leaves the control not dirty.
    RecalcState();
}

void VirtualControl::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
}

void VirtualControl::RecalcState()
{
    dirty = false;
}

void VirtualControl::SetMouseOver(bool over)
{
    if (over == mouseOver)
        return;
    dirty = true;
    mouseOver = over;
    OnMouseOver();
}

void VirtualControl::SetMouseDownLeft(bool down)
{
    if (down == mouseDownLeft)
        return;
    dirty = true;
    mouseDownLeft = down;
    // The first hook may destroy this control. The token then expires, and the second hook must
    // not be called.
    const auto alive = Watch();
    OnMouseDownLeft();
    if (!alive.expired())
        OnMouseButton();
}

void VirtualControl::SetMouseDownRight(bool down)
{
    if (down == mouseDownRight)
        return;
    // Left and right are tracked apart, yet both end in OnMouseButton, so that hook runs for
    // either button.
    dirty = true;
    mouseDownRight = down;
    const auto alive = Watch();
    OnMouseDownRight();
    if (!alive.expired())
        OnMouseButton();
}

void VirtualControl::SetLastMousePos(int x, int y)
{
    lastMouseX = x;
    lastMouseY = y;
}

void VirtualControl::SetLastDownPos(int x, int y)
{
    lastDownX = x;
    lastDownY = y;
}

void VirtualControl::OnMouseOver()
{
    Refresh();
}

void VirtualControl::OnMouseDownLeft()
{
    Refresh();
}

void VirtualControl::OnMouseDownRight()
{
    Refresh();
}

void VirtualControl::OnMouseButton()
{
    Refresh();
}

void VirtualControl::GetLastMousePos(int& x, int& y) const
{
    x = lastMouseX;
    y = lastMouseY;
}

void VirtualControl::GetLastDownPos(int& x, int& y) const
{
    x = lastDownX;
    y = lastDownY;
}

void VirtualControl::OnDraw(wxDC* dc)
{
    VirtualWindow::OnDraw(dc);
    // Drawing settles a pending change that no one has recalculated yet.
    if (dirty)
        RecalcState();
}

void VirtualControl::SetGroup(VornControlGroup* newGroup)
{
    // An earlier group is not told of the change here; null just clears the pointer.
    group = newGroup;
    if (group != nullptr)
        group->Register(static_cast<unsigned>(GetId()), this);
}
