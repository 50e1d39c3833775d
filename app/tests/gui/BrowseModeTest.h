#pragma once

#include <gtest/gtest.h>

#include "RepaintWait.h"
#include "browse/VornBUIHQ.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainClientWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

// The program running in this process, in browse mode: the start every
// browse-screen suite shares. A suite's own SetUp calls this one first and
// returns when it failed.
class BrowseModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
        main = app->GetMainWindow();
        ASSERT_NE(main, nullptr);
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

    // Started before any member of a suite is made: the program installs
    // its own dialog services when it starts, and would replace a suite's
    // recording ones made before it, then show its real dialogs, which
    // nobody closes.
    VornApp* const app = EmbeddedArvelle::Start();
    MainWindow* main = nullptr;
    VornBUIHQ* browse = nullptr;
};
