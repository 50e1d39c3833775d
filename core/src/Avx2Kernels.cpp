// Built with the compile options of its instruction set (core/CMakeLists.txt).
#include "KernelTable.h"
#include "NoiseKernels.h"
#include "OctaveStepKernels.h"

const KernelTable& Avx2Kernels()
{
    static constexpr KernelTable kernels{&BlockOf1<4>,
                                         &BlockOf2<4>,
                                         &BlockOf3<4>,
                                         &BlockOf4<4>,
                                         {&StepOctaves<1, 4>, &StepOctaves<2, 4>, &StepOctaves<3, 4>, &StepOctaves<4, 4>}};
    return kernels;
}
