/*
 * Paints a plain horizontal bar on a flat background, with the bar's two side margins taken from
 * SetSpace.
 */
#include "VornUI/RangeControl.h"

#include <wx/dc.h>

RangeControl::RangeControl() = default;

RangeControl::~RangeControl() = default;

void RangeControl::SetSpace(int left, int right)
{
    leftSpace = left;
    rightSpace = right;
}

void RangeControl::OnDraw(wxDC* dc)
{
    int width = 0;
    int height = 0;
    GetClientSize(width, height);
    const wxColour back = GetBgColour();
    dc->SetPen(wxPen(back));
    dc->SetBrush(wxBrush(back));
    dc->DrawRectangle(0, 0, width, height);
    const wxColour fore = GetFgColour();
    dc->SetPen(wxPen(fore));
    dc->SetBrush(wxBrush(fore));
    // In a 100 by 20 client area with margins 10 and 20, the bar starts at (10, 10) and measures
    // 70 by 10.
    dc->DrawRectangle(leftSpace, height / 2, width - leftSpace - rightSpace, height / 2);
}
