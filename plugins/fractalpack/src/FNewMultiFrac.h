#pragma once

#include "FractalNode.h"

// Simpler multifractal: every octave's signal is weighted by the weighted
// signal of the octave before it times "Gain", clamped to 0 to 1; once the
// cascade reaches 0 the finer octaves die out.
class FNewMultiFrac : public FractalNode
{
public:
    static constexpr unsigned ID = 0x18001e;

    FNewMultiFrac();

private:
    static const FractalLayout Layout;
};
