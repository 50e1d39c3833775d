#include "VornUtil/Timer.h"

#include <chrono>
#include <cstdint>

namespace
{
using Clock = std::chrono::steady_clock;

std::int64_t previousTicks = 0;

std::int64_t Now() { return Clock::now().time_since_epoch().count(); }
} // namespace

void PrepareTimer() { previousTicks = Now(); }

double ElapsedTime()
{
    const std::int64_t now = Now();
    const std::int64_t difference = now - previousTicks;
    previousTicks = now;
    return static_cast<double>(difference) * Clock::period::num / Clock::period::den;
}
