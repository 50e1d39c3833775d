/*
 * Paints from back to front: Clear fills the whole surface, so it must run before the pictures.
 */
#include "browse/panels/PanelFrame.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>

void PaintPanelFrame(wxDC& dc, const wxColour& ground, const wxBitmap* header, const wxBitmap* screen)
{
    dc.SetBackground(wxBrush(ground, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    int top = 0;
    if (header != nullptr && header->IsOk())
    {
        dc.DrawBitmap(*header, 0, 0);
        // A header 40 pixels high puts the screen picture at y = 40.
        top = header->GetHeight();
    }
    if (screen != nullptr && screen->IsOk())
        dc.DrawBitmap(*screen, 0, top);
}
