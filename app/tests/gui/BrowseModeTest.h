#pragma once

#include <gtest/gtest.h>

#include "ProgramTest.h"
#include "RepaintWait.h"
#include "browse/VornBUIHQ.h"
#include "shell/MainClientWindow.h"

// The program running in this process, in browse mode: the start every
// browse-screen suite shares. A suite's own SetUp calls this one first and
// returns when it failed.
class BrowseModeTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        // A suite before may have left the program in another mode.
        if (main->GetMode() != AM_BUI)
            main->SetMode(AM_BUI);
        ASSERT_EQ(main->GetMode(), AM_BUI);
        browse = main->GetBUIHQ();
        ASSERT_NE(browse, nullptr);
        WaitForLayout();
    }

    // A mode left just before may still have its layout under way (its menu
    // bar going), and a click placed from the controls' places now would
    // miss them once it lands. The toolkit lays out before it paints: once
    // a repaint asked for now has come, the screen stands where it will.
    void WaitForLayout()
    {
        wxWindow* client = main->GetClientWindow();
        if (client != nullptr && client->IsShownOnScreen())
            EXPECT_TRUE(WaitForRepaint(*client)) << "the main window was not painted";
    }

    VornBUIHQ* browse = nullptr;
};
