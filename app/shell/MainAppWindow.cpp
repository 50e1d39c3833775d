/*
 * Routes the main frame's commands, close requests, key presses, size changes and idle time to its
 * owner, the application object or a web browser. The flag commandsEnabled decides whether
 * commands get through: EnableMenuBar sets it, and OnCommand and OnCloseWindow test it. Quitting
 * takes two steps, since RequestQuit turns commands off and only queues the quit for the
 * application. The menu bar is held in keptMenuBar even while hidden, so this class has to delete
 * it. Destroy clears owner, which the handlers check before they use it.
 */
#include "shell/MainAppWindow.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/PathHelpers.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/NoOpHook.h"
#include "shell/FrameDecoration.h"
#include "shell/HelpPages.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/ProductWebSite.h"
#include "shell/ProgramKeys.h"
#include "shell/VornApp.h"
#include "shell/VornStartUpScreenDialog.h"
#include "view/MainGLWindow.h"

// clang-format off
wxBEGIN_EVENT_TABLE(MainAppWindow, wxFrame)
    EVT_ICONIZE(MainAppWindow::OnIconize)
    EVT_MENU(CMD_START_UP_SCREEN, MainAppWindow::OnStartUpScreen)
    EVT_MENU_RANGE(CMD_NEW_PLANET, CMD_EDIT_REFERENCE, MainAppWindow::OnCommand)
    EVT_CLOSE(MainAppWindow::OnCloseWindow)
    EVT_SIZE(MainAppWindow::OnSize)
    EVT_PAINT(MainAppWindow::OnPaint)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
struct WebPageCommand
{
    int command;
    const char* path;
};

constexpr WebPageCommand WebPageCommands[] = {
    {CMD_WEB_HOME, ""},
    {CMD_WEB_CONTENT, "/roamexpro_content_1_2"},
    {CMD_WEB_STORE, "/store"},
    {CMD_WEB_COMMUNITY, "/community"},
    {CMD_BROWSE_ONLINE_HELP, "/roamex_help"},
    {CMD_EDIT_ONLINE_HELP, "/kilnard_help"},
};

// Null means that the command has no web page; callers test the pointer, not the text.
const char* WebPageOf(int command)
{
    for (const WebPageCommand& page : WebPageCommands)
        if (page.command == command)
            return page.path;
    return nullptr;
}
} // namespace

MainAppWindow::MainAppWindow()
{
    Bind(wxEVT_MOVE, NoOpHook);
    Bind(wxEVT_ERASE_BACKGROUND, NoOpHook);
    Bind(VORN_EVT_KEY_PRESS, &MainAppWindow::OnKeyPress, this);
    Bind(VORN_EVT_KEY_RELEASE, &MainAppWindow::OnKeyRelease, this);
    // All five panel events share one handler, which tells them apart by GetKind.
    Bind(VORN_EVT_EDIT_CLOSE, &MainAppWindow::OnEditPanel, this);
    Bind(VORN_EVT_EDIT_STOW, &MainAppWindow::OnEditPanel, this);
    Bind(VORN_EVT_EDIT_STOW_ALL, &MainAppWindow::OnEditPanel, this);
    Bind(VORN_EVT_EDIT_CLOSE_ALL, &MainAppWindow::OnEditPanel, this);
    Bind(VORN_EVT_EDIT_RAISE, &MainAppWindow::OnEditPanel, this);
}

MainAppWindow::~MainAppWindow()
{
    programKeys.reset();
    EnableMenuBar(false);
    SetAcceleratorTable(wxNullAcceleratorTable);
    // A wxFrame deletes the menu bar attached to it. Detaching it first leaves a single delete,
    // which does nothing if Destroy has already cleared the pointer.
    wxFrame::SetMenuBar(nullptr);
    delete keptMenuBar;
}

bool MainAppWindow::Create(const std::string& title, int x, int y, int width, int height)
{
    // On failure neither the shortcuts nor programKeys are set up.
    if (!wxFrame::Create(nullptr, wxID_ANY, wxString::FromUTF8(title), wxPoint(x, y), wxSize(width, height),
                         wxDEFAULT_FRAME_STYLE, wxFrameNameStr))
        return false;
    const int shift = wxACCEL_CTRL | wxACCEL_SHIFT;
    // The array size and the count given to the table below must change together. Redo has two
    // shortcuts, entries 10 and 12.
    wxAcceleratorEntry entries[13];
    entries[0].Set(wxACCEL_CTRL, 'N', CMD_NEW_PLANET);
    entries[1].Set(wxACCEL_CTRL, 'O', CMD_OPEN_PLANET);
    entries[2].Set(wxACCEL_CTRL, 'S', CMD_SAVE);
    entries[3].Set(shift, 'S', CMD_SAVE_AS);
    entries[4].Set(wxACCEL_CTRL, 'I', CMD_ABOUT);
    entries[5].Set(wxACCEL_CTRL, 'U', CMD_RENDER_QUEUE_EDITOR);
    entries[6].Set(wxACCEL_CTRL, 'R', CMD_RENDER_ROOM);
    entries[7].Set(wxACCEL_CTRL, 'G', CMD_EDIT_MODE);
    entries[8].Set(wxACCEL_CTRL, 'Q', CMD_QUIT);
    entries[9].Set(wxACCEL_CTRL, 'Z', CMD_UNDO);
    entries[10].Set(shift, 'Z', CMD_REDO);
    entries[11].Set(wxACCEL_CTRL, 'W', CMD_CLOSE_EDITOR);
    entries[12].Set(wxACCEL_CTRL, 'Y', CMD_REDO);
    SetAcceleratorTable(wxAcceleratorTable(13, entries));
    programKeys = std::make_unique<ProgramKeys>(*this);
    return true;
}

// Keeps a single idle binding: with one in place, further calls return without binding, so
// IdleStep does not run twice per idle event.
void MainAppWindow::ConnectIdle()
{
    if (idleConnections > 0)
    {
        if (idleConnections > 1)
            dprintf("**** The current idle handler count is now greater than 1! (%s,%d)", __FILE__, __LINE__);
        return;
    }
    dprintf("##################################Connecting idle event##################################");
    Bind(wxEVT_IDLE, &MainAppWindow::OnIdle, this);
    idleConnections = 1;
}

int MainAppWindow::DisconnectIdle()
{
    int removed = 0;
    // Unbind removes one binding per call and returns false when none is left, so the loop clears
    // them all and counts them.
    while (Unbind(wxEVT_IDLE, &MainAppWindow::OnIdle, this))
    {
        ++removed;
        --idleConnections;
    }
    idleConnections = 0;
    dprintf("Idle event has been disconnected '%d' times, count is now %d", removed, idleConnections);
    return removed;
}

void MainAppWindow::OnIdle(wxIdleEvent& event)
{
    if (owner != nullptr)
        owner->IdleStep(event);
}

// The window takes ownership of bar and deletes it in Destroy or the destructor. A null bar also
// turns the commands off, so shortcuts that arrive through OnCommand stop working too.
void MainAppWindow::SetMenuBar(wxMenuBar* bar)
{
    keptMenuBar = bar;
    ShowMenuBar(menusShown);
    if (bar == nullptr)
        EnableMenuBar(false);
}

void MainAppWindow::ShowMenuBar(bool show)
{
    wxFrame::SetMenuBar(show ? keptMenuBar : nullptr);
    menusShown = show;
    // EnableMenuBar leaves the menus of a hidden bar untouched, so the stored state is applied
    // again once the bar is shown.
    EnableMenuBar(commandsEnabled);
}

void MainAppWindow::EnableMenuBar(bool enable)
{
    if (keptMenuBar != nullptr && menusShown)
        for (size_t i = 0; i < keptMenuBar->GetMenuCount(); ++i)
            keptMenuBar->EnableTop(i, enable);
    // Recorded even when there is no visible bar, because the flag also gates shortcuts and the
    // close button.
    commandsEnabled = enable;
}

void MainAppWindow::SetTitle(const std::string& text)
{
    wxFrame::SetTitle(wxString::FromUTF8(text));
}

// Returns the style that was set before, so a caller can restore it later. Zero means the normal
// frame; if both border flags are given, wxNO_BORDER wins.
int MainAppWindow::SetFrameStyle(int style)
{
    const int previous = static_cast<int>(frameStyle);
    if (previous == style)
        return previous;
    frameStyle = style;
    long native = wxDEFAULT_FRAME_STYLE;
    if (style & wxNO_BORDER)
        native = wxNO_BORDER;
    else if (style & wxSIMPLE_BORDER)
        native = wxSIMPLE_BORDER;
    else if (style != 0)
        return previous;
    SetWindowStyleFlag(native);
    // The GUI library applies decorations only when it creates a frame.
    SetFrameDecorated(*this, native == wxDEFAULT_FRAME_STYLE);
    ShowMenuBar(style == 0 && menusShown);
    Refresh(false);
    return previous;
}

// The cursor is set on the 3-D view's window, not on the frame; false when that window does not
// exist yet.
bool MainAppWindow::SetCursor(const wxCursor& cursor)
{
    if (owner == nullptr || owner->GetGLWindow() == nullptr)
        return false;
    return owner->GetGLWindow()->SetCursor(cursor);
}

void MainAppWindow::RequestQuit()
{
    // Commands go off before the quit is queued, so a second quit or close in the meantime does
    // not queue another.
    EnableMenuBar(false);
    wxCommandEvent quit(wxEVT_COMMAND_MENU_SELECTED, CMD_QUIT);
    // The event goes to the application and not to this frame, whose OnCommand would drop it now
    // that commands are off. Being queued, it runs after the current handler has returned.
    wxTheApp->AddPendingEvent(quit);
}

bool MainAppWindow::Destroy()
{
    destroying = true;
    // wxWidgets deletes a top-level window later, not in this call, so events may still arrive.
    // With owner cleared, their handlers return early.
    owner = nullptr;
    programKeys.reset();
    EnableMenuBar(false);
    SetAcceleratorTable(wxNullAcceleratorTable);
    wxFrame::SetMenuBar(nullptr);
    delete keptMenuBar;
    // Cleared so that the destructor does not delete the bar a second time.
    keptMenuBar = nullptr;
    return wxFrame::Destroy();
}

void MainAppWindow::OnIconize(wxIconizeEvent&)
{
    // The event also comes when the window is restored, hence the IsIconized test.
    if (owner != nullptr && IsIconized())
        owner->MinimizeFrame();
}

// Three cases: with commands on, closing becomes a quit request and the window stays open for now;
// with commands off, the close is vetoed; if it cannot be vetoed, as when the system shuts down,
// the application quits at once.
void MainAppWindow::OnCloseWindow(wxCloseEvent& event)
{
    dprintf("MainAppWindow::OnCloseWindow(wxCloseEvent &event)");
    if (commandsEnabled)
    {
        RequestQuit();
        return;
    }
    if (event.CanVeto())
    {
        RefuseQuitDuringRender();
        event.Veto();
        return;
    }
    dprintf("Unable to Veto the close!");
    GetVornApp()->Quit();
}

// True when a render is under way and the user has been told so; otherwise it does nothing, and
// the quit is dropped without a notice.
bool MainAppWindow::RefuseQuitDuringRender()
{
    if (owner == nullptr || !owner->IsRenderUnderWay())
        return false;
    owner->ShowNotice("Arvelle cannot quit while it renders: stop the render first.");
    return true;
}

void MainAppWindow::OnSize(wxSizeEvent& event)
{
    if (owner != nullptr)
        owner->OnFrameSize(event.GetSize().x, event.GetSize().y);
}

// A paint handler must create a wxPaintDC even if it draws nothing; on Windows the area would
// otherwise stay invalid and paint events would keep coming.
void MainAppWindow::OnPaint(wxPaintEvent&) { wxPaintDC dc(this); }

void MainAppWindow::OnKeyPress(VornWindowKeyEvent& event)
{
    if (owner != nullptr)
        owner->OnKeyDown(event);
}

void MainAppWindow::OnKeyRelease(VornWindowKeyEvent& event)
{
    if (owner != nullptr)
        owner->OnKeyUp(event);
}

// Needs a non-null owner, which OnCommand has checked. A mode that is already active or has no
// screen is ignored before the busy state begins. The mode's interface is created before the mode
// is set. With endBusy false, as for the render room, the busy state is still on at return.
void MainAppWindow::SwitchMode(int mode, bool endBusy)
{
    if (owner->GetMode() == mode || !owner->HasModeScreen(mode))
        return;
    VornApp* app = GetVornApp();
    app->BeginBusy();
    owner->CreateModeUI(mode);
    owner->SetMode(mode);
    owner->Show(true);
    if (endBusy)
        app->EndBusy();
}

// The address function returns false when the program directory is unknown, and then no browser is
// opened.
void MainAppWindow::OpenHelpPage(bool (*address)(std::string&))
{
    std::string url;
    if (address(url))
        LaunchURLBrowser(url);
}

void MainAppWindow::OnCommand(wxCommandEvent& event)
{
    if (owner == nullptr)
        return;
    // With the commands off the quit key would go nowhere, without a word.
    if (!commandsEnabled)
    {
        if (event.GetId() == CMD_QUIT)
            RefuseQuitDuringRender();
        return;
    }
    switch (event.GetId())
    {
    case CMD_QUIT:
        dprintf("MainAppWindow::OnExit(wxCommandEvent &event)");
        RequestQuit();
        break;
    case CMD_ABOUT:
        GetVornApp()->ShowAbout();
        break;
    case CMD_NEW_PLANET:
        // A new planet can be started only from edit mode; elsewhere the command is ignored.
        if (owner->GetMode() == AM_MUI)
            GetVornApp()->NewPlanet();
        break;
    case CMD_OPEN_PLANET:
        GetVornApp()->OpenPlanet(false);
        break;
    case CMD_OPEN_FROM_LIBRARY:
        GetVornApp()->OpenPlanetFromLibrary();
        break;
    case CMD_SAVE:
        GetVornApp()->SavePlanet();
        break;
    case CMD_SAVE_AS:
        GetVornApp()->SavePlanetAs();
        break;
    case CMD_REVERT:
        OnRevert();
        break;
    case CMD_PLANET_INFO:
        GetVornApp()->EditPlanetInfo();
        break;
    case CMD_BROWSE_MODE:
        SwitchMode(AM_BUI, true);
        break;
    case CMD_EDIT_MODE:
        SwitchMode(AM_MUI, true);
        break;
    case CMD_RENDER_ROOM:
        SwitchMode(AM_RENDERROOM, false);
        break;
    case CMD_PLANET_WIZARD:
        OnPlanetWizard();
        break;
    case CMD_BROWSE_TUTORIAL:
        OpenHelpPage(GetRoamexQuickStartTutURL);
        break;
    case CMD_BROWSE_REFERENCE:
        OpenHelpPage(GetRoamexQuickRefURL);
        break;
    case CMD_EDIT_TUTORIAL:
        OpenHelpPage(GetKilnardQuickStartTutURL);
        break;
    case CMD_EDIT_REFERENCE:
        OpenHelpPage(GetKilnardQuickRefURL);
        break;
    case CMD_UNDO:
        owner->Undo();
        break;
    case CMD_REDO:
        owner->Redo();
        break;
    case CMD_CLOSE_EDITOR:
        owner->CloseActiveEditor();
        break;
    case CMD_PREFERENCES:
        owner->OpenPreferences();
        break;
    case CMD_NAVIGATION_EDITOR:
        owner->OpenNavigationEditor();
        break;
    case CMD_RENDER_QUEUE_EDITOR:
        owner->OpenRenderQueueEditor();
        break;
    case CMD_STATES_EDITOR:
        owner->OpenStateEditor();
        break;
    case CMD_MOVIE_EDITOR:
        owner->OpenMovieEditor();
        break;
    case CMD_LOG_EDITOR:
        owner->OpenLogEditor();
        break;
    default:
        // Web page commands are looked up in the table, so a new page needs a row there but no
        // case here. Ids found in neither place are ignored.
        if (const char* page = WebPageOf(event.GetId()))
            OpenProductWebPage(page);
        break;
    }
}

void MainAppWindow::OnEditPanel(VornBaseEditEvent& event)
{
    if (owner == nullptr)
        return;
    switch (event.GetKind())
    {
    case VornBaseEditEvent::CloseEditor:
        owner->OnEditPanelClose(event);
        break;
    case VornBaseEditEvent::StowEditor:
        owner->OnEditPanelStow(event);
        break;
    case VornBaseEditEvent::StowAllEditors:
        owner->OnEditPanelStowAll(event);
        break;
    case VornBaseEditEvent::CloseAllEditors:
        owner->OnEditPanelCloseAll(event);
        break;
    case VornBaseEditEvent::RaiseEditor:
        owner->OnEditPanelRestore(event);
        break;
    default:
        break;
    }
}

// This command has its own event table entry and does not pass through OnCommand, so it works even
// while commands are off.
void MainAppWindow::OnStartUpScreen(wxCommandEvent&)
{
    wxBeginBusyCursor();
    VornStartUpScreenDialog* screen = owner != nullptr ? owner->CreateStartUpScreen() : nullptr;
    wxEndBusyCursor();
    if (screen == nullptr)
        return;
    // Handles waiting events before the modal loop starts, so windows can repaint first.
    wxYieldIfNeeded();
    screen->ShowModal();
    // A dialog is not deleted when its modal loop ends, so it is destroyed here.
    screen->Destroy();
}

void MainAppWindow::OnRevert()
{
    // Revert works only in edit mode with its panel present; otherwise edit is null and nothing
    // changes.
    VornMUIHQ* edit = owner->GetMode() == AM_MUI ? owner->GetMUIHQ() : nullptr;
    if (edit == nullptr)
        return;
    // The edit panel is reset while the old planet still exists, before RevertPlanet runs.
    edit->ResetForRevert();
    owner->SetFocus();
    GetVornApp()->RevertPlanet();
}

// Like SwitchMode, but the user is first offered to save changes.
void MainAppWindow::OnPlanetWizard()
{
    if (owner->GetMode() == AM_PLANETWIZARD || !owner->HasModeScreen(AM_PLANETWIZARD))
        return;
    VornApp* app = GetVornApp();
    app->BeginBusy();
    // A refusal here ends the busy state and keeps the present mode. After a successful switch the
    // busy state stays on, as with the render room.
    if (!app->OfferToSaveChanges())
    {
        app->EndBusy();
        return;
    }
    owner->CreateModeUI(AM_PLANETWIZARD);
    owner->SetMode(AM_PLANETWIZARD);
    owner->Show(true);
}
