#pragma once

#include <wx/colour.h>

class VornControl;
class wxDC;
struct MonsterColumn;

// One cell of a table: a small control child of the table's row panel and
// the strip painted behind it. Its owner marks rows by changing the public
// colours and refreshing the table. Deleting a cell deletes its control.
class ColumnEntry
{
public:
    explicit ColumnEntry(MonsterColumn* owner);
    virtual ~ColumnEntry();
    ColumnEntry(const ColumnEntry&) = delete;
    ColumnEntry& operator=(const ColumnEntry&) = delete;

    // Places the cell, in row-panel coordinates of the unscrolled rows.
    virtual void SetRect(int x, int y, int w, int h) = 0;
    virtual bool HoldsControl(VornControl* control) = 0;
    virtual VornControl* GetControl() = 0;
    // The background strip with the rule along its bottom, moved by the
    // offset (the negative of the table's scroll).
    virtual void DrawBackground(wxDC* dc, float offset);

    MonsterColumn* GetColumn() const { return column; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetWidth() const { return width; }
    // -1 until the cell is first placed.
    int GetHeight() const { return height; }

    wxColour lineColour;
    wxColour backgroundColour;

protected:
    void StoreRect(int left, int top, int w, int h);

    MonsterColumn* column;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = -1;
};
