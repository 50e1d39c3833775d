#pragma once

#include "FractalNode.h"

// Monofractal: a plain spectral sum of independent octaves, with no offset,
// gain or cascade between them.
class FMonofractal : public FractalNode
{
public:
    static constexpr unsigned ID = 0x180001;

    FMonofractal();

private:
    static const FractalLayout Layout;
};
