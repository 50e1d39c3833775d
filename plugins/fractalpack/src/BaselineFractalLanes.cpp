// Built with the compile options of its instruction set (plugins/CMakeLists.txt).
#include "FractalLaneKernels.h"

const FractalLanes& BaselineFractalLanes()
{
    static constexpr FractalLanes lanes = FractalLanesOf<2>(EveryFractalRule{});
    return lanes;
}
