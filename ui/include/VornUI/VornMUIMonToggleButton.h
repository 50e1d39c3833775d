#pragma once

#include "VornUI/MUITreeExpandToggle.h"

class MUITreeMonsterBox;

// The toggle of a table row, which always has its table to open.
class VornMUIMonToggleButton : public MUITreeExpandToggle
{
public:
    VornMUIMonToggleButton(MUITreeMonsterBox* row, const VornwxBitmapCache* images, int x, int y);
};
