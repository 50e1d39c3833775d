/*
 * Draws a heading row with its text 10 pixels in and refuses every release, so it cannot be
 * chosen.
 */
#include "VornUI/VornMenuTitleEntry.h"

VornMenuTitleEntry::VornMenuTitleEntry(VornMenu* menu, int id, wxString entryText, int x, int y, int width,
                                       int height, VornControlGroup* group)
    : VornMenuItem(x, y, width, height, menu, id, group)
{
    text = entryText;
}

VornMenuTitleEntry::~VornMenuTitleEntry() = default;

bool VornMenuTitleEntry::OnLeftUp(int, int)
{
    return false;
}

void VornMenuTitleEntry::OnDraw(wxDC* dc)
{
    // The pointer is read directly, so SetColours must have run before.
    DrawFramed(dc, [this](wxDC& memory) { DrawText(memory, 10, *currentFill); });
}
