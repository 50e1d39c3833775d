// Built with the compile options of its instruction set (core/CMakeLists.txt).
#include "KernelTable.h"
#include "NoiseKernels.h"
#include "OctaveStepKernels.h"

const KernelTable& Avx512Kernels()
{
    // 4-D stays at two lanes: its sixteen corners of four components, built
    // lane by lane, cost more than the wider arithmetic saves.
    static constexpr KernelTable kernels{&BlockOf1<8>,
                                         &BlockOf2<8>,
                                         &BlockOf3<8>,
                                         &BlockOf4<2>,
                                         {&StepOctaves<1, 8>, &StepOctaves<2, 8>, &StepOctaves<3, 8>, &StepOctaves<4, 8>}};
    return kernels;
}
