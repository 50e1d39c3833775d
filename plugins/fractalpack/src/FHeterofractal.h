#pragma once

#include "FractalNode.h"

// Heterofractal: every octave scales the running value by one plus its
// weighted signal, so rough ground grows rougher and level ground stays smooth.
class FHeterofractal : public FractalNode
{
public:
    static constexpr unsigned ID = 0x180005;

    FHeterofractal();

private:
    static const FractalLayout Layout;
};
