// The small services MainWindow offers the rest of the program on its windows.
#include "shell/MainWindow.h"

#include <wx/app.h>

#include "VornOhNo/ErrorReports.h"
#include "VornUtil/Bitmap.h"
#include "browse/VornBUIHQ.h"
#include "edit/panels/VornMUIHQ.h"
#include "renderroom/VornRRHQ.h"
#include "browse/panels/VornSettingsPanelWidget.h"
#include "browse/panels/VornTitleWidget.h"
#include "shell/MainAppWindow.h"
#include "shell/MainClientWindow.h"
#include "shell/ToolkitFocus.h"
#include "shell/VornHQBase.h"
#include "shell/WindowLayout.h"
#include "view/MainGLWindow.h"

// Passes requests from the rest of the program on to the frame, the client area, the GL view and
// the mode managers, so that callers need not hold those windows. A window that does not exist
// turns its request into a no-op or a neutral answer, such as false or a size of 1 by 1. Status,
// progress and info texts go to the manager of the current mode. Status texts first pass a time
// limit set by ShowNotice, which keeps a notice readable while a render runs. The focus methods
// move the keys between view and frame so that they do not end in a hidden or disabled window.
bool MainWindow::Show(bool show)
{
    const bool previous = shown;
    if (frame != nullptr)
    {
        frame->Show(show);
        if (client != nullptr)
            client->Show(show);
        // The manager is only ever shown here. When hiding, the frame takes its children off the
        // screen with it.
        VornHQBase* m = GetManager(currentMode);
        if (show && m != nullptr && m->IsCreated())
            m->Show(true);
    }
    // Recorded even without a frame, so this is the last request and not the real state of a
    // window. The caller gets the request before it.
    shown = show;
    return previous;
}

void MainWindow::RefreshFrame(bool erase)
{
    if (frame != nullptr)
        frame->Refresh(erase);
}

void MainWindow::CentreFrame()
{
    if (frame == nullptr)
    {
        dprintf("Tried to move an uncreated window (%s:%d)", __FILE__, __LINE__);
        return;
    }
    frame->Centre(wxBOTH | wxCENTRE_ON_SCREEN);
}

void MainWindow::MoveFrame(int x, int y)
{
    if (frame != nullptr)
        frame->Move(x, y);
}

void MainWindow::SetFrameRect(int x, int y, int width, int height)
{
    if (frame != nullptr)
        frame->SetSize(x, y, width, height);
}

wxPoint MainWindow::GetFramePosition() const { return frame != nullptr ? frame->GetPosition() : wxPoint(0, 0); }

// One by one instead of zero, so that a ratio worked out from the size does not divide by zero.
wxSize MainWindow::GetFrameClientSize() const { return frame != nullptr ? frame->GetClientSize() : wxSize(1, 1); }

void MainWindow::MaximizeFrame()
{
    if (frame != nullptr)
        frame->Maximize(true);
}

void MainWindow::MinimizeFrame()
{
    if (frame != nullptr)
        frame->Iconize(true);
}

void MainWindow::EnableFrame(bool enable)
{
    if (frame != nullptr)
        frame->Enable(enable);
}

void MainWindow::DisableFrame(bool disable)
{
    // The inverse of EnableFrame: DisableFrame(false) enables the frame.
    if (frame != nullptr)
        frame->Enable(!disable);
}

void MainWindow::SetFrameStyle(int style)
{
    if (frame != nullptr)
        frame->SetFrameStyle(style);
}

bool MainWindow::SetMenuBar(wxMenuBar* bar)
{
    // On false the bar has not been handed to any frame and is still the caller's.
    if (frame == nullptr)
        return false;
    frame->SetMenuBar(bar);
    return true;
}

void MainWindow::EnableMenuBar(bool enable)
{
    if (frame != nullptr)
        frame->EnableMenuBar(enable);
}

void MainWindow::ShowMenuBar(bool show)
{
    if (frame != nullptr)
        frame->ShowMenuBar(show);
}

void MainWindow::SetTitle(const std::string& text)
{
    if (frame != nullptr)
        frame->SetTitle(text);
    // The browse title follows in every mode, and even when there is no frame.
    if (VornBUIHQ* browse = GetBUIHQ(); browse != nullptr && browse->GetTitleWidget() != nullptr)
        browse->GetTitleWidget()->SetTitle(text);
}

void MainWindow::SetFocus()
{
    if (frame != nullptr)
        frame->SetFocus();
}

void MainWindow::SetTopWindow()
{
    if (frame != nullptr)
        wxTheApp->SetTopWindow(frame);
}

void MainWindow::SetCursor(wxCursor* cursor)
{
    if (frame != nullptr && cursor != nullptr)
        frame->SetCursor(*cursor);
}

bool MainWindow::PostCommand(int id)
{
    if (frame == nullptr)
        return false;
    wxCommandEvent event(wxEVT_COMMAND_MENU_SELECTED, id);
    // AddPendingEvent queues a copy, so the local event may go out of scope. The command runs
    // later from the event loop: true means queued, not carried out.
    frame->GetEventHandler()->AddPendingEvent(event);
    return true;
}

bool MainWindow::GetLayout(WindowLayout& layout) const
{
    // Cleared first, so a caller that gets false finds default values and nothing left from an
    // earlier call.
    layout = WindowLayout();
    if (frame == nullptr)
        return false;
    layout.valid = 1;
    const wxRect r = frame->GetRect();
    layout.frameX = r.x;
    layout.frameY = r.y;
    layout.frameWidth = r.width;
    layout.frameHeight = r.height;
    layout.frameStyle = static_cast<int>(frame->GetFrameStyle());
    if (client != nullptr)
    {
        // The client window only decides whether this part is filled in; the size is that of the
        // frame's client area.
        const wxSize c = frame->GetClientSize();
        layout.clientExists = 1;
        layout.clientWidth = c.x;
        layout.clientHeight = c.y;
    }
    if (view != nullptr)
    {
        // This position is relative to the view's parent, while the frame's above is in screen
        // coordinates.
        const wxRect v = view->GetRect();
        layout.viewExists = 1;
        layout.viewX = v.x;
        layout.viewY = v.y;
        layout.viewWidth = v.width;
        layout.viewHeight = v.height;
    }
    layout.maximized = frame->IsMaximized();
    return true;
}

void MainWindow::SetStatusText(const std::string& text, bool yield)
{
    // A notice holds only against the render it was about.
    if (std::chrono::steady_clock::now() < noticeUntil && IsRenderUnderWay())
        return;
    // Reached when the notice has run out or its render is over. Clearing it keeps it from coming
    // back to life: if the render ends after 1 second and a text arrives at 2, a new render at 3
    // is not held back by the rest of the 4 seconds.
    noticeUntil = {};
    VornHQBase* m = GetManager(currentMode);
    if (m != nullptr && m->IsCreated())
        m->SetStatusText(text, yield);
}

void MainWindow::ShowNotice(const std::string& text)
{
    // Long enough to be read, short enough not to hide the render's progress.
    constexpr std::chrono::seconds NoticeTime(4);
    // Lifts an earlier notice, which would otherwise make SetStatusText drop this one during a
    // render.
    noticeUntil = {};
    SetStatusText(text, false);
    // Must come after SetStatusText, which resets the limit. A notice shown at second 10 of a
    // render holds off other status texts until second 14.
    noticeUntil = std::chrono::steady_clock::now() + NoticeTime;
}

void MainWindow::SetProgress(float percent, bool yield)
{
    // Progress does not look at the notice limit, so the bar keeps moving while a notice stands.
    VornHQBase* m = GetManager(currentMode);
    if (m != nullptr && m->IsCreated())
        m->SetProgress(percent, yield);
}

void MainWindow::SetInfoText(const std::string& text)
{
    VornHQBase* m = GetManager(currentMode);
    // Only the planet wizard has to be created first; the other managers get the text as soon as
    // they exist.
    if (m != nullptr && (currentMode != AM_PLANETWIZARD || m->IsCreated()))
        m->SetInfoText(text);
}

void MainWindow::RefreshModeUI()
{
    // All three managers are brought up to date whatever the current mode, so a later switch does
    // not show old contents.
    if (VornBUIHQ* browse = GetBUIHQ())
        browse->RefreshPanels();
    if (VornMUIHQ* edit = GetMUIHQ())
        edit->RefreshPanels();
    if (VornRRHQ* room = GetRRHQ())
        room->RebuildList();
}

void MainWindow::RefreshSceneStatePanel()
{
    VornBUIHQ* browse = GetBUIHQ();
    if (browse == nullptr)
        return;
    if (VornSettingsPanelWidget* settings = browse->GetSettingsPanel())
        settings->ClearSelection();
}

void MainWindow::MakeGLCurrent()
{
    if (view != nullptr)
        view->MakeCurrent();
}

void MainWindow::SetViewPaused(bool paused)
{
    if (view != nullptr)
        view->SetPaused(paused);
}

void MainWindow::ShowPausedState(bool paused)
{
    if (view == nullptr)
        return;
    view->SetShowPaused(paused);
    // While paused the view is disabled and takes no mouse or key input.
    view->Enable(!paused);
    // Comes after Enable, because a disabled window cannot take the focus.
    if (!paused)
        RestoreViewFocusWhenIdle();
    // Called directly instead of through Refresh, so the new state does not wait for a paint
    // event.
    view->Paint();
}

void MainWindow::SetGLWindowRect(int x, int y, int width, int height)
{
    if (view != nullptr)
        view->SetSize(x, y, width, height);
}

wxSize MainWindow::GetGLWindowSize() const { return view != nullptr ? view->GetSize() : wxSize(1, 1); }

void MainWindow::HideGLWindow()
{
    if (view == nullptr)
        return;
    // Hidden, the view would take the keys nowhere (Ctrl+Q without a word).
    const bool hadKeys = view->HasFocus();
    // The focus had to be read before this call, since hiding a window can take the focus from it.
    view->Hide();
    if (hadKeys)
        SetFocus();
}

void MainWindow::ShowGLWindow(bool show)
{
    if (view == nullptr)
        return;
    view->Show(show);
    if (show)
        view->Raise();
}

void MainWindow::SetGLFocus()
{
    if (view != nullptr)
        view->SetFocus();
}

void MainWindow::RestoreViewFocus()
{
    if (view == nullptr || frame == nullptr)
        return;
    // Null when no window of this program has the focus; nothing is then kept and the focus is
    // taken below.
    wxWindow* focus = wxWindow::FindFocus();
    const wxWindow* top = focus != nullptr ? wxGetTopLevelParent(focus) : nullptr;
    // Another window, or a control of the frame, keeps a focus it really has.
    const bool kept = (top != nullptr && top != frame && top->IsShown()) ||
                      (top == frame && focus != frame && focus != client && HasToolkitFocus(*frame));
    // For example, a field in a visible dialog keeps its focus, while the frame itself or the bare
    // client area gives it up to the view.
    if (kept)
        return;
    // A hidden or disabled view (a render under way) would take the keys
    // nowhere; the frame still hands them to its menus and Ctrl+Q.
    if (view->IsShownOnScreen() && view->IsEnabled())
        GrabToolkitFocus(*view);
    else
        GrabToolkitFocus(*frame);
}

void MainWindow::GLClientToScreen(int* x, int* y) const
{
    if (view != nullptr)
        view->ClientToScreen(x, y);
}

bool MainWindow::GetCropRect(int* x, int* y, int* width, int* height) const
{
    // The four pointers are dereferenced as soon as there is a view, so they must not be null.
    // Without a view they are left untouched.
    return view != nullptr && view->GetCropRect(*x, *y, *width, *height);
}

bool MainWindow::IsCropWindowShown() const { return view != nullptr && view->IsCropWindowShown(); }

void MainWindow::ShowCropWindow(bool show)
{
    if (view != nullptr)
        view->ShowCropWindow(show);
}

int MainWindow::SetNavMode(int mode)
{
    if (view == nullptr)
        return 0;
    // Read before the change so that the caller can put the old mode back later. Without a view
    // the answer is 0.
    const int previous = view->GetNavMode();
    view->SetNavMode(mode);
    return previous;
}

int MainWindow::GetNavMode() const { return view != nullptr ? view->GetNavMode() : 0; }

void MainWindow::ResetNavMode()
{
    // Goes to the fixed mode 1, not to the mode that was set before.
    if (view != nullptr)
        view->SetNavMode(1);
}

double MainWindow::GetNavSpeed() const
{
    return view != nullptr && view->GetNavigation() != nullptr ? view->GetNavigation()->GetSpeed() : 0.0;
}

void MainWindow::ResetNavigationKeys()
{
    if (view != nullptr)
        view->ResetNavigationKeys();
}

void MainWindow::SetAltitude(Core* core, double altitude, bool level)
{
    if (view != nullptr)
        view->SetAltitude(core, altitude, level);
}

void MainWindow::ForwardKeyDown(wxKeyEvent& event)
{
    // Calls the handler directly with the caller's event, so the key reaches the view without its
    // having the focus and is dealt with before this returns.
    if (view != nullptr)
        view->OnKeyDown(event);
}

void MainWindow::ForwardKeyUp(wxKeyEvent& event)
{
    if (view != nullptr)
        view->OnKeyUp(event);
}

bool MainWindow::SetShowRecording(bool show)
{
    if (view == nullptr)
        return false;
    // Taken before the switch, as in SetNavMode, so that a caller can restore it.
    const bool previous = view->GetShowRecording();
    view->SetShowRecording(show);
    return previous;
}

bool MainWindow::GetShowRecording() const { return view != nullptr && view->GetShowRecording(); }

void MainWindow::SetRenderFrameSize(int width, int height)
{
    if (view != nullptr)
        view->SetRenderFrameSize(width, height);
}

bool MainWindow::GrabView(Bitmap* out)
{
    // False covers a missing view, a missing bitmap and a failed grab alike; in the first two
    // cases nothing is grabbed.
    return view != nullptr && out != nullptr && view->GrabView(*out, true);
}

void MainWindow::ClearGLToBlack()
{
    if (view != nullptr)
        view->ClearToBlack();
}

void MainWindow::InitGLDisplay()
{
    if (view != nullptr)
        view->OneTimeDisplayInit();
}
