#include "VornUtil/Timer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using namespace std::chrono_literals;

// A clock the test moves by hand, installed for one test.
class TimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetTimerClock([this] { return now; });
    }
    void TearDown() override { SetTimerClock(nullptr); }

    std::chrono::steady_clock::time_point now{std::chrono::hours(1000)};
};
} // namespace

// Each reading measures from the previous call, not from PrepareTimer.
TEST_F(TimerTest, ElapsedTimeMeasuresFromThePreviousCall)
{
    PrepareTimer();
    now += 50ms;
    EXPECT_DOUBLE_EQ(ElapsedTime(), 0.05);
    EXPECT_EQ(ElapsedTime(), 0.0) << "no time passed since the last reading";
    now += 1500ms;
    EXPECT_DOUBLE_EQ(ElapsedTime(), 1.5);
    now += 3ns;
    EXPECT_DOUBLE_EQ(ElapsedTime(), 3e-9);
}

TEST_F(TimerTest, PrepareTimerRestartsTheMeasurement)
{
    PrepareTimer();
    now += 10s;
    PrepareTimer();
    now += 250ms;
    EXPECT_DOUBLE_EQ(ElapsedTime(), 0.25);
}
