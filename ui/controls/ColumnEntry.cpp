/*
 * Base for table cells that draw their own background and own a control created on demand.
 * ShowControl makes the control through the derived class, and DropControl lets that class save
 * its state before deleting it. Rectangles are kept in table coordinates; the scroll offset is
 * subtracted when the control is placed, so y 100 scrolled by 30 lands at 70.
 */
#include "VornUI/ColumnEntry.h"

#include "VornUI/MonsterColumn.h"
#include "VornUI/VornControl.h"
#include "VornUI/VornMonsterBox.h"

#include <wx/dc.h>

ColumnEntry::ColumnEntry(MonsterColumn* owner)
    : lineColour(owner->table->GetLineColour()), backgroundColour(owner->table->GetTableBackground()), column(owner)
{
}

ColumnEntry::~ColumnEntry()
{
    delete control;
}

void ColumnEntry::SetRect(int left, int top, int w, int h, int scrollOffset)
{
    x = left;
    y = top;
    width = w;
    height = h;
    if (control != nullptr)
        PlaceControl(y - scrollOffset);
}

void ColumnEntry::ShowControl(int scrollOffset)
{
    if (control == nullptr)
    {
        control = MakeControl();
        // enabled may have been set while no control existed, so a new one is brought into line.
        control->SetEnabled(enabled);
    }
    // A negative height skips placing; SetRect places the control once it supplies a rectangle.
    if (height >= 0)
        PlaceControl(y - scrollOffset);
}

void ColumnEntry::DropControl()
{
    if (control == nullptr)
        return;
    // Must come before the delete, as the derived class reads the state from the live control.
    KeepState();
    // Keys the focused cell had go on reaching the table.
    if (wxWindow::FindFocus() == control)
        column->table->SetFocus();
    delete control;
    control = nullptr;
}

void ColumnEntry::DrawBackground(wxDC* dc, float offset)
{
    const int top = static_cast<int>(y + offset);
    dc->SetBrush(wxBrush(backgroundColour, wxBRUSHSTYLE_SOLID));
    dc->SetPen(wxPen(backgroundColour, 1));
    dc->DrawRectangle(x, top, width, height);
    dc->SetPen(wxPen(lineColour, 1));
    // The separator takes the cell's last row: top 20 with height 10 puts it at 29.
    dc->DrawLine(x, top + height - 1, x + width, top + height - 1);
}

void ColumnEntry::SetBackground(const wxColour& colour)
{
    backgroundColour = colour;
    if (control == nullptr)
        return;
    ShowBackground();
    control->Refresh(false);
}

void ColumnEntry::SetEnabled(bool on)
{
    enabled = on;
    if (control != nullptr)
        control->SetEnabled(on);
}
