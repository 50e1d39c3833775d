/*
 * Maps a button's condition to the picture to show, with disabled winning over pressed and pressed
 * over hovered. If that picture is missing, FallbackImageState names a plainer one; repeated calls
 * go from ON_DOWN to ON_MOUSE_OVER to ON to NONE, so the search ends.
 */
#include "VornUI/ButtonImageState.h"

VORNIMAGETYPE ChooseButtonImageState(bool enabled, bool on, bool mouseOver, bool mouseDown)
{
    if (!enabled)
        return on ? VORNIMAGE_DISABLED_ON : VORNIMAGE_DISABLED_OFF;
    if (mouseDown)
        return on ? VORNIMAGE_ON_DOWN : VORNIMAGE_OFF_DOWN;
    if (mouseOver)
        return on ? VORNIMAGE_ON_MOUSE_OVER : VORNIMAGE_OFF_MOUSE_OVER;
    return on ? VORNIMAGE_ON : VORNIMAGE_OFF;
}

VORNIMAGETYPE FallbackImageState(VORNIMAGETYPE state)
{
    switch (state)
    {
    case VORNIMAGE_ON_DOWN:
        return VORNIMAGE_ON_MOUSE_OVER;
    case VORNIMAGE_OFF_DOWN:
        return VORNIMAGE_OFF_MOUSE_OVER;
    case VORNIMAGE_ON_MOUSE_OVER:
    case VORNIMAGE_DISABLED_ON:
        return VORNIMAGE_ON;
    case VORNIMAGE_OFF_MOUSE_OVER:
    case VORNIMAGE_DISABLED_OFF:
        return VORNIMAGE_OFF;
    default:
        return VORNIMAGE_NONE;
    }
}
