/*
 * Base for native controls: turns mouse events into enabled, pointer and button state, and links a
 * control to its group and tabbing order. Event handlers go through Press, Release and EndPress to
 * setters that act on changes and then call hooks, which derived classes use to react and repaint.
 * A dirty flag marks state that RecalcState has still to settle. Hooks and focus changes can
 * destroy the control, so code that goes on after them first checks a token from Watch().
 */
#include "VornUI/VornControl.h"

#include "VornUI/VornControlGroup.h"
#include "VornUI/VornTabbingMachine.h"

#include <wx/dc.h>

wxBEGIN_EVENT_TABLE(VornControl, VornWindow)
    EVT_LEFT_DOWN(VornControl::OnLeftDown)
    // GTK turns the second of two quick clicks into a double click with no
    // press of its own, even when the first click went to another window.
    EVT_LEFT_DCLICK(VornControl::OnLeftDown)
    EVT_LEFT_UP(VornControl::OnLeftUp)
    EVT_RIGHT_DOWN(VornControl::OnRightDown)
    EVT_RIGHT_UP(VornControl::OnRightUp)
    EVT_MOTION(VornControl::OnMouseMoveHdlr)
    EVT_ENTER_WINDOW(VornControl::OnEntering)
    EVT_LEAVE_WINDOW(VornControl::OnLeaving)
    EVT_ERASE_BACKGROUND(VornControl::OnEraseBackground)
wxEND_EVENT_TABLE()

VornControl::VornControl()
{
    Init();
}

VornControl::VornControl(int x, int y, wxWindow* parent, int id, VornControlGroup* newGroup,
                         long style)
    : VornWindow(x, y, parent, id, style)
{
    Init();
    RegisterIn(newGroup, id);
}

VornControl::VornControl(int x, int y, int w, int h, wxWindow* parent, int id,
                         VornControlGroup* newGroup, long style)
    : VornWindow(x, y, w, h, parent, id, style)
{
    Init();
    RegisterIn(newGroup, id);
}

VornControl::~VornControl()
{
    // Groups hold plain pointers to the control, so each linked one must forget it before it is
    // gone.
    for (VornControlGroup* member : groupLinks.Groups())
        member->Forget(this);
    group = nullptr;
    // Leaves the tabbing order as well, if still registered there.
    SetTabbingMachine(nullptr);
}

void VornControl::Init()
{
    tabbingMachine = nullptr;
    group = nullptr;
    enabled = true;
    mouseOver = false;
    mouseDownLeft = false;
    mouseDownRight = false;
    // Starts dirty, so the first draw works out the state.
    dirty = true;
    lastMouseX = lastMouseY = 0;
    lastDownX = lastDownY = 0;
    metaA = metaB = false;
}

void VornControl::RegisterIn(VornControlGroup* newGroup, int id)
{
    // With id -1 the library picks an id itself, so the key is read back from the window.
    const unsigned key = id == -1 ? GetId() : static_cast<unsigned>(id);
    group = newGroup;
    if (group != nullptr)
        group->Register(key, this);
}

bool VornControl::Create(int x, int y, int w, int h, wxWindow* parent, int id,
                         VornControlGroup* newGroup, long style)
{
    // The window comes first, because registering may need the id it was given.
    const bool made = VornWindow::Create(x, y, w, h, parent, id, style);
    RegisterIn(newGroup, id);
    return made;
}

bool VornControl::Create(int x, int y, wxWindow* parent, int id, VornControlGroup* newGroup,
                         long style)
{
    const bool made = VornWindow::Create(x, y, parent, id, style);
    RegisterIn(newGroup, id);
    return made;
}

void VornControl::OnDraw(wxDC* dc)
{
    // The erase handler below does nothing, so the background is cleared here.
    dc->Clear();
    if (dirty)
        RecalcState();
}

bool VornControl::IsTabbable()
{
    return IsEnabled() && IsShown();
}

void VornControl::TabSetFocus()
{
    SetFocus();
}

void VornControl::SetEnabled(bool enable)
{
    if (enable != enabled)
    {
        // The flag and the forgotten presses are in place before OnEnable runs, so the hook sees
        // the final state.
        enabled = enable;
        if (!enable)
        {
            // A disabled control forgets a press without telling anyone.
            mouseDownLeft = false;
            mouseDownRight = false;
        }
        OnEnable(enable);
        dirty = true;
        Refresh(false);
    }
    // Also runs without a change, which settles any state still dirty.
    RecalcState();
}

bool VornControl::IsEnabled() const
{
    // Both this flag and the library's own must allow it. The mouse handlers test the flag alone.
    return enabled && wxWindow::IsEnabled();
}

void VornControl::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
}

void VornControl::RecalcState()
{
    dirty = false;
}

void VornControl::GetLastMousePos(int& x, int& y) const
{
    x = lastMouseX;
    y = lastMouseY;
}

void VornControl::GetLastDownPos(int& x, int& y) const
{
    x = lastDownX;
    y = lastDownY;
}

void VornControl::Bind(VornControlGroup* newGroup)
{
    // Unlike SetGroup, this needs a group that is not null.
    group = newGroup;
    group->Register(GetId(), this);
}

void VornControl::SetGroup(VornControlGroup* newGroup)
{
    group = newGroup;
    if (group != nullptr)
        group->Register(GetId(), this);
}

void VornControl::SetTabbingMachine(VornTabbingMachine* machine)
{
    // Leaves the old order before joining another. Setting the same machine again keeps the
    // registration.
    if (tabbingMachine != nullptr && tabbingMachine != machine
        && tabbingMachine->CurrentlyRegistered(this))
        tabbingMachine->DeRegister(this);
    tabbingMachine = machine;
}

void VornControl::SetMouseOver(bool over)
{
    if (over == mouseOver)
        return;
    mouseOver = over;
    OnMouseOver();
}

void VornControl::SetMouseDownLeft(bool down)
{
    ChangeButton(mouseDownLeft, down, &VornControl::OnMouseDownLeft);
}

void VornControl::SetMouseDownRight(bool down)
{
    ChangeButton(mouseDownRight, down, &VornControl::OnMouseDownRight);
}

// Shared by both buttons. The flag is stored before the hooks run, so they read the new state. The
// button's own hook comes first, then OnMouseButton unless the control was destroyed.
void VornControl::ChangeButton(bool& flag, bool down, void (VornControl::*onChange)())
{
    if (down == flag)
        return;
    flag = down;
    const auto alive = Watch();
    (this->*onChange)();
    if (!alive.expired())
        OnMouseButton();
}

void VornControl::SetLastMousePos(int x, int y)
{
    lastMouseX = x;
    lastMouseY = y;
}

void VornControl::SetLastDownPos(int x, int y)
{
    lastDownX = x;
    lastDownY = y;
}

void VornControl::OnMouseOver()
{
    // The dirty flag is set in this hook, not in the setter, so an override that needs a new state
    // must set it too.
    dirty = true;
    Refresh(false);
}

void VornControl::OnMouseDownLeft()
{
    Refresh(false);
}

void VornControl::OnMouseDownRight()
{
    Refresh(false);
}

void VornControl::OnMouseButton()
{
    dirty = true;
    Refresh(false);
}

// Clears the pointer and both buttons through their hooks, each only when
// set, stopping as soon as a hook has destroyed the control.
void VornControl::EndPress()
{
    const auto alive = Watch();
    SetMouseOver(false);
    // While IsMouseCaptive() holds, the buttons stay down and just the pointer flag is cleared. It
    // is asked again before the second button, since the first hook may have changed it.
    if (!alive.expired() && !IsMouseCaptive() && mouseDownLeft)
        SetMouseDownLeft(false);
    if (!alive.expired() && !IsMouseCaptive() && mouseDownRight)
        SetMouseDownRight(false);
}

void VornControl::ReleaseButtons()
{
    // Unlike EndPress, this lets go of the buttons even while the mouse is captive, and leaves the
    // pointer flag alone.
    const auto alive = Watch();
    if (mouseDownLeft)
        SetMouseDownLeft(false);
    if (!alive.expired() && mouseDownRight)
        SetMouseDownRight(false);
}

void VornControl::OnCaptureLost()
{
    if (enabled)
        EndPress();
}

void VornControl::OnLeftDown(wxMouseEvent& event)
{
    Press(event, &VornControl::SetMouseDownLeft);
}

void VornControl::OnLeftUp(wxMouseEvent& event)
{
    Release(event, &VornControl::SetMouseDownLeft);
}

void VornControl::OnRightDown(wxMouseEvent& event)
{
    Press(event, &VornControl::SetMouseDownRight);
}

void VornControl::OnRightUp(wxMouseEvent& event)
{
    Release(event, &VornControl::SetMouseDownRight);
}

void VornControl::Press(const wxMouseEvent& event, void (VornControl::*setDown)(bool))
{
    if (!enabled)
        return;
    // The order matters: focus first, then the pointer flag, then position and modifier keys, and
    // the button last, so its hooks can read where and how the press happened.
    const auto alive = Watch();
    // The window that had the focus may report a pending change as it loses it.
    if (focusOnPress && !HasFocus())
        SetFocus();
    if (alive.expired())
        return;
    // A press can arrive without an entering event, for instance when the control was disabled as
    // the pointer came in.
    SetMouseOver(true);
    if (alive.expired())
        return;
    SetLastMousePos(event.GetX(), event.GetY());
    SetLastDownPos(event.GetX(), event.GetY());
    metaA = event.AltDown();
    metaB = event.ShiftDown();
    (this->*setDown)(true);
}

void VornControl::Release(const wxMouseEvent& event, void (VornControl::*setDown)(bool))
{
    // The last down position is kept, so hooks can compare it with the release point. A release
    // with no press before it changes no button, as ChangeButton finds the flag already false.
    // Nothing is touched after setDown, so no token is needed.
    if (!enabled)
        return;
    SetLastMousePos(event.GetX(), event.GetY());
    metaA = event.AltDown();
    metaB = event.ShiftDown();
    (this->*setDown)(false);
}

void VornControl::OnMouseMoveHdlr(wxMouseEvent& event)
{
    if (!enabled)
        return;
    metaA = event.AltDown();
    metaB = event.ShiftDown();
    // The position goes to the hook alone; the stored last position is not changed here.
    OnMouseMove(event.GetX(), event.GetY());
}

// The GUI library already gives entering and leaving positions in window
// coordinates.
void VornControl::OnEntering(wxMouseEvent& event)
{
    if (!enabled)
        return;
    // Stored before the hooks, so they can read the point of entry.
    SetLastMousePos(event.GetX(), event.GetY());
    const auto alive = Watch();
    SetMouseOver(true);
    if (!alive.expired())
        OnMouseEntering();
}

void VornControl::OnLeaving(wxMouseEvent& event)
{
    if (!enabled)
        return;
    SetLastMousePos(event.GetX(), event.GetY());
    const auto alive = Watch();
    // Leaving ends a press through the ordinary hooks, so overrides of OnMouseButton run here as
    // well as on a real release.
    EndPress();
    if (!alive.expired())
        OnMouseLeaving();
}

// Handling the event without skipping it stops the library from erasing the background, which
// would flicker before OnDraw paints.
void VornControl::OnEraseBackground(wxEraseEvent&)
{
}
