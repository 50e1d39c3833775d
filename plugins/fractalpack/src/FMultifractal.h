#pragma once

#include "FractalNode.h"

// Multifractal: every octave is weighted by the contribution of the octave
// before it times "Gain" plus "Fine Detail", clamped to -1 to 1, so high
// ground gets full detail and low ground little or a subtracted one.
class FMultifractal : public FractalNode
{
public:
    static constexpr unsigned ID = 0x180009;

    FMultifractal();

private:
    static const FractalLayout Layout;
};
