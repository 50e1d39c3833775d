#pragma once

#include <gtest/gtest.h>

#include "browse/VornBUIHQ.h"
#include "shell/EmbeddedArvelle.h"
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
        app = EmbeddedArvelle::Start();
        ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
        main = app->GetMainWindow();
        ASSERT_NE(main, nullptr);
        // A suite before may have left the program in another mode.
        if (main->GetMode() != AM_BUI)
            main->SetMode(AM_BUI);
        ASSERT_EQ(main->GetMode(), AM_BUI);
        browse = main->GetBUIHQ();
        ASSERT_NE(browse, nullptr);
    }

    VornApp* app = nullptr;
    MainWindow* main = nullptr;
    VornBUIHQ* browse = nullptr;
};
