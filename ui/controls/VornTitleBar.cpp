/*
 * Draws a title text and lets the user drag the parent window by this control. The setters store
 * the title, its position or the font and ask for a repaint, and OnDraw paints from that state. A
 * press in OnMouseButton starts the drag and captures the mouse, OnMouseMove then shifts the
 * parent, and the release ends the drag.
 */
#include "VornUI/VornTitleBar.h"

#include <wx/dc.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(VornTitleBar, VornControl)
    EVT_SET_FOCUS(VornTitleBar::OnFocus)
wxEND_EVENT_TABLE()

VornTitleBar::VornTitleBar() = default;

VornTitleBar::VornTitleBar(const wxString& text, int x, int y, int w, int h, wxWindow* parent,
                           int id, long style)
    : VornControl(x, y, std::max(w, 0), std::max(h, 0), parent, id, nullptr, style), title(text)
{
}

VornTitleBar::~VornTitleBar() = default;

bool VornTitleBar::Create(const wxString& text, int x, int y, int w, int h, wxWindow* parent,
                          int id, long style)
{
    title = text;
    // Create puts the title back at (100, 2), so a SetTitlePos made before it is lost.
    titleX = 100;
    titleY = 2;
    return VornControl::Create(x, y, std::max(w, 0), std::max(h, 0), parent, id, nullptr, style);
}

void VornTitleBar::SetTitle(const wxString& text)
{
    title = text;
    Refresh(false);
}

void VornTitleBar::SetTitlePos(int x, int y)
{
    titleX = x;
    titleY = y;
    Refresh(false);
}

bool VornTitleBar::SetFont(const wxFont& font)
{
    const bool changed = VornControl::SetFont(font);
    Refresh(false);
    return changed;
}

void VornTitleBar::OnDraw(wxDC* dc)
{
    dc->SetTextForeground(GetForegroundColour());
    dc->SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc->Clear();
    dc->SetFont(GetFont());
    dc->DrawText(title, titleX, titleY);
}

void VornTitleBar::OnMouseButton()
{
    if (GetMouseDown() && !dragging)
    {
        dragging = true;
        CaptureMouse();
        int x = 0;
        int y = 0;
        GetLastDownPos(x, y);
        anchor = ClientToScreen(wxPoint(x, y));
    }
    else if (!GetMouseDown())
    {
        ReleaseMouse();
        dragging = false;
    }
}

void VornTitleBar::OnMouseMove(int x, int y)
{
    wxWindow* parent = GetParent();
    if (!dragging || parent == nullptr)
        return;
    // Screen coordinates are needed because this control moves along with its parent, which shifts
    // its client coordinates. With the anchor at (500, 300) and the pointer at (510, 305) the
    // parent moves by (10, 5), and the pointer becomes the next anchor.
    const wxPoint pointer = ClientToScreen(wxPoint(x, y));
    const wxPoint moved = pointer - anchor;
    anchor = pointer;
    parent->Move(parent->GetPosition() + moved);
}

void VornTitleBar::OnFocus(wxFocusEvent&)
{
}
