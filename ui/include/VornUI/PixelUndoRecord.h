#pragma once

#include "VornUtil/ColorA.h"

// A pixel's colour before a write, kept for undo.
struct PixelUndoRecord
{
    int x;
    int y;
    ColorA colour;
};
