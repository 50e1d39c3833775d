#ifndef VORNUTIL_TIMER_H
#define VORNUTIL_TIMER_H

#include <chrono>
#include <functional>

// Process-wide interval timer on a monotonic clock, meant for one thread.
// PrepareTimer starts timing; each ElapsedTime returns the seconds since the
// previous PrepareTimer or ElapsedTime call.
void PrepareTimer();
double ElapsedTime();

// The clock the timer reads; steady_clock::now unless one is set. Tests set
// their own so that they need no real waiting; a null clock restores the
// default. Set it before PrepareTimer, as readings of two clocks do not mix.
using TimerClock = std::function<std::chrono::steady_clock::time_point()>;
void SetTimerClock(TimerClock clock);

#endif
