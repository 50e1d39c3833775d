// The program's UI services as the libraries reach them: every ShowDialog
// answer through the real skinned message dialog, pressed with the real
// pointer and keyboard under Xvfb; the don't-show boxes remembered; the
// file chooser's filter and style, seen through a modal hook.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornOhNo/UIServices.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalScript.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornTextPushButton.h"
#include "services/DontShowMeAgainReg.h"
#include "shell/ArvelleSplashScreen.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornAppUIServices.h"
#include "shell/VornMessageDialog.h"

namespace
{
// Returns the first message dialog that is inside its modal loop, or null when there is none;
// testing IsModal passes over dialogs that exist but are not being run. The steps below use the
// result unchecked, so they may only run while a dialog is open, whereas TearDown expects the
// null.
VornMessageDialog* OpenMessageDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<VornMessageDialog*>(window); dialog != nullptr && dialog->IsModal())
            return dialog;
    return nullptr;
}

using DialogStep = std::function<void()>;

// The dialog does not exist yet when a test lists its steps, so the step keeps only the picking
// function and looks up both dialog and button at the moment it runs.
DialogStep ClickOn(std::function<wxWindow*(VornMessageDialog*)> pick)
{
    return [pick] { realpointer::ClickAt(realpointer::ScreenCentre(pick(OpenMessageDialog()))); };
}

// The simulated key goes to whichever window has the focus, so the dialog takes the focus first.
// Pumping afterwards lets the key be handled before the step returns.
DialogStep Press(int key)
{
    return [key] {
        OpenMessageDialog()->SetFocus();
        wxUIActionSimulator().Char(key);
        EmbeddedArvelle::Pump(60);
    };
}

// Button numbers count from 0 in caption order. The default of -1 for defaultButton or
// cancelButton names no button, so the matching key, Return or Escape, then has nothing to answer.
UIDialogInfo Describe(std::vector<std::string> captions, int defaultButton = -1, int cancelButton = -1, int kind = 0)
{
    UIDialogInfo info;
    info.message = "What now?";
    info.title = "Question";
    info.kind = kind;
    info.buttons = std::move(captions);
    info.defaultButton = defaultButton;
    info.cancelButton = cancelButton;
    return info;
}

// Runs each test against the installed services. Tests go through Show, which scripts the dialog,
// and compare busy counts with the level found at SetUp instead of with zero.
class AppUIServices : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the failure has to be
        // asked for here before anything relies on the program.
        if (HasFatalFailure())
            return;
        // The cast gives null when some other kind of services is installed, and the ASSERT then
        // stops the test before its body uses ui.
        ui = dynamic_cast<VornAppUIServices*>(GetGlobalUIServices());
        ASSERT_NE(ui, nullptr) << "start-up installs the program's own services";
        // Earlier suites may leave the program in a mode that holds it busy.
        busyBefore = app->GetBusyCount();
    }
    // Pending events are run first, so that a dialog still closing is not mistaken for one left
    // open. The busy count must be back at its starting level, which shows that each dialog or
    // chooser left the busy state it entered.
    void TearDown() override
    {
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(OpenMessageDialog(), nullptr);
        EXPECT_EQ(app->GetBusyCount(), busyBefore);
    }

    // Shows the description and runs the steps in its dialog.
    int Show(const UIDialogInfo& info, std::vector<DialogStep> steps, const std::string& key = "")
    {
        // ShowDialog does not return until its dialog closes, so the script has to be in place
        // beforehand and its steps run from inside that call. The last step must therefore close
        // the dialog.
        ModalScript script(OpenMessageDialog, std::move(steps));
        const int answer = ui->ShowDialog(info, false, key);
        // A script that timed out fails the test even if the answer happens to be the expected
        // one.
        EXPECT_FALSE(script.TimedOutOnce());
        return answer;
    }

    VornAppUIServices* ui = nullptr;
    int busyBefore = 0;
};
} // namespace

TEST_F(AppUIServices, NoCaptionOrMoreThanFourShowNothing)
{
    // These are the counts just outside the accepted range of one to four captions.
    for (const auto& captions :
         {std::vector<std::string>{}, std::vector<std::string>{"1", "2", "3", "4", "5"}})
    {
        // The answer -1 alone would not prove that nothing was shown; the step would set this flag
        // if a dialog had opened.
        bool seen = false;
        EXPECT_EQ(Show(Describe(captions), {[&] { seen = true; }}), -1);
        EXPECT_FALSE(seen);
    }
}

TEST_F(AppUIServices, OneButtonAnswersZeroHoweverClosed)
{
    // Button 0 is both the default and the cancel button, so Return, Escape and a click all have
    // to answer 0.
    const UIDialogInfo info = Describe({"Fine"}, 0, 0);
    EXPECT_EQ(Show(info, {Press(WXK_RETURN)}), 0);
    EXPECT_EQ(Show(info, {Press(WXK_ESCAPE)}), 0);
    std::string caption;
    int busy = -1;
    // The readings are a step of their own ahead of the click, because the click closes the
    // dialog. Both variables start with values that fail the checks if this step never runs.
    EXPECT_EQ(Show(info, {[&] {
                              caption = OpenMessageDialog()->GetOkButton()->GetText();
                              busy = app->GetBusyCount() - busyBefore;
                          },
                          ClickOn([](VornMessageDialog* d) { return d->GetOkButton(); })}),
              0);
    EXPECT_EQ(caption, "Fine");
    EXPECT_EQ(busy, 1) << "the dialog runs inside the busy state";
}

// The splash stays on top of every window while the program starts: a
// message shown then (a damaged planet or settings file) must not open
// under it, where it cannot be seen and the program looks frozen.
TEST_F(AppUIServices, AMessageDuringStartUpIsNotCoveredByTheSplash)
{
    MainWindow* main = app->GetMainWindow();
    ArvelleSplashScreen* splash = main->GetSplashScreen();
    ASSERT_NE(splash, nullptr);
    // The splash must really be on screen before the message opens, otherwise there would be
    // nothing to cover it and the test would prove nothing.
    splash->Show(true);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([splash] { return splash->IsShownOnScreen(); }, EffectWaitMs));
    // The splash may be destroyed while the message is up. The weak reference then turns null,
    // which the step below counts as not shown, where a plain pointer would dangle.
    const wxWeakRef<ArvelleSplashScreen> alive(splash);
    // Both flags start opposite to what is expected, so a step that never runs fails the test.
    bool splashShown = true;
    bool messageShown = false;
    EXPECT_EQ(Show(Describe({"Ok"}, 0, 0, 1), {[&] {
                                                   splashShown = alive && alive->IsShownOnScreen();
                                                   messageShown = OpenMessageDialog()->IsShownOnScreen();
                                               },
                                               Press(WXK_RETURN)}),
              0);
    EXPECT_TRUE(messageShown);
    EXPECT_FALSE(splashShown) << "the message opened under the splash";
    // Closes the start-up display so that no splash is left over for later tests in the same
    // program.
    main->CloseModeUI(AM_STARTUP);
    EmbeddedArvelle::Pump(50);
}

TEST_F(AppUIServices, TwoButtonsAnswerByPointerAndEscape)
{
    // With two captions the first is the Yes button and the second the No button: Save answers 0
    // and is the default for Return, Discard answers 1 and is what Escape gives.
    const UIDialogInfo info = Describe({"Save", "Discard"}, 0, 1);
    EXPECT_EQ(Show(info, {ClickOn([](VornMessageDialog* d) { return d->GetNoButton(); })}), 1);
    EXPECT_EQ(Show(info, {ClickOn([](VornMessageDialog* d) { return d->GetYesButton(); })}), 0);
    EXPECT_EQ(Show(info, {Press(WXK_ESCAPE)}), 1);
    EXPECT_EQ(Show(info, {Press(WXK_RETURN)}), 0);

    // Escape naming a fourth button the dialog lacks is no answer: the
    // dialog stays until a button is pressed.
    bool open = false;
    // No default is named either, so Return must leave the dialog open just as Escape does. The
    // flag is read after both keys, and the final click on the second button ends the dialog with
    // 1.
    EXPECT_EQ(Show(Describe({"Save", "Discard"}, -1, 3),
                   {Press(WXK_ESCAPE), Press(WXK_RETURN), [&] { open = OpenMessageDialog() != nullptr; },
                    ClickOn([](VornMessageDialog* d) { return d->GetNoButton(); })}),
              1);
    EXPECT_TRUE(open);
}

TEST_F(AppUIServices, FourButtonsReadInOrderAndAnswerTheirIndex)
{
    const UIDialogInfo info = Describe({"A", "B", "C", "D"}, 2, 3);
    using Pick = std::function<wxWindow*(VornMessageDialog*)>;
    // The order of this table is the expected answer: Yes is 0, No is 1, Ok is 2 and Cancel is 3.
    const Pick picks[] = {[](VornMessageDialog* d) { return d->GetYesButton(); },
                          [](VornMessageDialog* d) { return d->GetNoButton(); },
                          [](VornMessageDialog* d) { return d->GetOkButton(); },
                          [](VornMessageDialog* d) { return d->GetCancelButton(); }};
    for (int i = 0; i < 4; ++i)
    {
        std::vector<std::string> row;
        EXPECT_EQ(Show(info, {[&] {
                                  VornMessageDialog* d = OpenMessageDialog();
                                  // Each button is noted as caption, "@" and x position, for
                                  // example "A@40". As the captions are one letter long, substr(2)
                                  // below always starts at the number.
                                  for (VornTextPushButton* b :
                                       {d->GetYesButton(), d->GetNoButton(), d->GetOkButton(), d->GetCancelButton()})
                                      row.push_back(b->GetText() + "@" + std::to_string(b->GetPosition().x));
                              },
                              ClickOn(picks[i])}),
                  i);
        // The checks below index four entries, so the test must stop here if the step did not
        // collect them.
        ASSERT_EQ(row.size(), 4u);
        // Three neighbouring pairs, each strictly increasing, prove that the whole row runs from
        // left to right.
        for (int k = 0; k < 3; ++k)
            EXPECT_LT(std::stoi(row[k].substr(2)), std::stoi(row[k + 1].substr(2))) << row[k] << " " << row[k + 1];
        EXPECT_EQ(row[0].substr(0, 1) + row[1].substr(0, 1) + row[2].substr(0, 1) + row[3].substr(0, 1), "ABCD");
    }
    EXPECT_EQ(Show(info, {Press(WXK_RETURN)}), 2);
    EXPECT_EQ(Show(info, {Press(WXK_ESCAPE)}), 3);
    // With three captions the default index 2 is the last button, and Return must still answer by
    // caption order.
    EXPECT_EQ(Show(Describe({"A", "B", "C"}, 2, 1), {Press(WXK_RETURN)}), 2);
}

TEST_F(AppUIServices, KindChoosesTheLookAndAKeyAddsTheCheckBox)
{
    struct Case
    {
        int kind;
        long flag;
    };
    // Kind 7 stands for a value other than 0 and 1, which gets the plain look.
    for (const Case c : {Case{0, VMD_ICON_QUESTION}, Case{1, VMD_ICON_IMPORTANT}, Case{7, VMD_PLAIN}})
    {
        long style = 0;
        Show(Describe({"Ok"}, 0, 0, c.kind), {[&] { style = OpenMessageDialog()->GetStyleFlags(); }, Press(WXK_RETURN)});
        // Comparing the whole style also proves that no other flag is set, the check box flag
        // included, when no key is given.
        EXPECT_EQ(style, c.flag | VMD_OK | VMD_MESSAGE_TEXT) << c.kind;
    }
    long style = 0;
    Show(Describe({"Ok"}, 0, 0), {[&] { style = OpenMessageDialog()->GetStyleFlags(); }, Press(WXK_RETURN)},
         "some.key");
    EXPECT_TRUE(style & VMD_DONT_SHOW_CHECK);
}

TEST_F(AppUIServices, DontShowBoxesAreRemembered)
{
    const UIDialogInfo info = Describe({"Ok"}, 0, 0);
    // The capitals matter: the lower-case lookups below only prove that case is ignored because
    // the key was stored under a different spelling.
    const std::string key = "Test.Remembered";
    // The registry goes into the preferences file at quit: leave it as found.
    const DontShowMeAgainReg saved = GlobalDontShowMeAgainReg;
    EXPECT_FALSE(ui->GetDontShowAgain(key));
    // The same click serves twice: it ticks the empty box in the first dialog and unticks the
    // remembered one in the second.
    auto tick = ClickOn([](VornMessageDialog* d) { return d->GetDontShowCheck(); });
    EXPECT_EQ(Show(info, {tick, Press(WXK_RETURN)}, key), 0);
    EXPECT_TRUE(ui->GetDontShowAgain(key));
    EXPECT_TRUE(ui->GetDontShowAgain("test.remembered")) << "keys are case-blind";
    EXPECT_FALSE(ui->GetDontShowAgain("another.key"));
    EXPECT_TRUE(GlobalDontShowMeAgainReg.GetDontShow("test.remembered")) << "kept where the preferences save it";

    // Shown again, the box starts ticked; unticking it forgets the choice.
    bool startedOn = false;
    // The box is read before the click, since afterwards it would show the changed state.
    Show(info, {[&] { startedOn = OpenMessageDialog()->GetDontShowCheck()->GetOn(); }, tick, Press(WXK_RETURN)},
         key);
    EXPECT_TRUE(startedOn);
    EXPECT_FALSE(ui->GetDontShowAgain(key));

    // Without a key there is no box and nothing is stored.
    bool hasBox = true;
    Show(info, {[&] { hasBox = OpenMessageDialog()->GetDontShowCheck() != nullptr; }, Press(WXK_RETURN)});
    EXPECT_FALSE(hasBox);
    // Every check in this test is an EXPECT, so a failure still gets here. An ASSERT would return
    // early and leave the test key in the registry.
    GlobalDontShowMeAgainReg = saved;
}

namespace
{
// Answers the file and folder choosers without showing them, keeping what
// they would have shown.
class ChooserHook : public wxModalDialogHook
{
public:
    // Registering here and unregistering in the destructor limits the hook to the scope of the
    // object, so choosers opened outside it are not intercepted.
    ChooserHook(int answer, int busyBefore) : answer(answer), busyBefore(busyBefore) { Register(); }
    ~ChooserHook() override { Unregister(); }

    // In wxWidgets a result other than wxID_NONE keeps the dialog from opening and becomes the
    // result of ShowModal, so the caller sees the given answer as the user's.
    int Enter(wxDialog* dialog) override
    {
        // The folder chooser is a different class and skips this part; for it only the shown and
        // busy counts are updated.
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
        {
            filterIndex = files->GetFilterIndex();
            wildcard = files->GetWildcard().utf8_string();
            style = files->GetWindowStyle();
            parent = files->GetParent();
        }
        ++shown;
        busy = GetVornApp()->GetBusyCount() - busyBefore;
        return answer;
    }
    // The base class declares this pure virtual, so it has to exist even though there is nothing
    // to undo.
    void Exit(wxDialog*) override {}

    int answer;
    int busyBefore;
    int shown = 0;
    int filterIndex = -1;
    std::string wildcard;
    long style = 0;
    wxWindow* parent = nullptr;
    int busy = -1;
};
} // namespace

TEST_F(AppUIServices, FileChooserStartsOnTheDefaultFilesTypeAndCancelKeepsThePath)
{
    UIFileDialogInfo info;
    info.types = {VornFileType("pkx", "Planets"), VornFileType("pkq", "Compressed planets")};
    // The joint entry takes filter index 0 and moves the types up by one: pkx is 1 and pkq is 2.
    // The default file "world.pkq" therefore has to select 2.
    info.allSupportedEntry = true;
    info.defaultFile = "world.pkq";
    // A recognisable value, so that any write to the path after a cancel would show.
    std::string path = "/untouched";
    {
        ChooserHook hook(wxID_CANCEL, busyBefore);
        EXPECT_FALSE(ui->FileDialog(info, path, false));
        EXPECT_EQ(hook.shown, 1);
        EXPECT_EQ(hook.filterIndex, 2);
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(hook.wildcard.rfind("All Supported Files (", 0), 0u) << hook.wildcard;
        EXPECT_TRUE(hook.style & wxFD_OPEN);
        EXPECT_EQ(hook.parent, static_cast<wxWindow*>(app->GetMainWindow()->GetFrame()));
        EXPECT_EQ(hook.busy, 1);
    }
    EXPECT_EQ(path, "/untouched");

    info.saveMode = 1;
    for (const bool prompt : {true, false})
    {
        info.overwritePrompt = prompt;
        // A fresh hook for each round keeps the style of the previous round from satisfying the
        // checks.
        ChooserHook hook(wxID_CANCEL, busyBefore);
        ui->FileDialog(info, path, false);
        EXPECT_TRUE(hook.style & wxFD_SAVE);
        EXPECT_EQ((hook.style & wxFD_OVERWRITE_PROMPT) != 0, prompt);
    }

    ChooserHook hook(wxID_CANCEL, busyBefore);
    EXPECT_FALSE(ui->DirectoryDialog(info, path, false));
    EXPECT_EQ(hook.shown, 1);
    EXPECT_EQ(path, "/untouched");
}

TEST_F(AppUIServices, BusyCursorCallsNest)
{
    // Two calls to switch on need two to switch off: after the first off the cursor is still busy,
    // after the second it is not.
    ui->BusyCursor(true, false);
    ui->BusyCursor(true, false);
    EXPECT_TRUE(wxIsBusy());
    ui->BusyCursor(false, false);
    EXPECT_TRUE(wxIsBusy());
    ui->BusyCursor(false, false);
    EXPECT_FALSE(wxIsBusy());
    ui->BusyCursor(false, false);
    EXPECT_FALSE(wxIsBusy()) << "an extra off does nothing";
    EXPECT_EQ(app->GetBusyCount(), busyBefore) << "the application's busy state is not touched";
}
