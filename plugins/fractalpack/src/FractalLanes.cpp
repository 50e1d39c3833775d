/*
 * Returns the loops for the active SIMD path; the baseline path also serves as the fallback.
 */
#include "FractalLanes.h"

#include "VornCore/SimdDispatch.h"

const FractalLanes& ActiveFractalLanes()
{
    switch (SimdDispatch::Active())
    {
    case SimdPath::Avx512:
        return Avx512FractalLanes();
    case SimdPath::Avx2:
        return Avx2FractalLanes();
    case SimdPath::Baseline:
        break;
    }
    return BaselineFractalLanes();
}
