// Built with the compile options of its instruction set (core/CMakeLists.txt).
#include "KernelTable.h"
#include "NoiseKernels.h"
#include "OctaveStepKernels.h"

const KernelTable& Avx512Kernels()
{
    // Only 3-D finds its hashes with byte permutes in eight lanes. The 1-, 2-
    // and 4-D blocks look their hashes up lane by lane, a cost per point that
    // no width lowers, and processors that split 512-bit arithmetic into two
    // 256-bit halves save nothing on the rest: those dimensions run the AVX2
    // path's four-lane blocks, built here.
    static constexpr KernelTable kernels{&BlockOf1<4>,
                                         &BlockOf2<4>,
                                         &BlockOf3<8>,
                                         &BlockOf4<4>,
                                         {&StepOctaves<1, 8>, &StepOctaves<2, 8>, &StepOctaves<3, 8>, &StepOctaves<4, 8>}};
    return kernels;
}
