#include <sched.h>
#include <stdlib.h>

#include <thread>

#include <gtest/gtest.h>

#include "VornUtil/UsableProcessors.h"

// A thread held to one processor (as taskset holds a program) is told one,
// whatever the machine has.
TEST(UsableProcessors, FollowsTheAffinityMask)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    EXPECT_EQ(UsableProcessors(), CPU_COUNT(&allowed));

    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    int held = 0;
    std::thread([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof(one), &one) == 0)
            held = UsableProcessors();
    }).join();
    EXPECT_EQ(held, 1);
}

// VORN_THREADS lowers the count, never raises it; what is not a positive
// whole number is ignored.
TEST(UsableProcessors, EnvironmentCapsTheCount)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    const int usable = CPU_COUNT(&allowed);
    const struct
    {
        const char* value;
        int expected;
    } cases[] = {{"1", 1}, {"100000", usable}, {"0", usable}, {"-2", usable}, {"2x", usable}, {"", usable}};
    for (const auto& c : cases)
    {
        setenv(UsableProcessorsVariable, c.value, 1);
        EXPECT_EQ(UsableProcessors(), c.expected) << "VORN_THREADS=\"" << c.value << "\"";
    }
    unsetenv(UsableProcessorsVariable);
    EXPECT_EQ(UsableProcessors(), usable);
}
