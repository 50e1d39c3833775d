#pragma once

#include <wx/event.h>

// A request of an editor frame to the window that keeps the frames: close,
// stow or raise it, or stow or close every frame. The event id is the window
// id of the frame that sends it (its key in the edit-stow panel). Being a
// command event it climbs the chain of parent windows.
class VornBaseEditEvent : public wxCommandEvent
{
public:
    // The request codes; each has its own event type below.
    enum Kind
    {
        CloseEditor = 12001,
        StowEditor = 12002,
        RaiseEditor = 12004,
        StowAllEditors = 12006,
        CloseAllEditors = 12007
    };

    VornBaseEditEvent(wxEventType type = wxEVT_NULL, int frameId = 0);
    // An event of the request code's type; a code not listed gives wxEVT_NULL.
    static VornBaseEditEvent Make(int kind, int frameId);

    wxEvent* Clone() const override;

    // The request code of the event's type, 0 for another type.
    int GetKind() const;
    static wxEventType TypeOf(int kind);
    static int KindOf(wxEventType type);
};

wxDECLARE_EVENT(VORN_EVT_EDIT_CLOSE, VornBaseEditEvent);
wxDECLARE_EVENT(VORN_EVT_EDIT_STOW, VornBaseEditEvent);
wxDECLARE_EVENT(VORN_EVT_EDIT_RAISE, VornBaseEditEvent);
wxDECLARE_EVENT(VORN_EVT_EDIT_STOW_ALL, VornBaseEditEvent);
wxDECLARE_EVENT(VORN_EVT_EDIT_CLOSE_ALL, VornBaseEditEvent);

using VornBaseEditEventFunction = void (wxEvtHandler::*)(VornBaseEditEvent&);
#define VornBaseEditEventHandler(func) wxEVENT_HANDLER_CAST(VornBaseEditEventFunction, func)
// For event tables: EVT_VORN_BASE_EDIT(VORN_EVT_EDIT_CLOSE, wxID_ANY, Class::Handler).
#define EVT_VORN_BASE_EDIT(type, id, func) wx__DECLARE_EVT1(type, id, VornBaseEditEventHandler(func))
