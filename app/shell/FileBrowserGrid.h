#pragma once

// The cell geometry of the library file browser: cells 100 pixels wide, 85
// high with icons (view mode 0) or 20 with names only (view mode 1), filled
// into rows from the left, at least one column however narrow the window.
// The browser draws and hit-tests through these, so both always agree.
class FileBrowserGrid
{
public:
    static constexpr int CellWidth = 100;
    static constexpr int IconCellHeight = 85;
    static constexpr int NameCellHeight = 20;

    FileBrowserGrid(int width, int viewMode) : width(width), viewMode(viewMode) {}

    int CellHeight() const { return viewMode == 1 ? NameCellHeight : IconCellHeight; }
    int Columns() const;
    // The top-left corner of cell index, in content coordinates.
    int CellX(int index) const;
    int CellY(int index) const;
    // Rows of the entries times the cell height; one empty row at least.
    int ContentHeight(int entries) const;
    // The entry strictly inside whose cell the content point lies (border
    // pixels belong to no cell); -1 when none.
    int HitTest(int x, int y, int entries) const;

    // The content rows scrolled out above the window: none while the bar is
    // hidden, else the slider's share of what does not fit, rounded.
    static int ScrollOffset(bool barShown, double sliderValue, int contentHeight, int windowHeight);

private:
    int width;
    int viewMode;
};
