/*
 * Draws the row labels over the panel picture, chosen by the mode that SetMode stores before it
 * asks for a repaint.
 */
#include "log/VornLogEditPreview.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include "services/GlobalAssets.h"

VornLogEditPreview::VornLogEditPreview(Color fill, Color outline)
    : PreviewWindow(fill, outline), labelFont(SkinFont("mui_log_preview_TextTitleFont")),
      labelColour(SkinColour("mui_log_preview_TextTitle"))
{
}

VornLogEditPreview::~VornLogEditPreview() = default;

void VornLogEditPreview::SetMode(int newMode)
{
    mode = newMode;
    Refresh(false);
}

void VornLogEditPreview::OnDraw(wxDC* dc)
{
    // The base picture covers the whole window, so drawing it after the labels would hide them.
    PreviewWindow::OnDraw(dc);
    if (mode == NoEntry)
        return;
    dc->SetPen(wxPen(labelColour));
    dc->SetBrush(wxBrush(labelColour));
    dc->SetTextBackground(labelColour);
    dc->SetTextForeground(labelColour);
    dc->SetBackgroundMode(wxTRANSPARENT);
    dc->SetFont(labelFont);
    // The label heights 176, 212 and 248 also appear in the log editor's FieldTops.
    dc->DrawText("Time", 24, 176);
    dc->DrawText("Location", 24, 212);
    if (mode == MovieEntry)
        dc->DrawText("Duration", 24, 248);
}
