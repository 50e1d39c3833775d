#pragma once

#include "VornUtil/Color.h"

// The fixed-function state a shaped object draws in, for one scope: lit in
// its colour and seen from both sides, or as lines in its colour; the
// earlier state comes back when it goes.
class ShapeDrawState
{
public:
    ShapeDrawState(bool wireframe, const Color& colour);
    ~ShapeDrawState();
    ShapeDrawState(const ShapeDrawState&) = delete;
    ShapeDrawState& operator=(const ShapeDrawState&) = delete;
};
