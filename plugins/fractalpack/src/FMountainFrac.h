#pragma once

#include "FractalNode.h"

// Mountain fractal: every octave is weighted by 0.5 plus half the signal of
// the octave before it, times "Gain", clamped to 0 to 1, so peaks carry their
// detail and valleys shut it off.
class FMountainFrac : public FractalNode
{
public:
    static constexpr unsigned ID = 0x18001f;

    FMountainFrac();

private:
    static const FractalLayout Layout;
};
