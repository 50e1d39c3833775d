#pragma once

#include <wx/colour.h>
#include <wx/window.h>

#include <string>

class Color;
class VornScrollBase;
class wxToolTip;

// Base of every skinned window: a native child window that paints only
// through OnDraw (no background erasing, clip-children style), keeps a
// foreground colour and a copy of its background colour, tracks its own
// visibility and mouse capture, re-issues key presses and releases as
// VornWindowKeyEvent command events, and hands wheel notches to at most one
// VornScrollBase.
class VornWindow : public wxWindow
{
public:
    VornWindow();
    VornWindow(int x, int y, wxWindow* parent, int id, long style);
    VornWindow(int x, int y, int w, int h, wxWindow* parent, int id, long style);
    // Releases a mouse capture the window still holds.
    ~VornWindow() override;

    // Both build the native window for a default-constructed VornWindow and
    // answer true. A parent is required.
    virtual bool Create(int x, int y, int w, int h, wxWindow* parent, int id, long style);
    virtual bool Create(int x, int y, wxWindow* parent, int id, long style);
    virtual void OnShow() {}
    virtual void OnHide() {}
    // Paints the whole window; the base fills it with the background colour.
    virtual void OnDraw(wxDC* dc);

    // Geometry in pixels, relative to the parent's client area.
    int GetWidth() const;
    int GetHeight() const;
    int GetPosX() const;
    int GetPosY() const;
    using wxWindow::GetSize;
    using wxWindow::GetClientSize;
    using wxWindow::GetPosition;
    using wxWindow::SetSize;
    using wxWindow::SetPosition;
    void GetSize(int& w, int& h) const;
    void GetClientSize(int& w, int& h) const;
    void GetPosition(int& x, int& y) const;
    void GetWindowPos(int& x, int& y, int& w, int& h) const;
    // -1 keeps the current width or height.
    void SetSize(int w, int h);
    // -1 keeps the current x or y.
    void SetPosition(int x, int y);
    // -1 is a real coordinate here; a width or height of -1 keeps the current one.
    void SetWindowPos(int x, int y, int w, int h);
    // The id the window was made with, also one the GUI library cannot
    // take (32767 and up); ids the library assigns are negative and so large
    // here.
    unsigned GetId() const;
    static constexpr int NativeIdLimit = 32767;

    // Visibility: the flag follows these calls only, not native changes
    // made behind the window's back.
    void Show();
    bool Show(bool on) override;
    bool Hide();
    bool IsVisible() const { return visible; }

    void SetFgColour(const wxColour& colour);
    void SetFgColour(const Color& colour);
    wxColour GetFgColour() const { return fgColour; }
    void SetBgColour(const wxColour& colour);
    void SetBgColour(const Color& colour);
    // A name of the colour database; an unknown name resets the background
    // to the GUI library's default.
    void SetBgColour(const wxString& name);
    wxColour GetBgColour();

    // The first call creates the tip; later calls change its text.
    void SetToolTip(const std::string& text);
    void SetToolTip(const char* text);

    // Never asks the GUI library twice: a second capture and a release
    // without capture do nothing.
    virtual void CaptureMouse();
    virtual void ReleaseMouse();
    bool IsMouseCaptive() const { return captive; }

    // One wheel target at a time; null or RemoveScrollHandler stops the wheel.
    void RegisterScrollHandler(VornScrollBase* handler);
    void RemoveScrollHandler();
    VornScrollBase* GetScrollHandler() const { return scrollHandler; }
    void OnWheelUp(wxMouseEvent& event);
    void OnWheelDown(wxMouseEvent& event);

    // Native clearing never paints: OnDraw does all painting.
    void ClearBackground() override {}

protected:
    void OnKillFocus(wxFocusEvent& event);
    // Re-issue the key as a VornWindowKeyEvent and count it as handled.
    // Controls that take typing override them and call these for the keys
    // they leave to their parents.
    virtual void OnVornKeyDown(wxKeyEvent& event);
    virtual void OnVornKeyUp(wxKeyEvent& event);
    // The mouse capture was taken away by the system; the flag is already clear.
    virtual void OnCaptureLost() {}

private:
    void Init();
    bool CreateNative(int x, int y, const wxSize& size, wxWindow* parent, int id, long style);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnWheel(wxMouseEvent& event);
    void ConnectWheel();
    void DisconnectWheel();

    wxColour fgColour;
    wxColour bgColour;
    bool captive = false;
    bool visible = false;
    wxToolTip* toolTip = nullptr; // owned by the native window
    VornScrollBase* scrollHandler = nullptr;
    bool wheelConnected = false;
    // Rotation of the wheel not yet worth a whole notch (smooth scrolling).
    int wheelRemainder = 0;
    // The id asked for when the native window could not take it, else -1.
    int wideId = -1;

    wxDECLARE_EVENT_TABLE();
};
