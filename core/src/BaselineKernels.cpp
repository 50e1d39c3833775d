// Built with the compile options of its instruction set (core/CMakeLists.txt).
#include "KernelTable.h"
#include "NoiseKernels.h"
#include "OctaveStepKernels.h"

const KernelTable& BaselineKernels()
{
    static constexpr KernelTable kernels{&BlockOf1<2>,
                                         &BlockOf2<2>,
                                         &BlockOf3<2>,
                                         &BlockOf4<2>,
                                         {&StepOctaves<1, 2>, &StepOctaves<2, 2>, &StepOctaves<3, 2>, &StepOctaves<4, 2>}};
    return kernels;
}
