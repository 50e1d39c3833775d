#pragma once

#include "VornUI/VornWindow.h"

class VornMonsterBox;

// The panel of a table that holds the cell controls and paints the cells'
// background strips behind them, moved by the drawing offset.
class VornScrollWindow : public VornWindow
{
public:
    VornScrollWindow(int x, int y, int w, int h, wxWindow* parent, int id, VornMonsterBox* owner);
    ~VornScrollWindow() override;

    float GetDrawingOffset() const { return drawingOffset; }
    void SetDrawingOffset(float offset) { drawingOffset = offset; }
    VornMonsterBox* GetTable() const { return table; }
    // The table clears it as it goes.
    void SetTable(VornMonsterBox* owner) { table = owner; }

private:
    void OnPanelPaint(wxPaintEvent& event);
    void OnPanelErase(wxEraseEvent& event);

    float drawingOffset = 0.0f;
    VornMonsterBox* table;

    wxDECLARE_EVENT_TABLE();
};
