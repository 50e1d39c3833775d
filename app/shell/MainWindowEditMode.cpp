// The main window's edit-mode commands and the editor frames' requests.
#include "shell/MainWindow.h"

#include <string>

#include <wx/utils.h>

#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "curveeditors/VornMUICurveEditor.h"
#include "gradienteditors/VornMUIGradientEditor.h"
#include "materialeditors/NodeJanitorDialog.h"
#include "materialeditors/VornMUIColourPicker.h"
#include "renderroom/VornRRHQ.h"
#include "shell/MainAppWindow.h"
#include "shell/WindowDisposal.h"
#include "terraindialogs/VornMUIPlanetExport.h"
#include "view/MainGLWindow.h"

namespace
{
// One undo or redo step, then the view shows its result. The steps of
// every editor are one list, so the message line says what the step
// changed: it may be in an editor the user is not looking at.
void Step(bool (CentralExchange::*step)(), const char* verb, const char* nothing, VornMUIHQ& edit,
          MainGLWindow* view)
{
    // Without a core there is no list of steps, so the message line and the view are left as they
    // are.
    if (globalCore == nullptr)
        return;
    // The busy cursor lasts until the end of this function and is taken back by its destructor on
    // every way out.
    wxBusyCursor busy;
    CentralExchange& exchange = globalCore->Exchange();
    // The member pointer lets Undo and Redo share this code. LastChange is read after the step, so
    // it names the step just taken: for a change called X the line reads "Undo: X". A false result
    // means there was no step to take.
    if ((exchange.*step)())
        edit.SetMessageText(std::string(verb) + ": " + exchange.LastChange());
    else
        edit.SetMessageText(nothing);
    // Asked for even when nothing was stepped. Refresh only marks the view for painting, and false
    // leaves its background unerased.
    if (view != nullptr)
        view->Refresh(false);
}

// The only editor frame of the render room is its job settings editor.
void CloseRoomJobEditor(const MainWindow& main)
{
    // The mode is tested first, so a job editor is left alone while another mode is in front.
    if (main.GetMode() == AM_RENDERROOM)
        if (VornRRHQ* room = main.GetRRHQ())
            room->CloseJobEditor();
}
} // namespace

// Gate for the edit commands and editor requests below: outside AM_MUI it gives null even if the
// edit manager exists, and each of them then does nothing to it.
VornMUIHQ* MainWindow::CurrentMUIHQ() const { return currentMode == AM_MUI ? GetMUIHQ() : nullptr; }

VornMUIColourPicker* MainWindow::CreateColourPicker(int id, const wxPoint& position) const
{
    if (frame == nullptr)
        return nullptr;
    auto* picker = new VornMUIColourPicker;
    if (picker->Create(frame, id, position))
        return picker;
    // A picker that failed to build is disposed of here, so the caller gets either a finished
    // picker or null and has nothing to clean up.
    DisposeWindow(picker);
    return nullptr;
}

VornMUIGradientEditor* MainWindow::CreateGradientEditor(int id, std::string title, const wxPoint* position) const
{
    if (frame == nullptr)
        return nullptr;
    // The position is optional: null leaves the placing to the toolkit.
    return new VornMUIGradientEditor(frame, id, wxString::FromUTF8(title.c_str()),
                                     position != nullptr ? *position : wxDefaultPosition);
}

VornMUICurveEditor* MainWindow::CreateCurveEditor(CurveHolder* holder, int id, std::string title, std::string iconName,
                                                  const wxPoint* position) const
{
    // A curve editor needs curves to work on, so a missing holder is refused just like a missing
    // frame.
    if (holder == nullptr || frame == nullptr)
        return nullptr;
    auto* editor = new VornMUICurveEditor;
    // The holder is set before BuildContents so that the editor already has its curves while its
    // contents are built.
    editor->SetCurves(holder);
    if (editor->BuildContents(frame, id, wxString::FromUTF8(title.c_str()), wxString::FromUTF8(iconName.c_str()),
                              position != nullptr ? *position : wxDefaultPosition))
        return editor;
    DisposeWindow(editor);
    return nullptr;
}

VornMUIPlanetExport* MainWindow::CreatePlanetExport() const
{
    if (frame == nullptr)
        return nullptr;
    auto* dialog = new VornMUIPlanetExport;
    // The id -1 is wxID_ANY, and the window is asked for at a fixed (100, 100) instead of the
    // default position.
    if (dialog->BuildContents(frame, -1, "Export Planet", "mui_icon_terrianexp.sts", wxPoint(100, 100)))
        return dialog;
    DisposeWindow(dialog);
    return nullptr;
}

NodeJanitorDialog* MainWindow::CreateNodeJanitorDialog() const
{
    if (frame == nullptr)
        return nullptr;
    auto* dialog = new NodeJanitorDialog;
    if (dialog->BuildContents(frame, wxDefaultPosition))
        return dialog;
    DisposeWindow(dialog);
    return nullptr;
}

void MainWindow::Undo()
{
    // Outside the edit mode there is no message line to report to, so no step is taken at all. The
    // view may be null; Step checks it.
    if (VornMUIHQ* edit = CurrentMUIHQ())
        Step(&CentralExchange::Undo, "Undo", "Nothing to undo", *edit, view);
}

void MainWindow::Redo()
{
    if (VornMUIHQ* edit = CurrentMUIHQ())
        Step(&CentralExchange::Redo, "Redo", "Nothing to redo", *edit, view);
}

void MainWindow::CloseActiveEditor()
{
    // The manager can exist without its stow panel, so both are checked.
    if (VornMUIHQ* edit = CurrentMUIHQ())
        if (VornMUIEditStowPanel* panel = edit->GetEditStowPanel())
            panel->CloseActiveEditor();
}

namespace
{
void OpenEditMenuEditor(VornMUIHQ* edit, int editorId)
{
    if (edit != nullptr)
        edit->OpenEditor(editorId, nullptr, -1, -1);
}
} // namespace

// This and the four commands after it differ only in the id, which has to be the one OpenEditor
// knows that editor by.
void MainWindow::OpenLogEditor() { OpenEditMenuEditor(CurrentMUIHQ(), 106); }

void MainWindow::OpenMovieEditor() { OpenEditMenuEditor(CurrentMUIHQ(), 107); }

void MainWindow::OpenStateEditor() { OpenEditMenuEditor(CurrentMUIHQ(), 108); }

void MainWindow::OpenNavigationEditor() { OpenEditMenuEditor(CurrentMUIHQ(), 114); }

void MainWindow::OpenRenderQueueEditor() { OpenEditMenuEditor(CurrentMUIHQ(), 109); }

void MainWindow::OnEditPanelClose(VornBaseEditEvent& event)
{
    // At most one of the two parts acts: in the render room CurrentMUIHQ is null, and in the edit
    // mode the helper returns without closing anything.
    CloseRoomJobEditor(*this);
    if (VornMUIHQ* edit = CurrentMUIHQ())
        edit->OnEditorClose(event);
}

void MainWindow::OnEditPanelStow(VornBaseEditEvent& event)
{
    // In the render room a stow request closes the job editor, the same result as a close request.
    CloseRoomJobEditor(*this);
    if (VornMUIHQ* edit = CurrentMUIHQ())
        edit->OnEditorStow(event);
}

void MainWindow::OnEditPanelStowAll(VornBaseEditEvent& event)
{
    CloseRoomJobEditor(*this);
    if (VornMUIHQ* edit = CurrentMUIHQ())
        edit->OnEditorStowAll(event);
}

void MainWindow::OnEditPanelCloseAll(VornBaseEditEvent& event)
{
    CloseRoomJobEditor(*this);
    if (VornMUIHQ* edit = CurrentMUIHQ())
        edit->OnEditorCloseAll(event);
}

void MainWindow::OnEditPanelRestore(VornBaseEditEvent& event)
{
    // The render room has no part here: its editor is closed rather than stowed, so there is
    // nothing to bring back.
    if (VornMUIHQ* edit = CurrentMUIHQ())
        edit->OnEditorRaise(event);
}
