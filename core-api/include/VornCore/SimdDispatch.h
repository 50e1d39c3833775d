#pragma once

#include <vector>

// The instruction sets the hot kernels (gradient noise in blocks, the fractal
// nodes' octave stepping) are built for. Every path gives the same bits; the
// widest the processor has is chosen once, at the first evaluation, unless
// the environment variable VORN_SIMD names another ("baseline", "avx2",
// "avx512"; a path the processor lacks falls back to the widest below it).
enum class SimdPath
{
    Baseline,   // SSE2, two doubles per vector: every x86-64
    Avx2,       // four doubles per vector
    Avx512      // eight doubles per vector (AVX-512 F, BW, VL and VBMI)
};

class SimdDispatch
{
public:
    static constexpr const char* EnvironmentVariable = "VORN_SIMD";

    static SimdPath Active();
    static bool Supported(SimdPath path);
    // Every path this processor can run, narrowest first.
    static std::vector<SimdPath> SupportedPaths();
    // For tests and benchmarks: switches to a supported path (false, and no
    // change, for one the processor lacks). Not while blocks are evaluated.
    static bool Use(SimdPath path);
    // "baseline", "avx2" or "avx512".
    static const char* Name(SimdPath path);
};
