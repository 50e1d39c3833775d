#pragma once

#include "VornUI/ColumnEntry.h"

class VornButtonToggle;
class VornwxBitmapCache;

// A two-state cell: a toggle button of its skin's size centred in the
// cell, reporting its changes to the table's group as toggles do.
class CheckBoxColumnEntry : public ColumnEntry
{
public:
    CheckBoxColumnEntry(MonsterColumn* owner, const VornwxBitmapCache* cache, bool on);
    ~CheckBoxColumnEntry() override;

    void SetRect(int x, int y, int w, int h) override;
    bool HoldsControl(VornControl* control) override;
    VornControl* GetControl() override;

    int GetInitialState() const { return initialState; }

private:
    int initialState;
    // A child window of the row panel, deleted with the cell.
    VornButtonToggle* control = nullptr;
};
