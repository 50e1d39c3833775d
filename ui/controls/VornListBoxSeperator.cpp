/*
 * A list entry that draws a horizontal line, with a fixed height of 8, no data and no way to be
 * selected.
 */
#include "VornUI/VornListBoxSeperator.h"

#include <wx/dc.h>

VornListBoxSeperator::VornListBoxSeperator() : VornListBoxElement(8, nullptr, false)
{
}

VornListBoxSeperator::~VornListBoxSeperator() = default;

void VornListBoxSeperator::Draw(wxDC& dc, int x, int y)
{
    wxCoord left = 0;
    wxCoord top = 0;
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetClippingBox(&left, &top, &width, &height);
    // Halfway down the entry: y 40 puts the line at 44.
    const int line = y + GetHeight() / 2;
    dc.DrawLine(left, line, x + width, line);
}
