// Built with the compile options of its instruction set (plugins/CMakeLists.txt).
#include "FractalLaneKernels.h"

const FractalLanes& Avx512FractalLanes()
{
    static constexpr FractalLanes lanes = FractalLanesOf<8>(EveryFractalRule{});
    return lanes;
}
