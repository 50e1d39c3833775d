#pragma once

#include <wx/colour.h>

#include <memory>

class wxDC;
class wxWindow;

// A window-less rectangle inside a host window, which paints it and feeds it
// mouse state: for controls too many and too small to be native windows
// (menu entries). Position and size are in the host's client coordinates.
class VirtualWindow
{
public:
    VirtualWindow();
    VirtualWindow(const VirtualWindow&) = delete;
    VirtualWindow& operator=(const VirtualWindow&) = delete;
    // Deletes the attached object.
    virtual ~VirtualWindow();

    // Both answer true; the form without a size makes it 10 x 10.
    virtual bool Create(int x, int y, int w, int h, long style, wxWindow* host, int id);
    virtual bool Create(int x, int y, long style, wxWindow* host, int id);
    // Deletes the attached object, if any.
    virtual void DeleteChild();
    virtual void OnShow() {}
    virtual void OnHide() {}
    // Clears the DC; a null DC is ignored.
    virtual void OnDraw(wxDC* dc);
    // Asks the host to repaint itself completely; nothing without a host.
    virtual void Refresh(int unused = 0);

    // Stores the flag and calls OnShow or OnHide; always true.
    bool Show(bool show);
    bool IsShown() const { return shown; }
    void SetSize(int w, int h);
    void SetPosition(int x, int y);

    int GetId() const { return id; }
    long GetStyle() const { return style; }
    wxWindow* GetHost() const { return host; }
    int GetPosX() const { return x; }
    int GetPosY() const { return y; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    void SetFgColour(const wxColour& colour) { fgColour = colour; }
    wxColour GetFgColour() const { return fgColour; }
    void SetBgColour(const wxColour& colour) { bgColour = colour; }
    wxColour GetBgColour() const { return bgColour; }

    // An object the window owns from now on (a sub-menu of an entry, say).
    void SetChild(std::unique_ptr<VirtualWindow> object);
    VirtualWindow* GetChild() const { return child.get(); }

private:
    void Init();

    int id = -1;
    long style = 0;
    wxWindow* host = nullptr;
    wxColour fgColour;
    wxColour bgColour;
    int width = 10;
    int height = 10;
    int x = 0;
    int y = 0;
    bool shown = false;
    std::unique_ptr<VirtualWindow> child;
};
