#pragma once

#include "VornUI/VornControl.h"

// A plain decorative bar: the lower half of the window in its foreground
// colour over its background colour, inset at both ends. No input.
class RangeControl : public VornControl
{
public:
    RangeControl();
    ~RangeControl() override;

    // Stored only; the next paint uses them.
    void SetSpace(int left, int right);
    void OnDraw(wxDC* dc) override;

private:
    int leftSpace = 0;
    int rightSpace = 0;
};
