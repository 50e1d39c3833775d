/*
 * Lays cells out row by row, so an index and a position convert into each other through the column
 * count. At width 350 there are 3 columns, and index 4 lies at x 100 in the second row.
 */
#include "shell/FileBrowserGrid.h"

#include <algorithm>

int FileBrowserGrid::Columns() const { return std::max(1, width / CellWidth); }

int FileBrowserGrid::CellX(int index) const { return index % Columns() * CellWidth; }

int FileBrowserGrid::CellY(int index) const { return index / Columns() * CellHeight(); }

int FileBrowserGrid::ContentHeight(int entries) const
{
    const int columns = Columns();
    // Rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (std::max(0, entries) + columns - 1) / columns;
    return std::max(rows, 1) * CellHeight();
}

int FileBrowserGrid::HitTest(int x, int y, int entries) const
{
    if (x <= 0 || y <= 0)
        return -1;
    const int column = x / CellWidth;
    const int row = y / CellHeight();
    if (column >= Columns() || x % CellWidth == 0 || y % CellHeight() == 0)
        return -1;
    const int index = row * Columns() + column;
    return index < entries ? index : -1;
}

int FileBrowserGrid::ScrollOffset(bool barShown, double sliderValue, int contentHeight, int windowHeight)
{
    if (!barShown)
        return 0;
    // A slider at 0.5, content 340 and window 200 give 70.
    return static_cast<int>(sliderValue * (contentHeight - windowHeight) + 0.5);
}
