#pragma once

#include "VornUI/ColumnEntry.h"

class VornButtonToggle;
class VornwxBitmapCache;

// A two-state cell: while in view, a toggle button of its skin's size
// centred in the cell, reporting its changes to the table's group as
// toggles do.
class CheckBoxColumnEntry : public ColumnEntry
{
public:
    CheckBoxColumnEntry(MonsterColumn* owner, const VornwxBitmapCache* cache, bool on);
    ~CheckBoxColumnEntry() override;

    int GetInitialState() const { return initialState; }
    // The toggle's state as the user left it.
    bool GetOn() const;
    void SetOn(bool on);
    const VornwxBitmapCache* GetImages() const { return images; }
    // Not owned; the skin the toggle shows.
    void SetImages(const VornwxBitmapCache* cache);

protected:
    VornControl* MakeControl() override;
    void PlaceControl(int top) override;
    void KeepState() override;

private:
    VornButtonToggle* Toggle() const;

    int initialState;
    bool on;
    const VornwxBitmapCache* images;
};
