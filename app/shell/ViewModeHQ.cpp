/*
 * Runs a mode whose interface is just the 3-D view. Showing it applies the frame style, enlarges a
 * frame that is too small and then fits the view to the client area; later size events only repeat
 * the fitting. The main window is looked up on each use, since there may be none.
 */
#include "shell/ViewModeHQ.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/dc.h>

#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/WindowLayout.h"

ViewModeHQ::ViewModeHQ(int minW, int minH, int maxW, int maxH, int style)
    : minWidth(minW), minHeight(minH), maxWidth(maxW), maxHeight(maxH), frameStyle(style)
{
}

ViewModeHQ::~ViewModeHQ() = default;

bool ViewModeHQ::Show(bool show)
{
    // Hiding has nothing to undo: the view and the frame stay as they are for the next mode.
    if (!show)
        return true;
    MainWindow* w = GetVornApp()->GetMainWindow();
    WindowLayout current;
    if (w == nullptr || !w->GetLayout(current))
        return false;
    if (current.frameStyle != frameStyle)
        w->SetFrameStyle(frameStyle);
    // The client area takes the mode's minimum size when the frame is smaller.
    if (current.clientWidth < minWidth || current.clientHeight < minHeight)
    {
        // Only the shortfall of the client area is added, so borders are kept and a side that is
        // large enough does not shrink. Frame 810 x 630 with client 800 x 600 and minimum 1024 x
        // 700 becomes 1034 x 730.
        const int width = current.frameWidth + std::max(0, minWidth - current.clientWidth);
        const int height = current.frameHeight + std::max(0, minHeight - current.clientHeight);
        w->SetFrameRect(current.frameX, current.frameY, width, height);
    }
    // Comes after the resize because it reads the client size anew.
    FillClientWithView();
    return true;
}

void ViewModeHQ::OnSize(int, int) { FillClientWithView(); }

void ViewModeHQ::OnDraw(int width, int height, wxDC& dc)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(0, 0, width, height);
    dc.SetBrush(wxNullBrush);
}

int ViewModeHQ::GetFrameStyle() { return frameStyle; }

void ViewModeHQ::GetMinSize(int* width, int* height)
{
    *width = minWidth;
    *height = minHeight;
}

void ViewModeHQ::GetMaxSize(int* width, int* height)
{
    *width = maxWidth;
    *height = maxHeight;
}

bool ViewModeHQ::IsPlaceholder() const { return true; }

void ViewModeHQ::FillClientWithView()
{
    MainWindow* w = GetVornApp()->GetMainWindow();
    if (w == nullptr)
        return;
    const wxSize client = w->GetFrameClientSize();
    w->SetGLWindowRect(0, 0, client.x, client.y);
    w->ShowGLWindow(true);
}
