/*
 * Keeps one row of a table marked by recolouring its cells, scrolls it into view and reports each
 * change as text. Cell callbacks and the table's own keyboard ids both lead to Select. Until
 * SetTable has supplied a table, the callbacks and Select do nothing.
 */
#include "TableRowMarker.h"

#include "VornUI/ColumnEntry.h"
#include "VornUI/MonsterScrollBar.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornScrollWindow.h"

#include <algorithm>

TableRowMarker::TableRowMarker(Reporter report, const wxColour& rest, const wxColour& marked)
    : reporter(std::move(report)), restColour(rest), markColour(marked)
{
}

void TableRowMarker::Paint(int row, const wxColour& colour)
{
    for (int c = 0; c < table->GetColumnCount(); ++c)
    {
        if (ColumnEntry* cell = table->GetRowColumnEntry(row, c))
            cell->SetBackground(colour);
    }
}

void TableRowMarker::Select(int row)
{
    if (table == nullptr)
        return;
    const int rows = table->GetRowCount();
    // In an empty table this turns row 0 into -1, which marks nothing.
    if (row >= rows)
        row = rows - 1;
    if (current >= 0)
        Paint(current, restColour);
    current = row;
    if (current >= 0)
        Paint(current, markColour);
    // Scroll so the row is wholly in view.
    MonsterScrollBar* bar = table->GetScrollBar();
    // The slider takes a fraction of this distance. With 20 rows of 20 in a list 100 high, travel
    // is 300; selecting row 9 from offset 0 wants 200 - 100 = 100, a value of one third.
    const int travel = rows * table->GetRowHeight() - table->GetListHeight();
    if (current >= 0 && bar != nullptr && bar->IsVisible() && travel > 0)
    {
        const int top = current * table->GetRowHeight();
        const int offset = table->GetScrollOffset();
        int wanted = offset;
        if (top < offset)
            wanted = top;
        else if (top + table->GetRowHeight() > offset + table->GetListHeight())
            wanted = top + table->GetRowHeight() - table->GetListHeight();
        if (wanted != offset)
            bar->SetSliderVal(static_cast<double>(wanted) / travel, true);
    }
    table->Refresh(false);
    table->GetRowPanel()->Refresh(false);
}

void TableRowMarker::FromCell(VornControl* control, const char* what)
{
    // A row still below 0 after the search means the control is no cell of the table, and the call
    // is dropped.
    int row = -1;
    int column = -1;
    table->FindRowColumn(control, row, column);
    if (row < 0)
        return;
    Select(row);
    reporter("table row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": " + what);
}

void TableRowMarker::ControlSelected(unsigned id, VornControl* control)
{
    if (table == nullptr)
        return;
    if (control != table)
    {
        FromCell(control, "ControlSelected");
        return;
    }
    // The table itself sends -1 for the next row and -2 for the previous one, both stopping at the
    // ends; any other id only reports the height.
    if (id == static_cast<unsigned>(-1))
        Select(std::min(current + 1, table->GetRowCount() - 1));
    else if (id == static_cast<unsigned>(-2))
        Select(std::max(current - 1, 0));
    else
    {
        reporter("table height " + std::to_string(table->GetHeight()));
        return;
    }
    reporter("table: row " + std::to_string(current + 1) + " by the keyboard");
}

void TableRowMarker::ControlUnSelected(unsigned, VornControl* control)
{
    if (table != nullptr && control != table)
        FromCell(control, "ControlUnSelected");
}
