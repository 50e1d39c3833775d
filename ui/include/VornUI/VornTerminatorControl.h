#pragma once

#include "VornUI/VornMUIControl.h"

#include <memory>

class wxBitmap;

// The marker row at the end of a tree: a short stem ending in a ring under
// the alignment column.
class VornTerminatorControl : public VornMUIControl
{
public:
    VornTerminatorControl();
    ~VornTerminatorControl() override;

    int GetAllignmentPt() override { return 20; }
    int GetMaxWidth() override { return 40; }
    int GetMaxHeight() override { return 40; }
    void OnDraw(wxDC* dc) override;

private:
    std::unique_ptr<wxBitmap> image;
};
