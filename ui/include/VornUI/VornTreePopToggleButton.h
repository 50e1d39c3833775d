#pragma once

#include "VornUI/MUITreeExpandToggle.h"

class MUITreePopControl;

// The toggle of a pop-out row; the row refuses to open without a window, so
// a click then springs it back.
class VornTreePopToggleButton : public MUITreeExpandToggle
{
public:
    VornTreePopToggleButton(MUITreePopControl* row, const VornwxBitmapCache* images, int x, int y);
};
