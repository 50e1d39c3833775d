/*
 * Sets up the range bar in its horizontal form by passing false for the base's vertical flag; the
 * base does everything else.
 */
#include "VornUI/VornRangeControl.h"

VornRangeControl::VornRangeControl(const Color& line, const Color& background, int handleWidth, int handleHeight,
                                   int left, int top, int right, int bottom, const wxBitmap* backgroundImage)
    : VornRangeControlBase(false, line, background, handleWidth, handleHeight, left, top, right, bottom,
                           backgroundImage)
{
}

VornRangeControl::~VornRangeControl() = default;
