/*
 * Draws a one-pixel horizontal line of a given width, in a fixed colour or, without one, in the
 * line colour fetched at each draw.
 */
#include "VornUI/MUITreeSeperator.h"

#include "VornUI/RasterConvert.h"

#include <wx/dc.h>

MUITreeSeperator::MUITreeSeperator(int width) : maxWidth(width), hasColour(false), colour(0.0, 0.0, 0.0) {}

MUITreeSeperator::MUITreeSeperator(int width, Color lineColour)
    : maxWidth(width), hasColour(true), colour(lineColour)
{
}

void MUITreeSeperator::OnDraw(wxDC* dc)
{
    if (!hasColour)
        colour = GetLineCol();
    dc->SetPen(wxPen(CtoWxC(colour), 1));
    dc->DrawLine(0, 0, maxWidth - 1, 0);
}
