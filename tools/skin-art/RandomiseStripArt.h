#pragma once

#include "ArtCanvas.h"

#include <string>

// One editor's randomise strip: the image scripts and picture prefixes of
// its six buttons, the comments the scripts carry, and the ground the
// buttons stand on, so their corners blend into it.
struct RandomiseStripSet
{
    struct Button
    {
        const char* script;
        const char* prefix;
        const char* comment;
    };

    Button alter;   // two dice, 28 x 20
    Button makeNew; // six dice, 28 x 20
    Button redo;    // an arrow to the right, 16 x 8
    Button undo;    // an arrow to the left, 16 x 8
    Button commit;  // a green tick, 20 x 14
    Button discard; // a red cross, 20 x 14
    ArtColour ground;
};

// Writes the strip's six push sets into folder; false after reporting a
// failure.
bool WriteRandomiseStrip(const std::string& folder, const RandomiseStripSet& set);
