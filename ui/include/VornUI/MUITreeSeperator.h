#pragma once

#include "VornUI/MUITreeValueStore.h"
#include "VornUI/VornMUIControl.h"

// A one-pixel line across a tree, in its own colour or, without one, in
// the row's current line colour.
class MUITreeSeperator : public VornMUIControl, public MUITreeValueStore
{
public:
    explicit MUITreeSeperator(int width);
    MUITreeSeperator(int width, Color colour);

    void OnDraw(wxDC* dc) override;
    int GetAllignmentPt() override { return static_cast<int>(maxWidth * 0.5); }
    int GetMaxWidth() override { return maxWidth; }
    int GetMaxHeight() override { return 1; }

private:
    int maxWidth;
    bool hasColour;
    Color colour;
};
