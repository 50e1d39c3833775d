/*
 * Defines the key press and release events and the object they carry, a command event holding a
 * copy of a wxKeyEvent's modifiers, key code and position. VornWindow fills it from the native
 * event, and CopyTo writes the values back into a wxKeyEvent.
 */
#include "VornUI/VornWindowKeyEvent.h"

wxDEFINE_EVENT(VORN_EVT_KEY_PRESS, VornWindowKeyEvent);
wxDEFINE_EVENT(VORN_EVT_KEY_RELEASE, VornWindowKeyEvent);

VornWindowKeyEvent::VornWindowKeyEvent(wxEventType type) : wxCommandEvent(type, 0)
{
}

VornWindowKeyEvent::VornWindowKeyEvent(wxEventType type, const wxKeyEvent& key)
    : wxCommandEvent(type, 0),
      alt(key.AltDown()),
      control(key.ControlDown()),
      keyCode(key.GetKeyCode()),
      meta(key.MetaDown()),
      shift(key.ShiftDown()),
      x(key.GetX()),
      y(key.GetY())
{
}

VornWindowKeyEvent::~VornWindowKeyEvent() = default;

wxEvent* VornWindowKeyEvent::Clone() const
{
    // The GUI library clones events it queues, so the copy must have the full derived type to keep
    // the key fields.
    return new VornWindowKeyEvent(*this);
}

void VornWindowKeyEvent::CopyTo(wxKeyEvent& key) const
{
    key.SetAltDown(alt);
    key.SetControlDown(control);
    key.m_keyCode = keyCode;
    key.SetMetaDown(meta);
    key.SetShiftDown(shift);
    key.m_x = x;
    key.m_y = y;
}
