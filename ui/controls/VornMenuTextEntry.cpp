/*
 * Draws a plain selectable row, highlighted under the pointer, and reports a release inside it to
 * its group.
 */
#include "VornUI/VornMenuTextEntry.h"

#include "VornUI/VornControlGroup.h"

VornMenuTextEntry::VornMenuTextEntry(VornMenu* menu, int id, wxString entryText, int x, int y, int width,
                                     int height, VornControlGroup* group)
    : VornMenuItem(x, y, width, height, menu, id, group)
{
    text = entryText;
}

VornMenuTextEntry::~VornMenuTextEntry() = default;

void VornMenuTextEntry::Reset()
{
    ClearHighlight();
}

bool VornMenuTextEntry::OnLeftUp(int x, int y)
{
    if (!Hit(x, y))
        return false;
    // The handler may delete this entry, so nothing after the call may touch a member; only the
    // constant result is returned.
    if (GetGroup() != nullptr)
        GetGroup()->ControlSelected(static_cast<unsigned>(GetId()), this);
    return true;
}

void VornMenuTextEntry::OnMouseMove(int x, int y)
{
    TrackPointer(x, y);
}

void VornMenuTextEntry::OnDraw(wxDC* dc)
{
    DrawFramed(dc, [this](wxDC& memory) { DrawText(memory, 15, highlighted ? highlightColour : backgroundColour); });
}
