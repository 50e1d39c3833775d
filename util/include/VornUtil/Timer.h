#ifndef VORNUTIL_TIMER_H
#define VORNUTIL_TIMER_H

// Process-wide interval timer on a monotonic clock, meant for one thread.
// PrepareTimer starts timing; each ElapsedTime returns the seconds since the
// previous PrepareTimer or ElapsedTime call.
void PrepareTimer();
double ElapsedTime();

#endif
