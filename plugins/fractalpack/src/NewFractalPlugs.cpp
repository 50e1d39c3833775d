/*
 * Gives five plug classes their names and exposes them through C-linkage functions, where a caller
 * takes the count and asks for a factory by each index below it.
 */
#include "NewFractalPlugs.h"

std::string FMonofractalPlug::Name() { return "Monofractal"; }

std::string FHeterofractalPlug::Name() { return "Heterofractal"; }

std::string FMultifractalPlug::Name() { return "Multifractal"; }

std::string FMountainFracPlug::Name() { return "Mountain Fractal"; }

std::string FNewMultiFracPlug::Name() { return "Simpler Multifractal"; }

extern "C" {

float Version() { return 2.0f; }

// Must match the cases in Plugin: with 5, the valid indices are 0 to 4.
int NumPlugs() { return 5; }

// A new factory on every call; the registry that asked keeps it.
class Plugin* Plugin(int index)
{
    switch (index)
    {
    // A failed allocation gives null instead of throwing through the C interface, so null does not
    // by itself mean a bad index.
    case 0: return new (std::nothrow) FMonofractalPlug;
    case 1: return new (std::nothrow) FHeterofractalPlug;
    case 2: return new (std::nothrow) FMultifractalPlug;
    case 3: return new (std::nothrow) FMountainFracPlug;
    case 4: return new (std::nothrow) FNewMultiFracPlug;
    default: return nullptr;
    }
}
}
