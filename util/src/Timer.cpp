/*
 * Measures seconds between successive calls of ElapsedTime, each of which becomes the next
 * starting point; PrepareTimer sets the first one.
 */
#include "VornUtil/Timer.h"

#include <utility>

namespace
{
using Clock = std::chrono::steady_clock;

TimerClock& InstalledClock()
{
    // Empty until SetTimerClock installs a clock; Now uses the steady clock meanwhile.
    static TimerClock clock;
    return clock;
}

Clock::time_point Now()
{
    const TimerClock& clock = InstalledClock();
    return clock ? clock() : Clock::now();
}

Clock::time_point previousReading;
} // namespace

void SetTimerClock(TimerClock clock) { InstalledClock() = std::move(clock); }

void PrepareTimer() { previousReading = Now(); }

double ElapsedTime()
{
    const Clock::time_point now = Now();
    const std::chrono::duration<double> difference = now - previousReading;
    previousReading = now;
    return difference.count();
}
