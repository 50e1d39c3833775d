#pragma once

#include "VornUI/VornRangeControlBase.h"

// The horizontal zoom bar: the track runs from left to right, the handles
// stand above the block's ends. Create the window with VornControl::Create.
class VornRangeControl : public VornRangeControlBase
{
public:
    // A null background image makes the bar draw a plain one.
    VornRangeControl(const Color& line, const Color& background, int handleWidth, int handleHeight, int left,
                     int top, int right, int bottom, const wxBitmap* backgroundImage);
    ~VornRangeControl() override;
};
