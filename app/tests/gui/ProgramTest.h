#pragma once

#include <gtest/gtest.h>

#include "GestureChangeChecks.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

// The program running in this process and its main window: the start every
// suite that drives the program shares. A suite's own SetUp calls this one
// first and returns when it failed.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
        main = app->GetMainWindow();
        ASSERT_NE(main, nullptr);
        GestureChangeChecks::ProgramStarted();
    }

    // Started before any member of a suite is made: the program installs
    // its own dialog services when it starts, and would replace a suite's
    // recording ones made before it, then show its real dialogs, which
    // nobody closes.
    VornApp* const app = EmbeddedArvelle::Start();
    MainWindow* main = nullptr;
};
