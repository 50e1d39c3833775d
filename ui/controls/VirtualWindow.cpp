/*
 * A lightweight rectangle that lives on a host window without being a native window itself. It
 * stores place, size, style and id, and passes repaint requests on to the host. One child can be
 * attached; it is owned and destroyed on replacement, by DeleteChild or with this object.
 */
#include "VornUI/VirtualWindow.h"

#include <wx/dc.h>
#include <wx/window.h>

VirtualWindow::VirtualWindow()
{
    Init();
}

VirtualWindow::~VirtualWindow() = default;

void VirtualWindow::Init()
{
    style = 0;
    host = nullptr;
    shown = false;
    child.reset();
}

bool VirtualWindow::Create(int newX, int newY, int w, int h, long newStyle, wxWindow* newHost,
                           int newId)
{
    x = newX;
    y = newY;
    width = w;
    height = h;
    style = newStyle;
    host = newHost;
    id = newId;
    return true;
}

bool VirtualWindow::Create(int newX, int newY, long newStyle, wxWindow* newHost, int newId)
{
    // Without a size, 10 by 10 is used until SetSize is called.
    return VirtualWindow::Create(newX, newY, 10, 10, newStyle, newHost, newId);
}

void VirtualWindow::DeleteChild()
{
    child.reset();
}

void VirtualWindow::OnDraw(wxDC* dc)
{
    if (dc != nullptr)
        dc->Clear();
}

void VirtualWindow::Refresh(int)
{
    // Repaints the whole host, not just this rectangle; without a host nothing happens.
    if (host != nullptr)
        host->Refresh(true);
}

bool VirtualWindow::Show(bool show)
{
    shown = show;
    // Showing and hiding work through the hooks; no repaint is asked for here.
    if (show)
        OnShow();
    else
        OnHide();
    return true;
}

void VirtualWindow::SetSize(int w, int h)
{
    width = w;
    height = h;
}

void VirtualWindow::SetPosition(int newX, int newY)
{
    x = newX;
    y = newY;
}

void VirtualWindow::SetChild(std::unique_ptr<VirtualWindow> object)
{
    child = std::move(object);
}
