#pragma once

#include "VornUI/VornMUIControl.h"

#include <memory>

#include <wx/bitmap.h>

// An empty row of the curve panel's tree: only the tree's line runs down it.
class MUITreeVerSpaceControl : public VornMUIControl
{
public:
    explicit MUITreeVerSpaceControl(int height) : height(height) {}

    int GetAllignmentPt() override { return 2; }
    int GetMaxWidth() override { return 4; }
    int GetMaxHeight() override { return height; }
    void OnDraw(wxDC* dc) override;

private:
    int height;
    std::unique_ptr<wxBitmap> background;
};
