// The keyboard reaches the 3-D view after every modal dialog (skinned
// message, welcome screen) and after a click on the view: real
// keys and clicks under Xvfb, the navigation model they select read back.
// (Runs before the main-window suite, whose last test quits the program.)
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "CommandTable.h"
#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornOhNo/UIServices.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalScript.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"
#include "shell/VornMessageDialog.h"
#include "shell/VornStartUpScreenDialog.h"
#include "view/MainGLWindow.h"

namespace
{
class ViewFocus : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        ASSERT_NE(view, nullptr);
        main->GetFrame()->Raise();
        // The pointer rests over the view, where the keys are typed.
        realpointer::PointerTo(realpointer::ScreenCentre(view));
        main->SetNavMode(1);
    }

    // Types a navigation-model key and answers the model it selected.
    int TypeNavigationKey(char key)
    {
        wxUIActionSimulator().Char(key);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetNavMode() != 1; }, EffectWaitMs));
        const int mode = main->GetNavMode();
        main->SetNavMode(1);
        return mode;
    }

    MainGLWindow* view = nullptr;
};
} // namespace

TEST_F(ViewFocus, KeysReachTheViewAfterASkinnedMessage)
{
    UIDialogInfo info = UIDialogInfo::OkDialog("Something to read.", "Note", 0);
    ModalScript script(InModalLoop<VornMessageDialog>, {[] {
                           InModalLoop<VornMessageDialog>()->SetFocus();
                           wxUIActionSimulator().Char(WXK_RETURN);
                           EmbeddedArvelle::Pump(60);
                       }});
    GetGlobalUIServices()->ShowDialog(info, false, "");
    ASSERT_FALSE(script.TimedOutOnce());
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(wxWindow::FindFocus(), view);
    EXPECT_EQ(TypeNavigationKey('p'), 7) << "P selects hovering";
}

TEST_F(ViewFocus, KeysReachTheViewAfterTheWelcomeScreen)
{
    ModalScript script(InModalLoop<VornStartUpScreenDialog>,
                       {[] { InModalLoop<VornStartUpScreenDialog>()->EndModal(1); }});
    wxCommandEvent show(wxEVT_COMMAND_MENU_SELECTED, CMD_START_UP_SCREEN);
    main->GetFrame()->GetEventHandler()->ProcessEvent(show);
    ASSERT_FALSE(script.TimedOutOnce());
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(wxWindow::FindFocus(), view);
    EXPECT_EQ(TypeNavigationKey('p'), 7);
}

TEST_F(ViewFocus, AClickOnTheViewTakesTheKeyboard)
{
    main->GetFrame()->SetFocus();
    EmbeddedArvelle::Pump(50);
    ASSERT_NE(wxWindow::FindFocus(), view);
    realpointer::ClickAt(realpointer::ScreenCentre(view));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == view; }, EffectWaitMs));
    EXPECT_EQ(wxWindow::FindFocus(), view);
    EXPECT_EQ(TypeNavigationKey('p'), 7);
}
