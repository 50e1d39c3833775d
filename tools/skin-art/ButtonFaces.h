#pragma once

#include <array>

#include "ArtCanvas.h"

// The bevelled face every skinned button of the program is drawn on, in
// the eight states of an image button.
struct FaceLook
{
    ArtColour top;
    ArtColour bottom;
    bool sunken = false;
    double lit = 0.22;   // strength of the bevel's light edge
    double glow = 0.0;   // strength of the lit strip along the bottom (on states)
};

struct NamedFace
{
    // The file-name part of the state: off, over, down, on, on_over,
    // on_down, disabled, disabled_on.
    const char* state;
    // The state's name in image scripts.
    const char* scriptState;
    FaceLook look;
};

const std::array<NamedFace, 8>& ButtonFaceLooks();

// Dark rim, a gradient body, a light bevel along the top and left (along
// the bottom and right when sunken) and a shadow opposite; the on looks
// add a lit strip along the bottom. radius rounds the corners.
void CaptionFace(ArtCanvas& art, const FaceLook& look, double radius = 5);

