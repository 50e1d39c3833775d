/*
 * An expand toggle for a pop control's row, which the base class receives as both first and last
 * argument.
 */
#include "VornUI/VornTreePopToggleButton.h"

#include "VornUI/MUITreePopControl.h"

VornTreePopToggleButton::VornTreePopToggleButton(MUITreePopControl* row, const VornwxBitmapCache* images, int x,
                                                 int y)
    : MUITreeExpandToggle(row, images, x, y, row)
{
}
