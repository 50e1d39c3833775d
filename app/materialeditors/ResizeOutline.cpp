/*
 * Shows a resize outline as a shaped pop-up: ShowAt cuts the window to a ring and moves it into
 * place, and the paint handler colours the ring.
 */
#include "materialeditors/ResizeOutline.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/region.h>

wxBEGIN_EVENT_TABLE(ResizeOutline, wxPopupWindow)
    EVT_PAINT(ResizeOutline::OnPaint)
wxEND_EVENT_TABLE()

ResizeOutline::ResizeOutline(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_NONE | wxFRAME_SHAPED)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void ResizeOutline::ShowAt(const wxPoint& origin, const wxSize& size)
{
    // Each side is at least 5 (2 * 2 + 1), so the hole cut below keeps at least 1 pixel each way.
    const wxSize ring(std::max(size.x, 2 * Thickness + 1), std::max(size.y, 2 * Thickness + 1));
    wxRegion shape(0, 0, ring.x, ring.y);
    shape.Subtract(wxRect(Thickness, Thickness, ring.x - 2 * Thickness, ring.y - 2 * Thickness));
    SetSize(origin.x, origin.y, ring.x, ring.y);
    SetShape(shape);
    if (!IsShown())
        Show();
    Refresh(false);
}

// Black outside and a light line inside, so the band shows on dark and light
// windows alike.
void ResizeOutline::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(235, 238, 242), 1));
    // Inset by 1, the line falls on the inner of the ring's two pixels and leaves the outer one
    // black.
    dc.DrawRectangle(1, 1, size.x - 2, size.y - 2);
}
