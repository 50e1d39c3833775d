#pragma once

#include "VornUI/VORNIMAGETYPE.h"

// The image state a skinned button shows: disabled_on or disabled_off while
// disabled, else on or off raised to the mouse-over state while the pointer
// is over it and to the down state while a mouse button is held.
VORNIMAGETYPE ChooseButtonImageState(bool enabled, bool on, bool mouseOver, bool mouseDown);

// The state whose image stands in when a skin has none for this one:
// on_down -> on_mouse_over -> on, off_down -> off_mouse_over -> off,
// disabled_on -> on, disabled_off -> off. VORNIMAGE_NONE ends the chain.
VORNIMAGETYPE FallbackImageState(VORNIMAGETYPE state);
