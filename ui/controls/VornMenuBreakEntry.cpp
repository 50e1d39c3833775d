/*
 * Draws a separator row: a horizontal line in the text colour at half the row height, so a height
 * of 17 puts it at y = 8. It refuses every release, so clicking it chooses nothing.
 */
#include "VornUI/VornMenuBreakEntry.h"

#include <wx/dc.h>

VornMenuBreakEntry::VornMenuBreakEntry(VornMenu* menu, int id, int x, int y, int width, int height,
                                       VornControlGroup* group)
    : VornMenuItem(x, y, width, height, menu, id, group), halfHeight(height / 2)
{
}

VornMenuBreakEntry::~VornMenuBreakEntry() = default;

bool VornMenuBreakEntry::OnLeftUp(int, int)
{
    return false;
}

void VornMenuBreakEntry::OnDraw(wxDC* dc)
{
    DrawFramed(dc, [this](wxDC& memory) {
        memory.SetPen(wxPen(textColour, 1, wxPENSTYLE_SOLID));
        memory.SetBrush(wxBrush(textColour, wxBRUSHSTYLE_SOLID));
        memory.DrawLine(0, halfHeight, GetWidth(), halfHeight);
    });
}
