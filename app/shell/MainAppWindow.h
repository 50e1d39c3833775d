#pragma once

#include <memory>
#include <string>

#include <wx/frame.h>

class MainWindow;
class ProgramKeys;
class VornBaseEditEvent;
class VornWindowKeyEvent;
class wxMenuBar;

// The main frame: menu bar, keyboard accelerators, the menu commands and
// the idle connection that drives the program. It translates window-system
// events into calls on its owner and on the application.
class MainAppWindow : public wxFrame
{
public:
    MainAppWindow();
    ~MainAppWindow() override;

    bool Create(const std::string& title, int x, int y, int width, int height);
    void SetOwner(MainWindow* o) { owner = o; }
    MainWindow* GetOwner() const { return owner; }

    // Keeps at most one connection of the idle handler.
    void ConnectIdle();
    // Removes every connection; answers how many were removed.
    int DisconnectIdle();
    int IdleConnections() const { return idleConnections; }

    // The kept menu bar is attached only while menus are shown.
    void SetMenuBar(wxMenuBar* bar) override;
    wxMenuBar* GetKeptMenuBar() const { return keptMenuBar; }
    void ShowMenuBar(bool show);
    // Disabling the menus also stops every command handler but 142.
    void EnableMenuBar(bool enable);
    bool CommandsEnabled() const { return commandsEnabled; }
    // Texts are UTF-8; the wxString form stays callable.
    using wxFrame::SetTitle;
    void SetTitle(const std::string& text);
    // Answers the style in force before the call.
    int SetFrameStyle(int style);
    long GetFrameStyle() const { return frameStyle; }
    // The cursor goes to the 3-D view; false without one.
    bool SetCursor(const wxCursor& cursor) override;
    void RequestQuit();
    bool Destroy() override;

private:
    void OnIdle(wxIdleEvent& event);
    void OnIconize(wxIconizeEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    // True after telling the user that a render keeps the program from quitting.
    bool RefuseQuitDuringRender();
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnKeyPress(VornWindowKeyEvent& event);
    void OnKeyRelease(VornWindowKeyEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnEditPanel(VornBaseEditEvent& event);
    void OnStartUpScreen(wxCommandEvent& event);
    void OnPlanetWizard();
    // Edit mode only: the editors close before the saved planet comes back.
    void OnRevert();
    void SwitchMode(int mode, bool endBusy);
    void OpenHelpPage(bool (*address)(std::string&));

    MainWindow* owner = nullptr;
    // Brings the accelerator keys to the frame from every window.
    std::unique_ptr<ProgramKeys> programKeys;
    wxMenuBar* keptMenuBar = nullptr;
    bool menusShown = false;
    bool commandsEnabled = true;
    int idleConnections = 0;
    bool destroying = false;
    long frameStyle = 0;

    wxDECLARE_EVENT_TABLE();
};
