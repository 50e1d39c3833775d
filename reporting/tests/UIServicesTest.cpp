/*
 * Checks how the global services pointer is installed and removed, and that a progress ping sent
 * through the services reaches only the display on top.
 */
#include "VornOhNo/UIServices.h"

#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"

#include <gtest/gtest.h>

namespace
{
TEST(UIServices, GlobalObjectIsNullUntilInstalled)
{
    // Holds only if earlier tests in the same process removed what they installed.
    EXPECT_EQ(GetGlobalUIServices(), nullptr);
    RecordingUIServices services;
    {
        // The guard installs the object for this block; leaving the block puts the pointer back to
        // null.
        ScopedGlobalUIServices install(services);
        EXPECT_EQ(GetGlobalUIServices(), &services);
        EXPECT_EQ(GlobalUIServicesObject, &services);
    }
    EXPECT_EQ(GetGlobalUIServices(), nullptr);

    SetGlobalUIServices(&services);
    EXPECT_EQ(GlobalUIServicesObject, &services);
    SetGlobalUIServices(nullptr);
    EXPECT_EQ(GetGlobalUIServices(), nullptr);
}

TEST(UIServices, PingProgressUIPingsOnlyTheTopDisplay)
{
    RecordingUIServices services;
    services.PingProgressUI(); // no display: nothing to ping

    ASSERT_TRUE(services.StartProgress(0, "Outer", true, 0));
    // Fetched before the inner display starts, because TopBar returns whichever display is on top
    // at that moment.
    RecordingProgressBar* outer = services.TopBar();
    ASSERT_TRUE(services.StartProgress(0, "Inner", true, 0));
    RecordingProgressBar* inner = services.TopBar();

    services.PingProgressUI();
    services.PingProgressUI();
    EXPECT_EQ(inner->Pings(), 2);
    EXPECT_EQ(outer->Pings(), 0);
}
} // namespace
