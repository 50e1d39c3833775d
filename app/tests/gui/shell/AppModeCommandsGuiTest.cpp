// The running program under Xvfb: every mode has its screen, and a stored
// start-up mode of the wizard or the start-up screen starts in browse mode.
// The running program is shared with the main window's suite, whose last
// test quits it, so this file sorts first.
#include <gtest/gtest.h>

#include "ProgramTest.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornPopUpButton.h"
#include "browse/BUIFileMenuControlGroup.h"
#include "browse/VornBUIHQ.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
class ModeScreens : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(main->GetMode(), AM_BUI);
        storedMode = app->GetStartupMode();
    }
    void TearDown() override
    {
        if (main == nullptr)
            return;
        app->SetStartupMode(storedMode);
        if (main->GetMode() != AM_BUI)
            main->SetMode(AM_BUI);
        app->ResetBusy();
        EmbeddedArvelle::Pump(50);
    }

    int storedMode = AM_BUI;
};
} // namespace

// Every mode has its screen now and is offered.
TEST_F(ModeScreens, EveryModeHasItsScreen)
{
    for (int mode : {AM_BUI, AM_MUI, AM_RENDERROOM, AM_PLANETWIZARD})
        EXPECT_TRUE(main->HasModeScreen(mode)) << mode;
    EXPECT_FALSE(main->HasModeScreen(AM_NONE));
    VornMenu* file = main->GetBUIHQ()->GetFileMenuButton()->GetMenu();
    EXPECT_GE(file->FindItem(BUIFileMenuControlGroup::EditModeEntry), 0) << "edit mode is offered";
}

// The settings file of an earlier run may name the wizard, which is only
// ever entered from a planet: the program starts in browse mode.
TEST_F(ModeScreens, StoredWizardOrStartUpModeStartsInBrowseMode)
{
    for (int mode : {AM_PLANETWIZARD, AM_STARTUP})
    {
        app->SetStartupMode(mode);
        app->EnterStartupMode();
        EXPECT_EQ(main->GetMode(), AM_BUI) << mode;
        EXPECT_EQ(app->GetBusyCount(), 0) << mode;
        if (main->GetMode() != AM_BUI)
            main->SetMode(AM_BUI);
    }
}
