/*
 * Checks the core's life cycle, the call logs it keeps and the random source beside it. The first
 * two tests create the global core and release it again, since one left behind would break the
 * opening null check for a test run later in the same process. The next three build a Core on the
 * stack and read back what its setters recorded, and the last runs the random source next to the C
 * library's drand48.
 */
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "VornCore/BitmapManager.h"
#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"

TEST(Core, InitializeMakesOneGlobalCoreAndUninitializeClearsIt)
{
    EXPECT_EQ(GlobalCore(), nullptr);
    Core* core = VornInitialize(std::string());
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(globalCore, core);
    EXPECT_EQ(GlobalCore(), core);
    EXPECT_EQ(VornInitialize(std::string()), core) << "the one core is kept";
    EXPECT_EQ(core->BaseFunContext(), core->BaseFunContext());
    EXPECT_EQ(core->FixedFootprint(), Core::DefaultFixedFootprint);
    core->SetFixedFootprint(0.5);
    EXPECT_EQ(core->FixedFootprint(), 0.5);
    Core* alias = core;
    VornUninitialize(alias);
    EXPECT_EQ(alias, nullptr);
    EXPECT_EQ(globalCore, nullptr);
}

TEST(Core, UninitializingTheGlobalPointerItselfDeletesTheCore)
{
    VornInitialize(std::string());
    ASSERT_NE(globalBitmapManager, nullptr);
    // Argument and global are the same variable here, so clearing it too early would lose the core
    // before its deletion. The null image cache shows that the destructor did run.
    VornUninitialize(globalCore);
    EXPECT_EQ(globalCore, nullptr);
    // The core's destructor lets go of the shared image cache.
    EXPECT_EQ(globalBitmapManager, nullptr);
}

TEST(Core, StableStateCallsAreRecordedInOrder)
{
    Core core{std::string()};
    EXPECT_EQ(core.StableState(), 1);
    core.SetStableState(0);
    core.SetStableState(1);
    core.SetStableState(0);
    EXPECT_EQ(core.StableState(), 0);
    // The starting value 1 is not logged; the log holds just the three calls.
    EXPECT_EQ(core.StableStateCalls(), (std::vector<int>{0, 1, 0}));

    EXPECT_EQ(core.IsLoading(), 0);
    core.SetLoading(1);
    EXPECT_EQ(core.IsLoading(), 1);
}

TEST(Core, TextureUpdateCallsAreRecordedInOrder)
{
    Core core{std::string()};
    EXPECT_EQ(core.TextureUpdateEnabled(), 1);
    EXPECT_TRUE(core.TextureUpdateCalls().empty());
    core.EnableTextureUpdate(0);
    EXPECT_EQ(core.TextureUpdateEnabled(), 0);
    core.EnableTextureUpdate(1);
    EXPECT_EQ(core.TextureUpdateEnabled(), 1);
    EXPECT_EQ(core.TextureUpdateCalls(), (std::vector<int>{0, 1}));
}

TEST(Core, LightingFollowsTheTimeValuesOnlyWhenAsked)
{
    Core core{std::string()};
    core.SetRelativeRotationPosition(0.5f, false);
    core.SetBUIYearTime(0.75f);
    EXPECT_EQ(core.LightSourceUpdates(), 0);
    core.SetRelativeRotationPosition(0.125f, true);
    EXPECT_EQ(core.LightSourceUpdates(), 1);
    core.UpdateForLightSourceChanges();
    EXPECT_EQ(core.LightSourceUpdates(), 2);
    EXPECT_FLOAT_EQ(core.GetRelativeRotationPosition(), 0.125f);
    EXPECT_FLOAT_EQ(core.GetBUIYearTime(), 0.75f);
}

// The source follows drand48's sequence: its float is that number's top 24 bits.
TEST(CoreRandom, FollowsTheClassicSequenceInSinglePrecision)
{
    for (long seed : {0L, 1L, 12345L, -7L})
    {
        vornsrand48(seed);
        srand48(seed);
        for (int i = 0; i < 1000; ++i)
        {
            const float v = vorndrand48();
            const double d = drand48();
            ASSERT_GE(v, 0.0f);
            ASSERT_LT(v, 1.0f);
            // Multiplying by 2^24 and flooring keeps 24 bits: 0.1 gives 1677721.6, then 1677721. A
            // float holds that exactly, so plain equality works, and cutting instead of rounding
            // keeps v below 1.
            ASSERT_EQ(static_cast<double>(v), std::floor(d * 16777216.0) / 16777216.0) << seed << " " << i;
        }
    }
    vornsrand48(99);
    const float first = vorndrand48();
    vornsrand48(99);
    EXPECT_EQ(vorndrand48(), first);
}
