#include "VornTesting/RecordingUIServices.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Builds a dialog with count buttons labelled B0, B1 and so on. The default button is index 0 even
// when count is 0, and the cancel button keeps its initial value.
UIDialogInfo WithButtons(int count)
{
    UIDialogInfo info;
    for (int i = 0; i < count; ++i)
        info.buttons.push_back("B" + std::to_string(i));
    info.defaultButton = 0;
    return info;
}

TEST(RecordingUIServices, NoButtonOrMoreThanFourAnswersMinusOneWithoutShowing)
{
    RecordingUIServices services;
    // This single answer has to survive both refused calls below; the third call then receives it
    // and returns 1.
    services.QueueButton(1);

    EXPECT_EQ(services.ShowDialog(UIDialogInfo(), false, ""), -1);
    // Five is the first count above the limit, and the four buttons in the next call are the
    // highest count still shown.
    EXPECT_EQ(services.ShowDialog(WithButtons(5), false, ""), -1);
    EXPECT_EQ(services.ShowDialog(WithButtons(4), false, ""), 1); // script still unused

    ASSERT_EQ(services.Dialogs().size(), 3u);
    // Refused dialogs are recorded as well, so the list has three entries and only the shown flag
    // tells them apart.
    EXPECT_FALSE(services.Dialogs()[0].shown);
    EXPECT_FALSE(services.Dialogs()[1].shown);
    EXPECT_TRUE(services.Dialogs()[2].shown);
}

TEST(RecordingUIServices, AnswersScriptedButtonsAndKeys)
{
    RecordingUIServices services;
    // The buttons are Yes 0, No 1 and Cancel 2, with 0 as default and 2 as cancel. Enter therefore
    // answers 0 and Escape answers 2.
    const UIDialogInfo question = UIDialogInfo::YesNoCancelDialog("Save?", "Quit", 0);
    services.QueueButton(2);
    services.QueueEnter();
    services.QueueEscape();

    EXPECT_EQ(services.ShowDialog(question, true, ""), 2);
    EXPECT_EQ(services.ShowDialog(question, true, ""), 0);
    EXPECT_EQ(services.ShowDialog(question, true, ""), 2);
    // Unscripted: Enter, the default button.
    EXPECT_EQ(services.ShowDialog(UIDialogInfo::OkDialog("m", "t"), false, ""), 0);

    ASSERT_EQ(services.Dialogs().size(), 4u);
    EXPECT_TRUE(services.Dialogs()[2].scripted);
    // The fourth call found the script empty, so its record is marked unscripted although it was
    // answered like an Enter.
    EXPECT_FALSE(services.Dialogs()[3].scripted);
    EXPECT_TRUE(services.Dialogs()[0].stableState);
    EXPECT_EQ(services.Dialogs()[0].info.title, "Quit");
}

TEST(RecordingUIServices, DontShowAgainKeysIgnoreCase)
{
    RecordingUIServices services;
    EXPECT_FALSE(services.GetDontShowAgain("Heights.Warning"));

    // The second argument scripts the tick box: true stores the key given to ShowDialog, false
    // clears it, and leaving it out keeps what is stored.
    services.QueueButton(0, true);
    services.ShowDialog(UIDialogInfo::OkDialog("m", "t"), false, "Heights.Warning");
    EXPECT_TRUE(services.GetDontShowAgain("HEIGHTS.warning"));

    // Unticked box keeps the stored state; an explicit untick clears it.
    services.ShowDialog(UIDialogInfo::OkDialog("m", "t"), false, "heights.warning");
    EXPECT_TRUE(services.GetDontShowAgain("Heights.Warning"));
    services.QueueButton(0, false);
    services.ShowDialog(UIDialogInfo::OkDialog("m", "t"), false, "heights.WARNING");
    EXPECT_FALSE(services.GetDontShowAgain("heights.warning"));

    // Setting the state directly ignores case in the same way as ticking the box in a dialog.
    services.SetDontShowAgain("Other", true);
    EXPECT_TRUE(services.GetDontShowAgain("other"));
}

TEST(RecordingUIServices, FileAndFolderChoicesFollowTheScript)
{
    RecordingUIServices services;
    UIFileDialogInfo info;
    info.defaultFile = "planet.vorn";
    // The path goes in and comes out through the same variable. A recognisable start value lets
    // the record of the incoming path be told from the chosen one.
    std::string path = "before";

    services.QueueFileChoice("/planets/a.vorn");
    services.QueueFileCancel();
    // The directory answer waits apart from the file answers: the third file dialog below counts
    // as unscripted while this one is still queued.
    services.QueueDirectoryChoice("/planets");

    EXPECT_TRUE(services.FileDialog(info, path, true));
    EXPECT_EQ(path, "/planets/a.vorn");
    EXPECT_FALSE(services.FileDialog(info, path, true));
    EXPECT_FALSE(services.FileDialog(info, path, true)); // unscripted: cancelled
    // Neither the scripted nor the unscripted cancel touches the path, so it still holds the first
    // choice.
    EXPECT_EQ(path, "/planets/a.vorn");
    EXPECT_TRUE(services.DirectoryDialog(info, path, false));
    EXPECT_EQ(path, "/planets");

    ASSERT_EQ(services.FileDialogs().size(), 3u);
    // The incoming path is recorded before the choice overwrites it.
    EXPECT_EQ(services.FileDialogs()[0].pathIn, "before");
    EXPECT_EQ(services.FileDialogs()[0].info.defaultFile, "planet.vorn");
    EXPECT_TRUE(services.FileDialogs()[0].stableState);
    EXPECT_EQ(services.DirectoryDialogs().size(), 1u);
    // One log covers both kinds of dialog in call order, and cancelled calls are in it too.
    EXPECT_EQ(services.Calls(), (std::vector<std::string>{"FileDialog", "FileDialog", "FileDialog",
                                                          "DirectoryDialog"}));
}

TEST(RecordingUIServices, WithoutMainWindowNothingIsShown)
{
    RecordingUIServices services;
    services.SetHasMainWindow(false);
    // Both answers are queued to show that they have no effect while there is no main window.
    services.QueueButton(1);
    services.QueueFileChoice("/x.png");
    UIFileDialogInfo info;
    std::string path;

    // The result is the default button 0, not the queued 1 and not the -1 given for a bad button
    // count.
    EXPECT_EQ(services.ShowDialog(UIDialogInfo::YesNoDialog("m", "t"), false, ""), 0);
    EXPECT_FALSE(services.FileDialog(info, path, false));
    EXPECT_FALSE(services.StartProgress(0, "Work", true, 0));
    // A refused start pushes nothing on the stack, so there is no display to end.
    EXPECT_EQ(services.GetProgressDepth(), 0);
    EXPECT_EQ(services.GetProgressBar(), nullptr);
    EXPECT_FALSE(services.Dialogs()[0].shown);
}

TEST(RecordingUIServices, BusyCursorNestsAndRecordsOrder)
{
    RecordingUIServices services;
    services.BusyCursor(true, true);
    services.BusyCursor(true, false);
    EXPECT_EQ(services.BusyDepth(), 2);
    services.BusyCursor(false, false);
    services.BusyCursor(false, true);
    services.BusyCursor(false, false); // unmatched: stays at zero
    EXPECT_EQ(services.BusyDepth(), 0);
    // The unmatched call is recorded like the other four even though it left the depth alone.
    ASSERT_EQ(services.BusyCursorCalls().size(), 5u);
    EXPECT_TRUE(services.BusyCursorCalls()[0].stableState);
    EXPECT_FALSE(services.BusyCursorCalls()[2].on);
}

TEST(RecordingUIServices, ProgressStackCancellabilityAndDepth)
{
    RecordingUIServices services;
    EXPECT_EQ(services.GetProgressBar(), nullptr);
    services.EndProgress(); // nothing open: harmless

    ASSERT_TRUE(services.StartProgress(1, "Outer", false, 7));
    // Kept so that the same object can be recognised once the inner display has gone; it must not
    // be used after its own EndProgress.
    VornProgressBar* outer = services.GetProgressBar();
    ASSERT_TRUE(services.StartProgress(0, "Inner", true, 0));
    VornProgressBar* inner = services.GetProgressBar();

    EXPECT_EQ(services.GetProgressDepth(), 2);
    EXPECT_EQ(outer->GetMode(), 1);
    EXPECT_EQ(inner->GetMode(), 0);
    EXPECT_FALSE(outer->IsCancellable());
    EXPECT_FALSE(inner->IsCancellable()); // the display below is not cancellable
    // The fourth argument of StartProgress is only checked as recorded: the 7 passed for the outer
    // display comes back unchanged.
    EXPECT_EQ(services.ProgressStarts()[0].unused, 7u);

    services.EndProgress();
    EXPECT_EQ(services.GetProgressBar(), outer);
    services.EndProgress();
    EXPECT_EQ(services.GetProgressBar(), nullptr);
    EXPECT_EQ(services.GetProgressDepth(), 0);
    EXPECT_FALSE(services.ProgressWindowOpen());
    // Three calls: the one made with nothing open and the two that closed a display.
    EXPECT_EQ(services.EndProgressCalls(), 3);
}

TEST(RecordingUIServices, OnlyTheTopDisplayShowsItsTextAndValue)
{
    RecordingUIServices services;
    ASSERT_TRUE(services.StartProgress(0, "Rendering", true, 0));
    VornProgressBar* outer = services.GetProgressBar();
    EXPECT_EQ(services.ProgressTitle(), "Rendering");
    EXPECT_EQ(services.ProgressValueText(), "Progress: 0 %");

    outer->SetText("Tile 3", false);
    // 0.424 is 42.4 percent, which is shown as 42.
    outer->SetValue(0.424f, true);
    EXPECT_EQ(services.ProgressText(), "Tile 3");
    EXPECT_EQ(services.ProgressValueText(), "Progress: 42 %");

    ASSERT_TRUE(services.StartProgress(0, "Saving", true, 0));
    EXPECT_EQ(services.ProgressTitle(), "Saving");
    // A new display starts with empty text and 0 percent instead of inheriting from the one it
    // covers.
    EXPECT_EQ(services.ProgressText(), "");

    // The covered display still accepts updates, but they must not reach the visible text, value
    // or title.
    outer->SetText("Tile 4", false);
    outer->SetValue(0.9f, false);
    EXPECT_EQ(services.ProgressText(), "");
    EXPECT_EQ(services.ProgressValueText(), "Progress: 0 %");
    EXPECT_EQ(services.TopBar()->Title(), "Saving");

    // A null text is accepted and shows as empty.
    services.GetProgressBar()->SetText(nullptr, false);
    EXPECT_EQ(services.ProgressText(), "");
}

TEST(RecordingUIServices, PercentIsRoundedFractionTruncated)
{
    struct Case
    {
        float fraction;
        int percent;
    };
    // The ordinary results equal 100 times the fraction plus 0.5, cut towards zero. So 0.004 gives
    // 0.9 and then 0, 0.995 gives 100, and -0.5 gives -49.5 and then -49. Not-a-number yields 0,
    // and a value too large for an int yields INT_MAX.
    for (const Case& c : {Case{0.0f, 0}, Case{0.004f, 0}, Case{0.005f, 1}, Case{0.994f, 99},
                          Case{0.995f, 100}, Case{1.0f, 100}, Case{-0.5f, -49}, Case{NAN, 0},
                          Case{1e30f, INT_MAX}})
    {
        EXPECT_EQ(RecordingUIServices::ProgressPercent(c.fraction), c.percent) << c.fraction;
    }
    EXPECT_EQ(RecordingUIServices::ProgressValueText(0.5f), "Progress: 50 %");
}

TEST(RecordingUIServices, StopButtonCancelsOnlyCancellableDisplays)
{
    RecordingUIServices services;
    // The press is arranged before any display exists and takes effect on the third ping, so two
    // pings leave the display uncancelled.
    services.PressStopAfterPings(3);
    ASSERT_TRUE(services.StartProgress(0, "Work", true, 0));
    VornProgressBar* bar = services.GetProgressBar();
    bar->Ping();
    bar->Ping();
    EXPECT_FALSE(bar->WasCancelled());
    bar->Ping();
    EXPECT_TRUE(bar->WasCancelled());
    services.EndProgress();

    ASSERT_TRUE(services.StartProgress(0, "Uncancellable", false, 0));
    services.PressStop();
    // The press itself is remembered, but a display started as not cancellable does not turn it
    // into a cancellation.
    EXPECT_FALSE(services.GetProgressBar()->WasCancelled());
    EXPECT_TRUE(services.StopPressed());
}

TEST(RecordingUIServices, CurrentFileNameAndNeedsUpdateAreScripted)
{
    RecordingUIServices services;
    EXPECT_EQ(services.GetCurrentFileName(), "");
    services.SetCurrentFileName("/planets/earth.vorn");
    EXPECT_EQ(services.GetCurrentFileName(), "/planets/earth.vorn");

    ASSERT_TRUE(services.StartProgress(0, "Work", false, 0));
    EXPECT_FALSE(services.GetProgressBar()->NeedsUpdate());
    // The new answer applies to the display that is already open, not just to later ones.
    services.SetNeedsUpdateAnswer(true);
    EXPECT_TRUE(services.GetProgressBar()->NeedsUpdate());
    // Both questions are counted, whichever answer they got.
    EXPECT_EQ(services.TopBar()->NeedsUpdateCalls(), 2);
}
} // namespace
