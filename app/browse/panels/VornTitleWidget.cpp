/*
 * Draws the caption text and turns a left drag into moves of the main frame. A press captures the
 * mouse and takes a busy level, motion events shift the frame, and a release, a lost capture or
 * the destructor gives both back through EndDrag. The dragging flag keeps taking and giving back
 * in pairs.
 */
#include "browse/panels/VornTitleWidget.h"

#include <wx/dc.h>

#include "shell/MainWindow.h"
#include "shell/VornApp.h"

VornTitleWidget::VornTitleWidget(wxWindow* parent, wxPoint position, wxSize size, long style, wxString text)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, style | wxNO_BORDER), title(std::move(text))
{
    Bind(wxEVT_LEFT_DOWN, &VornTitleWidget::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &VornTitleWidget::OnLeftUp, this);
    Bind(wxEVT_MOTION, &VornTitleWidget::OnMotion, this);
}

VornTitleWidget::~VornTitleWidget()
{
    if (dragging)
        EndDrag();
}

void VornTitleWidget::SetTitle(const std::string& text)
{
    title = wxString::FromUTF8(text);
    Refresh(false);
}

void VornTitleWidget::OnDraw(wxDC* dc)
{
    dc->SetTextForeground(GetForegroundColour());
    dc->SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc->Clear();
    dc->SetFont(GetFont());
    dc->DrawText(title, TextLeft, 0);
}

void VornTitleWidget::OnLeftDown(wxMouseEvent& event)
{
    if (dragging)
        return;
    dragging = true;
    CaptureMouse();
    // Kept in screen coordinates because the strip travels with the frame, so its own coordinates
    // would shift under the pointer. A pointer going from screen x 500 to 507 moves the frame 7 to
    // the right.
    lastMouse = ClientToScreen(event.GetPosition());
    GetVornApp()->BeginBusy();
}

void VornTitleWidget::OnMotion(wxMouseEvent& event)
{
    if (!dragging)
        return;
    const wxPoint now = ClientToScreen(event.GetPosition());
    const wxPoint step = now - lastMouse;
    lastMouse = now;
    MainWindow* main = GetVornApp()->GetMainWindow();
    if (main == nullptr)
        return;
    framePosition = main->GetFramePosition() + step;
    main->MoveFrame(framePosition.x, framePosition.y);
}

void VornTitleWidget::OnLeftUp(wxMouseEvent&)
{
    // A release whose press the strip never saw must not end someone else's
    // busy level.
    if (dragging)
        EndDrag();
}

void VornTitleWidget::OnCaptureLost()
{
    if (dragging)
        EndDrag();
}

void VornTitleWidget::EndDrag()
{
    // Cleared before the release, so a capture-lost call arriving meanwhile would not end the busy
    // level twice.
    dragging = false;
    ReleaseMouse();
    GetVornApp()->EndBusy();
}
