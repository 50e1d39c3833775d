#pragma once

#include "ArtCanvas.h"

#include <array>

// The visibility eye the object list and the planet wizard share: open
// with its iris and a glint while the thing shows, a shut lid with lashes,
// dimmer, while it is hidden.
enum class EyeLook
{
    Rest,
    Hover,
    Pressed,
    Disabled
};

// One of the eight states of an eye toggle: the file-name part, the
// state's name in image scripts, whether the eye is open and its look.
struct EyeState
{
    const char* suffix;
    const char* scriptState;
    bool open;
    EyeLook look;
};

const std::array<EyeState, 8>& EyeStates();

struct EyeColours
{
    ArtColour ground;
    ArtColour ink;
    ArtColour iris;
    // The glow that rises around the eye under the pointer.
    ArtColour glow;
};

// A width x height cell on the colours' ground with the eye centred; scale
// 1 fits a 20 x 15 cell.
ArtCanvas EyeCell(int width, int height, double scale, const EyeColours& colours, bool open, EyeLook look);
