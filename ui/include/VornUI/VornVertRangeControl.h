#pragma once

#include "VornUI/VornRangeControlBase.h"

// The vertical zoom bar: the track runs from top (slider 0) to bottom, the
// handles stand right of the block's ends. Create the window with
// VornControl::Create. The last constructor argument has no effect.
class VornVertRangeControl : public VornRangeControlBase
{
public:
    VornVertRangeControl(const Color& line, const Color& background, int handleWidth, int handleHeight,
                         int left, int top, int right, int bottom, wxBitmap* backgroundImage, bool unused);
    ~VornVertRangeControl() override;
};
