#include "VornUtil/UsableProcessors.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace
{
// VORN_THREADS caps the count, as a test runner starting many processes
// side by side sets it: each process spreading its work over every core
// only makes them wait for each other.
int Cap(int usable)
{
    const char* named = std::getenv(UsableProcessorsVariable);
    if (named == nullptr)
        return usable;
    char* end = nullptr;
    const long cap = std::strtol(named, &end, 10);
    if (end == named || *end != '\0' || cap < 1)
        return usable;
    return static_cast<int>(std::min<long>(usable, cap));
}
} // namespace

int UsableProcessors()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        return Cap(std::max(1, CPU_COUNT(&allowed)));
    return Cap(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}
