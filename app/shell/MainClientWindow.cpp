/*
 * Sizes the client window to its frame when shown and passes painting to the owner, which asks the
 * current mode's manager.
 */
#include "shell/MainClientWindow.h"

#include <wx/brush.h>
#include <wx/dc.h>

#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"

MainClientWindow::MainClientWindow() = default;

MainClientWindow::~MainClientWindow() = default;

bool MainClientWindow::Show(bool show)
{
    if (auto* frame = dynamic_cast<MainAppWindow*>(GetParent()))
    {
        const wxSize size = frame->GetClientSize();
        wxWindow::SetSize(0, 0, size.x, size.y);
    }
    return VornWindow::Show(show);
}

void MainClientWindow::OnDraw(wxDC* dc)
{
    const wxSize size = GetSize();
    if (owner != nullptr)
    {
        owner->OnClientDraw(size.x, size.y, *dc);
        return;
    }
    // Without an owner the whole area is filled green, and the null brush then deselects the green
    // one.
    dc->SetBrush(*wxGREEN_BRUSH);
    dc->DrawRectangle(0, 0, size.x, size.y);
    dc->SetBrush(wxNullBrush);
}
