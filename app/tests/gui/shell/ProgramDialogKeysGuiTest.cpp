// The message dialogs the running program shows answer the real Escape and
// Enter with no focus given by hand: a shown modal dialog takes the
// keyboard. Runs with and without a window manager (the CTest entry of the
// window manager runs it again under one).
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "CommandTable.h"
#include "ProgramTest.h"
#include "VornTesting/EffectWait.h"
#include "edit/panels/VornMUIHQ.h"
#include "sceneeditors/VornMUIStateEdit.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"
#include "shell/VornMessageDialog.h"
#include "shell/VornStartUpScreenDialog.h"

namespace
{
class ProgramDialogKeys : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
    }
    void TearDown() override
    {
        wxUIActionSimulator().MouseUp();
        EmbeddedArvelle::Pump(50);
    }

};

} // namespace

// Escape is the Cancel or Close button, Enter the default (or only) one.
TEST_F(ProgramDialogKeys, MessageDialogsAnswerEscapeAndEnter)
{
    struct Case
    {
        const char* name;
        AppMode mode;
        std::function<void()> show;
        int key;
    };
    auto planetInfo = [] { GetVornApp()->EditPlanetInfo(); };
    auto stateName = [this] {
        main->PostCommand(CMD_STATES_EDITOR);
        VornMUIHQ* hq = main->GetMUIHQ();
        const auto editor = [hq] { return dynamic_cast<VornMUIStateEdit*>(hq->FindEditor(VornMUIStateEdit::EditorId)); };
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return editor() != nullptr && editor()->IsShownOnScreen(); },
                                               EffectWaitMs));
        editor()->AddNamedState();
        hq->CloseEditorsExcept(nullptr);
    };
    const Case cases[] = {
        {"About, Escape", AM_BUI, [this] { app->ShowAbout(); }, WXK_ESCAPE},
        {"About, Enter", AM_BUI, [this] { app->ShowAbout(); }, WXK_RETURN},
        {"Planet Info (Close), Escape", AM_BUI, planetInfo, WXK_ESCAPE},
        {"Planet Info (Close), Enter", AM_BUI, planetInfo, WXK_RETURN},
        {"Planet Info (Commit Comment, Close), Escape", AM_MUI, planetInfo, WXK_ESCAPE},
        {"Enter State Name, Escape", AM_MUI, stateName, WXK_ESCAPE},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(main->SetMode(c.mode)) << c.name;
        EmbeddedArvelle::Pump(100);
        bool ended = false;
        {
            ModalScript script(InModalLoop<VornMessageDialog>, {[] { EmbeddedArvelle::Pump(100); },
                                              [&c] { wxUIActionSimulator().Char(c.key); },
                                              [] { EmbeddedArvelle::Pump(200); }});
            c.show();
            ended = !script.TimedOutOnce();
        }
        EXPECT_TRUE(ended) << c.name << ": the key left the dialog open";
        EXPECT_EQ(InModalLoop<VornMessageDialog>(), nullptr) << c.name;
    }
    ASSERT_TRUE(main->SetMode(AM_BUI));
}

// The start-up screen keeps the program-wide keys from acting behind it:
// the toolkit leaves the frame enabled under a modal dialog, and Ctrl+G
// and Ctrl+R switched the mode behind the screen. Escape leaves it as its
// "Continue" does.
TEST_F(ProgramDialogKeys, StartUpScreenKeepsTheModeKeysAndEscapeContinues)
{
    ASSERT_TRUE(main->SetMode(AM_BUI));
    EmbeddedArvelle::Pump(100);
    for (const char key : {'g', 'r'})
    {
        SCOPED_TRACE(std::string("Ctrl+") + key);
        VornStartUpScreenDialog* screen = main->CreateStartUpScreen();
        ASSERT_NE(screen, nullptr);
        int modeBehind = -1;
        int answer = 0;
        {
            ModalScript script(screen, {[key] { wxUIActionSimulator().Char(key, wxMOD_CONTROL); },
                                        [this, &modeBehind] {
                                            EmbeddedArvelle::Pump(100);
                                            modeBehind = main->GetMode();
                                        },
                                        [] { wxUIActionSimulator().Char(WXK_ESCAPE); }});
            answer = screen->ShowModal();
        }
        screen->Destroy();
        EXPECT_EQ(modeBehind, AM_BUI);
        EXPECT_EQ(answer, 1) << "Escape left the start-up screen open";
        EXPECT_FALSE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() != AM_BUI; }, 500));
        ASSERT_TRUE(main->SetMode(AM_BUI));
    }
}
