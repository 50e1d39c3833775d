#pragma once

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "VornCore/SimdDispatch.h"

// Kernel paths as benchmark arguments: 0 baseline, 1 AVX2, 2 AVX-512.
inline const std::vector<std::int64_t> EveryPath = {0, 1, 2};

// Switches to the path in argument `index`; a path the processor lacks is
// skipped. The label names the path in the report.
inline bool UsePathOf(benchmark::State& state, int index)
{
    const auto path = static_cast<SimdPath>(state.range(index));
    if (!SimdDispatch::Use(path))
    {
        state.SkipWithError("path not on this processor");
        return false;
    }
    state.SetLabel(SimdDispatch::Name(path));
    return true;
}
