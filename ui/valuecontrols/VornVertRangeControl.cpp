/*
 * Hands its colours, handle size, margins and background image to VornRangeControlBase with true
 * as the first argument; the behaviour comes from that base.
 */
#include "VornUI/VornVertRangeControl.h"

VornVertRangeControl::VornVertRangeControl(const Color& line, const Color& background, int handleWidth,
                                           int handleHeight, int left, int top, int right, int bottom,
                                           wxBitmap* backgroundImage, bool)
    : VornRangeControlBase(true, line, background, handleWidth, handleHeight, left, top, right, bottom,
                           backgroundImage)
{
}

VornVertRangeControl::~VornVertRangeControl() = default;
