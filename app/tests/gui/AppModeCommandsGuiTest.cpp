// The running program under Xvfb keeps the user out of modes whose screens
// are not built yet (the planet wizard): their commands leave browse mode
// current, and a stored start-up mode without a
// screen starts in browse mode. Edit mode has its screen and is offered. The running program is shared with the
// main window's suite, whose last test quits it, so this file sorts first.
#include <vector>

#include <gtest/gtest.h>

#include "VornUI/VornMenu.h"
#include "VornUI/VornPopUpButton.h"
#include "browse/BUIFileMenuControlGroup.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornTitleWidget.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"

namespace
{
class UnbuiltModes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = EmbeddedArvelle::Start();
        ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
        main = app->GetMainWindow();
        ASSERT_NE(main, nullptr);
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

    VornApp* app = nullptr;
    MainWindow* main = nullptr;
    int storedMode = AM_BUI;
};
} // namespace

// The wizard's command arrives at the frame and changes nothing.
TEST_F(UnbuiltModes, KeysAndCommandsOfUnbuiltModesKeepBrowseMode)
{
    EXPECT_FALSE(main->HasModeScreen(AM_PLANETWIZARD));
    EXPECT_TRUE(main->HasModeScreen(AM_BUI));
    EXPECT_TRUE(main->HasModeScreen(AM_MUI));
    EXPECT_TRUE(main->HasModeScreen(AM_RENDERROOM));

    std::vector<int> arrived;
    MainAppWindow* frame = main->GetFrame();
    auto record = [&arrived](wxCommandEvent& event) {
        arrived.push_back(event.GetId());
        event.Skip();
    };
    frame->Bind(wxEVT_MENU, record, CMD_PLANET_WIZARD);
    main->PostCommand(CMD_PLANET_WIZARD);
    EmbeddedArvelle::PumpUntil([&] { return !arrived.empty(); }, 3000);
    frame->Unbind(wxEVT_MENU, record, CMD_PLANET_WIZARD);
    EXPECT_EQ(arrived, (std::vector<int>{CMD_PLANET_WIZARD}));
    EXPECT_EQ(main->GetMode(), AM_BUI);
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_TRUE(main->GetBUIHQ()->GetTitleWidget()->IsShown());

    VornMenu* file = main->GetBUIHQ()->GetFileMenuButton()->GetMenu();
    EXPECT_GE(file->FindItem(BUIFileMenuControlGroup::EditModeEntry), 0) << "edit mode is offered";
    EXPECT_GE(file->FindItem(104), 0) << "the other entries stay";
}

// The settings file of an earlier run may name the wizard.
TEST_F(UnbuiltModes, StoredModeWithoutAScreenStartsInBrowseMode)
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
