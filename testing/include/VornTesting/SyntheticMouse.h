#pragma once

#include <wx/event.h>
#include <wx/window.h>

// Mouse events sent to a window as the GUI library would deliver them, so
// tests drive controls without a pointer on the display.
namespace syntheticmouse
{
inline void SendMouse(wxWindow* window, wxEventType type, int x = 5, int y = 5, bool alt = false,
                      bool shift = false)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetAltDown(alt);
    event.SetShiftDown(shift);
    window->GetEventHandler()->ProcessEvent(event);
}

inline void Press(wxWindow* w) { SendMouse(w, wxEVT_LEFT_DOWN); }
inline void Release(wxWindow* w) { SendMouse(w, wxEVT_LEFT_UP); }
inline void Enter(wxWindow* w) { SendMouse(w, wxEVT_ENTER_WINDOW); }
inline void Leave(wxWindow* w) { SendMouse(w, wxEVT_LEAVE_WINDOW, -3, -3); }

// A click as the pointer makes it: enter, press, release.
inline void Click(wxWindow* w)
{
    Enter(w);
    Press(w);
    Release(w);
}
} // namespace syntheticmouse
