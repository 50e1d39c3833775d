#include "VornUtil/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// Each reading measures from the previous call, not from PrepareTimer.
TEST(Timer, ElapsedTimeMeasuresFromThePreviousCall)
{
    PrepareTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double first = ElapsedTime();
    const double second = ElapsedTime();
    EXPECT_GE(first, 0.05);
    EXPECT_GE(second, 0.0);
    EXPECT_LT(second, first);
}
