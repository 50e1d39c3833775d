/*
 * Watches events before their normal handling, from construction to destruction. A key matching
 * one of the frame's accelerators becomes a menu command for the frame and goes no further. The
 * frame's idle events are used to give a lost keyboard focus back, and then continue as usual.
 */
#include "shell/ProgramKeys.h"

#include <wx/accel.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/toplevel.h>

#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/ToolkitFocus.h"

namespace
{
bool ModalDialogHoldsTheKeys()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (const auto* dialog = dynamic_cast<const wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            return true;
    return false;
}
} // namespace

ProgramKeys::ProgramKeys(MainAppWindow& frame) : frame(frame) { wxEvtHandler::AddFilter(this); }

// The toolkit keeps a plain pointer to the filter, so it must be removed before the object goes.
ProgramKeys::~ProgramKeys() { wxEvtHandler::RemoveFilter(this); }

int ProgramKeys::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_CHAR_HOOK && ToFrame(static_cast<const wxKeyEvent&>(event)))
        return Event_Processed;
    // Idle events come to every window; the frame's come once a round, also
    // within the yields of a render.
    if (type == wxEVT_IDLE && event.GetEventObject() == &frame)
        KeepKeyboard();
    return Event_Skip;
}

bool ProgramKeys::ToFrame(const wxKeyEvent& key)
{
    if (!frame.IsEnabled() || ModalDialogHoldsTheKeys())
        return false;
    // GetCommand answers -1 when no accelerator matches, and the key then takes its normal path.
    const int command = frame.GetAcceleratorTable()->GetCommand(key);
    if (command == -1)
        return false;
    wxCommandEvent menu(wxEVT_MENU, command);
    menu.SetEventObject(&frame);
    // The handler's result is not used: a matching key counts as taken even if nothing handles the
    // command.
    frame.HandleWindowEvent(menu);
    return true;
}

void ProgramKeys::KeepKeyboard()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (top == nullptr || !top->IsActive())
            continue;
        // The first active window settles the matter: if it is disabled or already has the focus,
        // no other window is tried.
        if (!top->IsEnabled() || HasToolkitFocus(*top))
            return;
        MainWindow* owner = frame.GetOwner();
        if (top == &frame && owner != nullptr)
            owner->RestoreViewFocus();
        else
            GrabToolkitFocus(*top);
        return;
    }
}
