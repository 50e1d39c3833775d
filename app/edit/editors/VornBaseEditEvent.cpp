/*
 * Translates the request codes of editor frames into wx event types and back. TypeOf holds the
 * table, which Make uses directly and KindOf searches, so a new code needs both a case in TypeOf
 * and a place in KindOf's list.
 */
#include "edit/editors/VornBaseEditEvent.h"

wxDEFINE_EVENT(VORN_EVT_EDIT_CLOSE, VornBaseEditEvent);
wxDEFINE_EVENT(VORN_EVT_EDIT_STOW, VornBaseEditEvent);
wxDEFINE_EVENT(VORN_EVT_EDIT_RAISE, VornBaseEditEvent);
wxDEFINE_EVENT(VORN_EVT_EDIT_STOW_ALL, VornBaseEditEvent);
wxDEFINE_EVENT(VORN_EVT_EDIT_CLOSE_ALL, VornBaseEditEvent);

VornBaseEditEvent::VornBaseEditEvent(wxEventType type, int frameId) : wxCommandEvent(type, frameId)
{
}

VornBaseEditEvent VornBaseEditEvent::Make(int kind, int frameId)
{
    return VornBaseEditEvent(TypeOf(kind), frameId);
}

// wx queues a clone of a pending event, so the copy must be of this class for its handlers.
wxEvent* VornBaseEditEvent::Clone() const
{
    return new VornBaseEditEvent(*this);
}

int VornBaseEditEvent::GetKind() const
{
    return KindOf(GetEventType());
}

wxEventType VornBaseEditEvent::TypeOf(int kind)
{
    switch (kind)
    {
    case CloseEditor:
        return VORN_EVT_EDIT_CLOSE;
    case StowEditor:
        return VORN_EVT_EDIT_STOW;
    case RaiseEditor:
        return VORN_EVT_EDIT_RAISE;
    case StowAllEditors:
        return VORN_EVT_EDIT_STOW_ALL;
    case CloseAllEditors:
        return VORN_EVT_EDIT_CLOSE_ALL;
    default:
        return wxEVT_NULL;
    }
}

int VornBaseEditEvent::KindOf(wxEventType type)
{
    // VORN_EVT_EDIT_RAISE, for example, fails to match the first two codes and returns 12004.
    for (const int kind : {CloseEditor, StowEditor, RaiseEditor, StowAllEditors, CloseAllEditors})
        if (TypeOf(kind) == type)
            return kind;
    return 0;
}
