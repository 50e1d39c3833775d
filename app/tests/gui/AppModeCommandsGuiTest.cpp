// The running program under Xvfb keeps the user out of modes whose screens
// are not built yet (the render room and the planet wizard): their keys and
// commands leave browse mode current, and a stored start-up mode without a
// screen starts in browse mode. Edit mode has its screen and is offered. The running program is shared with the
// main window's suite, whose last test quits it, so this file sorts first.
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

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
#include "view/MainGLWindow.h"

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

// Ctrl+R, typed for real, and the wizard's command arrive at the frame and
// change nothing.
TEST_F(UnbuiltModes, KeysAndCommandsOfUnbuiltModesKeepBrowseMode)
{
    for (int mode : {AM_RENDERROOM, AM_PLANETWIZARD})
        EXPECT_FALSE(main->HasModeScreen(mode)) << mode;
    EXPECT_TRUE(main->HasModeScreen(AM_BUI));
    EXPECT_TRUE(main->HasModeScreen(AM_MUI));

    std::vector<int> arrived;
    MainAppWindow* frame = main->GetFrame();
    auto record = [&arrived](wxCommandEvent& event) {
        arrived.push_back(event.GetId());
        event.Skip();
    };
    frame->Bind(wxEVT_MENU, record, CMD_RENDER_ROOM, CMD_PLANET_WIZARD);
    frame->Raise();
    main->GetGLWindow()->SetFocus();
    EmbeddedArvelle::Pump(100);
    wxUIActionSimulator().Char('r', wxMOD_CONTROL);
    EmbeddedArvelle::PumpUntil([&] { return !arrived.empty(); }, 3000);
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(main->GetMode(), AM_BUI) << "Ctrl+R";
    main->PostCommand(CMD_PLANET_WIZARD);
    EmbeddedArvelle::PumpUntil([&] { return arrived.size() >= 2; }, 3000);
    frame->Unbind(wxEVT_MENU, record, CMD_RENDER_ROOM, CMD_PLANET_WIZARD);
    EXPECT_EQ(arrived, (std::vector<int>{CMD_RENDER_ROOM, CMD_PLANET_WIZARD}));
    EXPECT_EQ(main->GetMode(), AM_BUI);
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_TRUE(main->GetBUIHQ()->GetTitleWidget()->IsShown());

    VornMenu* file = main->GetBUIHQ()->GetFileMenuButton()->GetMenu();
    EXPECT_GE(file->FindItem(BUIFileMenuControlGroup::EditModeEntry), 0) << "edit mode is offered";
    EXPECT_GE(file->FindItem(104), 0) << "the other entries stay";
}

// The settings file of an earlier run may name the render room or the wizard.
TEST_F(UnbuiltModes, StoredModeWithoutAScreenStartsInBrowseMode)
{
    for (int mode : {AM_RENDERROOM, AM_PLANETWIZARD, AM_STARTUP})
    {
        app->SetStartupMode(mode);
        app->EnterStartupMode();
        EXPECT_EQ(main->GetMode(), AM_BUI) << mode;
        EXPECT_EQ(app->GetBusyCount(), 0) << mode;
        if (main->GetMode() != AM_BUI)
            main->SetMode(AM_BUI);
    }
}
