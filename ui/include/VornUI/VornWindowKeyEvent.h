#pragma once

#include <wx/event.h>

class wxKeyEvent;

// A key press or release re-issued by a skinned window as a command event,
// so that it climbs the parent chain until some window handles it.
// VORN_EVT_KEY_PRESS comes from a key-down event, VORN_EVT_KEY_RELEASE from
// a key-up event; the command id is always 0.
class VornWindowKeyEvent : public wxCommandEvent
{
public:
    explicit VornWindowKeyEvent(wxEventType type = wxEVT_NULL);
    // Takes the seven key values of the native event.
    VornWindowKeyEvent(wxEventType type, const wxKeyEvent& key);
    VornWindowKeyEvent(const VornWindowKeyEvent& other) = default;
    ~VornWindowKeyEvent() override;

    wxEvent* Clone() const override;

    bool AltDown() const { return alt; }
    bool ControlDown() const { return control; }
    int GetKeyCode() const { return keyCode; }
    bool MetaDown() const { return meta; }
    bool ShiftDown() const { return shift; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    // Set when the 3-D view passes on a key it does not bind, so that the
    // key's receivers do not hand it back to the view.
    bool IsFromView() const { return fromView; }
    void SetFromView(bool flag) { fromView = flag; }

    // Writes the same seven values back into a native key event. The GUI
    // library fills a position the event never had from the pointer, so the
    // position sticks only in an event that carried one already.
    void CopyTo(wxKeyEvent& key) const;

private:
    bool alt = false;
    bool control = false;
    int keyCode = 0;
    bool meta = false;
    bool shift = false;
    int x = 0;
    int y = 0;
    bool fromView = false;
};

wxDECLARE_EVENT(VORN_EVT_KEY_PRESS, VornWindowKeyEvent);
wxDECLARE_EVENT(VORN_EVT_KEY_RELEASE, VornWindowKeyEvent);

typedef void (wxEvtHandler::*VornWindowKeyEventFunction)(VornWindowKeyEvent&);
#define VornWindowKeyEventHandler(func) wxEVENT_HANDLER_CAST(VornWindowKeyEventFunction, func)
// Static event table entries.
#define EVT_VORN_KEY_PRESS(func) wx__DECLARE_EVT0(VORN_EVT_KEY_PRESS, VornWindowKeyEventHandler(func))
#define EVT_VORN_KEY_RELEASE(func) wx__DECLARE_EVT0(VORN_EVT_KEY_RELEASE, VornWindowKeyEventHandler(func))
