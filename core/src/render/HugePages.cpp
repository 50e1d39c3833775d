/*
 * Advises the kernel about a buffer's 2 MB-aligned interior; without MADV_HUGEPAGE it does
 * nothing.
 */
#include "HugePages.h"

#include <cstdint>

#include <sys/mman.h>

void AdviseHugePages(void* start, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t Huge = std::uintptr_t(1) << 21;
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    // Rounding inwards leaves neighbouring memory out: 1 MB to 5 MB becomes 2 MB to 4 MB.
    const std::uintptr_t first = (begin + Huge - 1) & ~(Huge - 1);
    const std::uintptr_t end = (begin + bytes) & ~(Huge - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}
