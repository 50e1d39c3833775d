// Built with the compile options of its instruction set (plugins/CMakeLists.txt).
#include "FractalLaneKernels.h"

const FractalLanes& Avx2FractalLanes()
{
    static constexpr FractalLanes lanes = FractalLanesOf<4>(EveryFractalRule{});
    return lanes;
}
