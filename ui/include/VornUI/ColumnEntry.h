#pragma once

#include <wx/colour.h>

class VornControl;
class wxDC;
struct MonsterColumn;

// One cell of a table: what it shows, the strip painted behind it, and a
// small control, child of the table's row panel, that exists only while the
// cell's row is in view. The cell keeps everything its control shows, so a
// table of very many rows holds windows for the few it shows. Its owner
// marks rows through the cell's setters (or the public colours followed by a
// refresh of the table). Deleting a cell deletes its control.
class ColumnEntry
{
public:
    explicit ColumnEntry(MonsterColumn* owner);
    virtual ~ColumnEntry();
    ColumnEntry(const ColumnEntry&) = delete;
    ColumnEntry& operator=(const ColumnEntry&) = delete;

    // Places the cell, in row-panel coordinates of the unscrolled rows; its
    // control, while it has one, sits scrollOffset higher.
    void SetRect(int x, int y, int w, int h, int scrollOffset);
    // The control made (as the cell shows) when missing, and placed.
    void ShowControl(int scrollOffset);
    // The control goes; the cell keeps what the user changed through it.
    void DropControl();
    bool HoldsControl(const VornControl* candidate) const { return candidate != nullptr && candidate == control; }
    // Null while the cell's row is out of view.
    VornControl* GetControl() const { return control; }
    // The background strip with the rule along its bottom, moved by the
    // offset (the negative of the table's scroll).
    virtual void DrawBackground(wxDC* dc, float offset);

    // The strip's colour, and the control's background where it paints one.
    void SetBackground(const wxColour& colour);
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }

    MonsterColumn* GetColumn() const { return column; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetWidth() const { return width; }
    // -1 until the cell is first placed.
    int GetHeight() const { return height; }

    wxColour lineColour;
    wxColour backgroundColour;

protected:
    // A new control, child of the table's row panel, showing the cell.
    virtual VornControl* MakeControl() = 0;
    // The control placed in the cell's rectangle, top at y.
    virtual void PlaceControl(int y) = 0;
    // Before the control goes: what the user may have changed through it.
    virtual void KeepState() {}
    virtual void ShowBackground() {}

    MonsterColumn* column;
    // A child window of the row panel while the row is in view.
    VornControl* control = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = -1;
    bool enabled = true;
};
