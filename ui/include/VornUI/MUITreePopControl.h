#pragma once

#include "VornUI/MUITreeExpandingRow.h"

#include <string>

// The pop-out row: shows any window its owner attaches as a child of the
// row at (GetXOffset, GetYOffset); it does not open without one.
class MUITreePopControl : public MUITreeExpandingRow
{
public:
    MUITreePopControl(AssetManager* assets, std::string label);

    VornWindow* GetDisplayWindow() { return this; }
    // Shows, hides and lays out nothing.
    void SetVornWindowPtr(VornWindow* window) { attached = window; }

protected:
    MUITreeExpandToggle* MakeToggle(const VornwxBitmapCache* images, int x, int y) override;
    VornWindow* Attached() const override { return attached; }

private:
    VornWindow* attached = nullptr;
};
