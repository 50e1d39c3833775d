/*
 * Wraps the steady clock in a callable; its starting point is arbitrary, so only the difference
 * between two readings means anything.
 */
#include "renderroom/RenderClock.h"

#include <chrono>

RenderClock SteadyRenderClock()
{
    return [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    };
}
