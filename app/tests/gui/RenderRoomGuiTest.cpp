// The render room in the running program under Xvfb.
#include <gtest/gtest.h>

#include "RenderRoomTest.h"
#include "shell/MainAppWindow.h"

namespace
{
class RenderRoom : public RenderRoomTest
{
};
} // namespace

TEST_F(RenderRoom, EnteringKeepsTheProgramBusyAndLeavingEndsIt)
{
    EXPECT_EQ(main->GetMode(), AM_RENDERROOM);
    EXPECT_EQ(app->GetBusyCount(), 1);
    EXPECT_EQ(main->GetFrame()->IdleConnections(), 0);
    ASSERT_TRUE(main->SetMode(AM_BUI));
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_FALSE(app->IsBusy());
}
