/*
 * Draws a movie bar whose band is outlined instead of filled. Paint has the base class draw the
 * background, span, markers and knob, then adds the outline.
 */
#include "VornUI/VornMUIMovieBar.h"

#include <wx/dc.h>

VornMUIMovieBar::VornMUIMovieBar() = default;

VornMUIMovieBar::VornMUIMovieBar(const wxBitmap* startMarker, const wxBitmap* endMarker, const wxBitmap* knob,
                                 int x, int y, int width, int height, wxWindow* parent, int id,
                                 VornControlGroup* group, long style)
    : VornMovieBar(startMarker, endMarker, knob, x, y, width, height, parent, id, group, style)
{
}

VornMUIMovieBar::~VornMUIMovieBar() = default;

void VornMUIMovieBar::Paint(wxDC& dc)
{
    // Passing false leaves out the filled band.
    PaintBody(dc, false);
    const int top = GetBandTop();
    const int bottom = top + GetBandHeight();
    const int right = GetWidth() - GetEndMarkerWidth();
    const int left = GetStartMarkerWidth() - 3;
    dc.SetPen(wxPen(GetBandColour(), 1));
    // Runs one pixel above the band, so it doesn't cover the top row of the span.
    dc.DrawLine(0, top - 1, right + 3, top - 1);
    dc.DrawLine(left, top, left, bottom);
    dc.DrawLine(right + 2, top, right + 2, bottom);
}
