#pragma once

// A mouse-wheel target: a window hands each wheel notch to the one
// VornScrollBase registered with it, one step per call.
class VornScrollBase
{
public:
    virtual ~VornScrollBase();
    virtual void ScrollUp(int steps) = 0;
    virtual void ScrollDown(int steps) = 0;
};
