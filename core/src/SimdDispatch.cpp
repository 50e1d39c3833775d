/*
 * Picks the instruction set path whose kernels the process uses. The first query settles on the
 * widest supported path, or a narrower one named in the environment, and keeps it in a single
 * atomic. Use can replace it later, and ActiveKernels maps the current choice to its table on each
 * call.
 */
#include "VornCore/SimdDispatch.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "KernelTable.h"

namespace
{
// Must run from narrow to wide: Widest keeps the last supported entry.
constexpr SimdPath AllPaths[] = {SimdPath::Baseline, SimdPath::Avx2, SimdPath::Avx512};

SimdPath Widest()
{
    SimdPath widest = SimdPath::Baseline;
    for (const SimdPath p : AllPaths)
        if (SimdDispatch::Supported(p))
            widest = p;
    return widest;
}

// The widest supported path not wider than the one the environment names.
SimdPath Chosen()
{
    SimdPath chosen = Widest();
    const char* named = std::getenv(SimdDispatch::EnvironmentVariable);
    if (!named)
        return chosen;
    // The environment can only lower the choice. On an AVX-512 machine "avx2" selects AVX2, while
    // "avx512" on an AVX2 machine, or an unknown name, changes nothing.
    for (const SimdPath p : AllPaths)
        if (std::strcmp(named, SimdDispatch::Name(p)) == 0 && p < chosen)
            chosen = p;
    // The named path may itself be unsupported, so step down; Baseline is always supported and
    // ends the loop. This needs consecutive enum values.
    while (!SimdDispatch::Supported(chosen))
        chosen = static_cast<SimdPath>(static_cast<int>(chosen) - 1);
    return chosen;
}

std::atomic<SimdPath>& Current()
{
    // Initialised once, on first use, even with several threads calling; later changes to the
    // environment have no effect.
    static std::atomic<SimdPath> current{Chosen()};
    return current;
}
} // namespace

SimdPath SimdDispatch::Active() { return Current().load(std::memory_order_relaxed); }

bool SimdDispatch::Supported(SimdPath path)
{
    __builtin_cpu_init();
    switch (path)
    {
    case SimdPath::Baseline:
        return true;
    case SimdPath::Avx2:
        return __builtin_cpu_supports("avx2");
    case SimdPath::Avx512:
        // The byte permutes of the hash lookups need BW, VL and VBMI too.
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
    }
    return false;
}

std::vector<SimdPath> SimdDispatch::SupportedPaths()
{
    std::vector<SimdPath> paths;
    for (const SimdPath p : AllPaths)
        if (Supported(p))
            paths.push_back(p);
    return paths;
}

bool SimdDispatch::Use(SimdPath path)
{
    if (!Supported(path))
        return false;
    // Relaxed order is enough because the path is the only data passed between threads here.
    Current().store(path, std::memory_order_relaxed);
    return true;
}

const char* SimdDispatch::Name(SimdPath path)
{
    switch (path)
    {
    case SimdPath::Baseline:
        return "baseline";
    case SimdPath::Avx2:
        return "avx2";
    case SimdPath::Avx512:
        return "avx512";
    }
    return "";
}

const KernelTable& ActiveKernels()
{
    switch (SimdDispatch::Active())
    {
    case SimdPath::Avx512:
        return Avx512Kernels();
    case SimdPath::Avx2:
        return Avx2Kernels();
    case SimdPath::Baseline:
        break;
    }
    return BaselineKernels();
}
