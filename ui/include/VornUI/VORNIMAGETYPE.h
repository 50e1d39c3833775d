#pragma once

// The image state of a skinned control; indexes the ten slots of a
// per-state image cache. The comment beside each value is the word an
// image script's "assign" uses for it.
enum VORNIMAGETYPE
{
    VORNIMAGE_NONE = 0,
    VORNIMAGE_UNUSED = 1,
    VORNIMAGE_OFF = 2,              // off
    VORNIMAGE_ON = 3,               // on
    VORNIMAGE_ON_MOUSE_OVER = 4,    // on_mouse_over
    VORNIMAGE_OFF_MOUSE_OVER = 5,   // off_mouse_over
    VORNIMAGE_DISABLED_ON = 6,      // disabled_on
    VORNIMAGE_DISABLED_OFF = 7,     // disabled_off
    VORNIMAGE_ON_DOWN = 8,          // on_down
    VORNIMAGE_OFF_DOWN = 9          // off_down
};

// Number of slots of every per-state cache.
constexpr int VORNIMAGE_STATE_COUNT = 10;

inline bool IsValidImageState(int state)
{
    return state >= 0 && state < VORNIMAGE_STATE_COUNT;
}
