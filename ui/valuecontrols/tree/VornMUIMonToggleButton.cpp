/*
 * An expand toggle that hands its row to the base class twice, as first and last argument.
 */
#include "VornUI/VornMUIMonToggleButton.h"

#include "VornUI/MUITreeMonsterBox.h"

VornMUIMonToggleButton::VornMUIMonToggleButton(MUITreeMonsterBox* row, const VornwxBitmapCache* images, int x, int y)
    : MUITreeExpandToggle(row, images, x, y, row)
{
}
