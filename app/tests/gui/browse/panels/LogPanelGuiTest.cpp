// The browse log panel in the running program under Xvfb: entries made from
// the view with the real pointer, stepped through with the scroll bar,
// renamed with the keyboard, removed, jumped to after the save question,
// kept through a planet file, and movie entries played along their path.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "BrowseModeTest.h"
#include "RealPointer.h"
#include "TextFit.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMovieBar.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornSliderC.h"
#include "browse/MenuPanel.h"
#include "VornUI/AssetManager.h"
#include "services/GlobalAssets.h"
#include "browse/VornBUIHQ.h"
#include "browse/VornLogEntry.h"
#include "browse/panels/VornLogPanelWidget.h"
#include "browse/panels/VornMoviePanelWidget.h"
#include "browse/panels/VornStatusWidget.h"
#include "shell/ApplicationData.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"
#include "shell/VornThumbNailWindow.h"
#include "view/CameraPathRecorder.h"
#include "view/MainGLWindow.h"

using imagepixels::Painted;
using realpointer::ClickAt;
using realpointer::PointerTo;
using realpointer::ScreenCentre;

namespace
{
// TearDown loads this file again after each test, so a test that changed the planet leaves the
// next one the usual starting state.
std::string StartUpPlanetPath() { return GetApplicationPath() + "/vorndata/default.pkx"; }

// Works for any control whose GetText fills a std::string, so the tests read the single-line and
// the multi-line fields in the same way.
template <class Box>
std::string FieldText(Box* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

// Positions and parameters are read and written in this one context, so values taken at different
// moments of a test can be compared directly.
FunContext* BaseContext() { return globalCore->BaseFunContext(); }
Camera* TheCamera() { return globalCore->GetCurrentCamera(); }

Vec3d TheCameraPosition()
{
    Vec3d p;
    TheCamera()->GetPosition(p, BaseContext());
    return p;
}

// Reads parameter 0 of the planet object. The save question test writes the same parameter and
// uses its value to tell the changed planet from the one an entry brings back.
double BodyRadius() { return globalCore->PlanetObject()->GetParam(0)->GetDouble(BaseContext()); }

// The camera somewhere else than where the entries were made.
void MoveAndTurnCamera(double up)
{
    // Pushes the camera outwards along the line from the origin through its position, so the
    // distance moved is exactly up: two calls with 250 and 400 end 650 away from the start. The
    // position must not be the origin, because it is divided by its own length.
    const Vec3d p = TheCameraPosition();
    TheCamera()->SetPosition(p + p / p.Length() * up, BaseContext());
    // A unit quaternion: 0.01 + 0.04 + 0.09 + 0.86 adds up to 1. Change one component and the last
    // one has to be worked out again.
    TheCamera()->SetRotation(Quaternion(0.1, 0.2, 0.3, 0.927361849549570));
    TheCamera()->Invalidate();
}

// The fixture opens the log panel on an empty log and puts the program back afterwards. Log()
// gives direct access to the application's entries, while the button helpers go through the panel,
// so a test can prepare data behind the panel's back and then check what the panel makes of it.
class LogPanel : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp only returns from that function. Without the check
        // after it, this SetUp would go on with pointers that may not have been set.
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        panel = browse->GetLogPanel();
        ASSERT_NE(panel, nullptr);
        // Real pointer clicks land on whatever window is topmost at that spot, so the frame is
        // raised before a test clicks in it.
        main->GetFrame()->Raise();
        browse->ShowLogPanel();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, EffectWaitMs));
        // The tests count entries from zero, so entries left over from an earlier test are caught
        // here and not in the middle of a test. An index of -1 means that no entry is shown.
        ASSERT_TRUE(Log().empty());
        ASSERT_EQ(panel->GetShownIndex(), -1);
    }

    // Runs after a failed ASSERT too, so it assumes nothing about how far the test got. Playback
    // stops before its path is cleared, the log is emptied before the start-up planet is loaded,
    // and the changed mark is cleared once more after the load so that none of these steps leaves
    // it set.
    void TearDown() override
    {
        app->StopPathPlayback();
        app->ClearPath();
        Log().clear();
        globalCore->SetModified(false);
        app->LoadPlanetFile(StartUpPlanetPath());
        app->SetPlanetFileName("");
        app->UpdateWindowTitle();
        globalCore->SetModified(false);
        browse->GetMenuPanel()->ShowDefaultPanel(true);
        app->ResetBusy();
    }

    // Returns the application's own list, not a copy. Changes made through it do not pass through
    // the panel, so a test calls RebuildFromLog or ShowEntry when the panel has to take notice.
    std::vector<std::unique_ptr<VornLogEntry>>& Log() { return app->GetApplicationData().LogEntries(); }

    void Press(wxWindow* control) { realpointer::ClickOn(control); }

    // The add button pressed as a user would, until the log holds count.
    void AddByButton(size_t count)
    {
        // count is the size the log should reach, not the number of entries to add. The click is
        // handled by the event loop, so the size is waited for and not read straight away.
        Press(panel->GetButton(VornLogPanelWidget::AddId));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Log().size() == count; }, EffectWaitMs));
    }

    void RemoveByButton(size_t count)
    {
        // As with adding, count is the size left afterwards: removing one of three entries is
        // RemoveByButton(2).
        Press(panel->GetButton(VornLogPanelWidget::RemoveId));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Log().size() == count; }, EffectWaitMs));
    }

    // The camera path a descent of ten samples over start, about 40 ms
    // apart, from 900 units down to 0, on the running clock that playback
    // follows too.
    void SetDescentPath(const Vec3d& start)
    {
        Camera* camera = TheCamera();
        // Dividing by the length gives a unit vector, so the factors in place() are real distances
        // above start.
        const Vec3d up = start / start.Length();
        CameraPathRecorder made(33);
        auto place = [&](int i) {
            // Sample 0 is 900 above start, sample 4 is 500 and sample 9 is exactly start, where
            // the camera is left when the path is done.
            camera->SetPosition(start + up * (900.0 - 100.0 * i), BaseContext());
            camera->Invalidate();
        };
        // The camera has to stand at 900 before the recording starts. The loop itself only records
        // 800 down to 0, and the playback test expects the path to begin at 900.
        place(0);
        made.StartRecording();
        for (int i = 1; i < 10; ++i)
        {
            // Nine waits of 40 ms make the recording last at least about 360 ms. The test of a
            // late range start relies on half of that still being longer than 0.1 s.
            wxMilliSleep(40);
            place(i);
            made.RecordSample(camera);
        }
        made.StopRecording();
        app->SetCameraPath(made);
    }

    void Command(int id)
    {
        // The command is only posted here. The pump after it lets the event loop carry it out,
        // because callers check the result right after this returns.
        ASSERT_TRUE(main->PostCommand(id));
        EmbeddedArvelle::Pump(50);
    }

    // The movie controls shown, the jump button hidden, or the other way.
    void ExpectMovieControls(bool movie, bool entry = true)
    {
        // The jump button and the movie controls exclude each other. An empty log shows neither,
        // which is what entry = false stands for: the jump button is expected only for entry &&
        // !movie.
        EXPECT_EQ(panel->GetPlayToggle()->IsShown(), movie);
        EXPECT_EQ(panel->GetButton(VornLogPanelWidget::MovieStartId)->IsShown(), movie);
        EXPECT_EQ(panel->GetButton(VornLogPanelWidget::MovieEndId)->IsShown(), movie);
        EXPECT_EQ(panel->GetSlider()->IsShown(), movie);
        EXPECT_EQ(panel->GetDurationField()->IsShown(), movie);
        EXPECT_EQ(panel->GetCurrentTimeField()->IsShown(), movie);
        EXPECT_EQ(panel->GetButton(VornLogPanelWidget::JumpId)->IsShown(), entry && !movie);
    }

    // The full picture of a panel with no entry: placeholder title that cannot be edited, no
    // number, no picture and neither set of buttons. Tests use it both before the first entry and
    // after the last one is gone.
    void ExpectEmpty()
    {
        EXPECT_EQ(panel->GetShownEntry(), nullptr);
        EXPECT_EQ(FieldText(panel->GetTitleField()), VornLogPanelWidget::EmptyTitle);
        EXPECT_FALSE(panel->GetTitleField()->IsEditable());
        EXPECT_FALSE(panel->GetNumberField()->IsShown());
        EXPECT_FALSE(panel->GetThumbnail()->HasImage());
        ExpectMovieControls(false, false);
    }

    // Not owned: it belongs to the browse interface and is set in SetUp.
    VornLogPanelWidget* panel = nullptr;
    // Records the dialogs and progress displays the program asks for and hands out the answers
    // queued by a test. It must stay declared before installed, which holds a reference to it:
    // members are destroyed in reverse order, so installed goes first.
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    ScratchFolder scratch;
};
} // namespace

TEST_F(LogPanel, AddStepAndRemoveEntries)
{
    ExpectEmpty();

    const Vec3d made = TheCameraPosition();
    AddByButton(1);
    EXPECT_TRUE(globalCore->IsModified()) << "an addition marks the planet changed";
    EXPECT_EQ(panel->GetShownIndex(), 0);
    EXPECT_EQ(panel->GetShownEntry(), Log()[0].get());
    // The number field counts from 1 while GetShownIndex counts from 0.
    EXPECT_EQ(FieldText(panel->GetNumberField()), "1");
    EXPECT_TRUE(panel->GetNumberField()->IsShown());
    EXPECT_EQ(FieldText(panel->GetTitleField()), "Untitled");
    EXPECT_TRUE(panel->GetTitleField()->IsEditable());
    EXPECT_TRUE(panel->GetDescriptionField()->IsEditable());
    EXPECT_EQ(FieldText(panel->GetLatitudeField()), Log()[0]->latitudeText);
    EXPECT_EQ(FieldText(panel->GetYearField()), Log()[0]->yearText);
    EXPECT_FALSE(Log()[0]->snapshot.empty());
    ASSERT_NE(Log()[0]->thumbnail, nullptr);
    EXPECT_EQ(Log()[0]->thumbnail->GetWidth(), 100);
    EXPECT_TRUE(panel->GetThumbnail()->HasImage());
    EXPECT_EQ(panel->GetScrollBar()->GetValue(), 0.0) << "the first entry leaves the scroll bar where it is";
    ExpectMovieControls(false);

    // Moves the view between the first entry and the other two. The check further down that the
    // camera is not back at its first place shows that adding entries does not move it.
    MoveAndTurnCamera(100.0);
    AddByButton(2);
    AddByButton(3);
    EXPECT_EQ(panel->GetShownIndex(), 2) << "a new entry is shown at the end";
    EXPECT_EQ(FieldText(panel->GetNumberField()), "3");
    // The bar's value is the index of the shown entry, so the last of three entries is at 2.
    EXPECT_DOUBLE_EQ(panel->GetScrollBar()->GetValue(), 2.0);
    EXPECT_LT(Log()[0]->id, Log()[2]->id);
    EXPECT_NE(TheCameraPosition(), made);

    // Showing entry 2 of 3 by the bar's middle, then removing it: the bar's
    // value, now over two entries, points at the first.
    panel->GetScrollBar()->SetValue(0.5);
    panel->ShowEntry(1);
    // The plain pointer stays good through the removal: the list moves its unique_ptrs up, but the
    // entries themselves stay where they are in memory.
    VornLogEntry* third = Log()[2].get();
    RemoveByButton(2);
    EXPECT_EQ(Log()[1].get(), third) << "later entries move up one place";
    // The cast drops the fraction, so a bar value of 0.5, for example, stands for index 0.
    EXPECT_EQ(panel->GetShownIndex(), static_cast<int>(panel->GetScrollBar()->GetValue()));
    EXPECT_EQ(panel->GetShownEntry(), Log()[panel->GetShownIndex()].get());
    RemoveByButton(1);
    RemoveByButton(0);
    ExpectEmpty();
    EXPECT_DOUBLE_EQ(panel->GetScrollBar()->GetRange(), 0.0);

    // Nothing to remove: nothing happens.
    globalCore->SetModified(false);
    // Called directly for its return value: false says that nothing was removed, and the planet
    // must then not be marked changed either.
    EXPECT_FALSE(panel->RemoveSelectedEntry());
    EXPECT_FALSE(globalCore->IsModified());
}

// A planet file takes back at most VornLogEntry::MaxEntries entries: one
// more would make every later save refused as a damaged log.
TEST_F(LogPanel, AddRefusesAnEntryPastWhatAPlanetFileHoldsAndSaysWhy)
{
    ApplicationData& data = app->GetApplicationData();
    // Blank entries are pushed straight into the list up to one short of the limit, since making
    // that many through the button would take far too long. Only the last place is filled by a
    // real click.
    while (static_cast<std::int64_t>(Log().size()) < VornLogEntry::MaxEntries - 1)
    {
        Log().push_back(std::make_unique<VornLogEntry>());
        Log().back()->id = data.TakeLogId();
    }
    AddByButton(static_cast<size_t>(VornLogEntry::MaxEntries));
    // The limit itself is still allowed: the entry that fills the last place brings up no message.
    EXPECT_TRUE(ui.Dialogs().empty());

    // The successful addition marked the planet changed. The mark is cleared so that the check at
    // the end speaks for the refused click alone.
    globalCore->SetModified(false);
    Press(panel->GetButton(VornLogPanelWidget::AddId));
    // The log's size is not supposed to change here, so the dialog is the only sign that the click
    // was handled.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !ui.Dialogs().empty(); }, EffectWaitMs));
    EXPECT_EQ(Log().size(), static_cast<size_t>(VornLogEntry::MaxEntries));
    EXPECT_EQ(ui.Dialogs().back().info.title, "Log Full");
    EXPECT_NE(ui.Dialogs().back().info.message.find("100000 entries"), std::string::npos)
        << ui.Dialogs().back().info.message;
    EXPECT_FALSE(globalCore->IsModified());

    // The last entry's number is shown whole.
    panel->RebuildFromLog();
    EXPECT_EQ(FieldText(panel->GetNumberField()), "100000");
    // Having the right text in the field is not enough, as six digits could still be cut off on
    // screen.
    EXPECT_TRUE(textfit::ShowsWhole(panel->GetNumberField(), "100000"));
}

TEST_F(LogPanel, CloseButtonBringsTheDefaultPanelBack)
{
    MenuPanel* panels = browse->GetMenuPanel();
    // Panels are compared by address, so this shows that the very panel under test is the current
    // one.
    ASSERT_EQ(panels->GetCurrent(), panel);
    EXPECT_EQ(panels->GetPanel(MenuPanel::Log), panel);
    Press(panel->GetButton(VornLogPanelWidget::CloseId));
    ASSERT_TRUE(
        EmbeddedArvelle::PumpUntil([&] { return panels->GetCurrent() == panels->GetPanel(MenuPanel::Default); },
                                   EffectWaitMs));
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(LogPanel, ScrollBarDragPreviewsAndShowsEntries)
{
    AddByButton(1);
    VornScrollBar* bar = panel->GetScrollBar();
    // Worked out afresh on each call, because the tab moves with the bar's value and adding
    // entries changes that value. The point is 4 pixels below the tab's top edge, in screen
    // coordinates.
    auto tab = [bar] { return bar->ClientToScreen(wxPoint(bar->GetSize().x / 2, bar->GetTabPosition() + 4)); };
    // With one entry a press hides nothing and a drag previews number 1.
    PointerTo(tab());
    wxUIActionSimulator mouse;
    mouse.MouseDown();
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(40);
    EXPECT_TRUE(panel->GetTitleField()->IsShown());
    EXPECT_TRUE(panel->GetButton(VornLogPanelWidget::JumpId)->IsShown());
    mouse.MouseUp();
    ASSERT_TRUE(HandleSentInput());
    panel->PreviewScrollPosition();
    EXPECT_EQ(FieldText(panel->GetNumberField()), "1");

    AddByButton(2);
    AddByButton(3);
    // Written behind the panel's back while entry 3 is shown. The title can therefore only appear
    // on screen once the release shows entry 1.
    Log()[0]->title = "first";
    // Press on the tab at the end, drag it to the top, release.
    PointerTo(tab());
    mouse.MouseDown();
    // With several entries a press hides the fields, unlike the press with a single entry above.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !panel->GetTitleField()->IsShown(); }, EffectWaitMs))
        << "a press hides the entry's fields";
    EXPECT_FALSE(panel->GetButton(VornLogPanelWidget::JumpId)->IsShown());
    const wxPoint top = bar->ClientToScreen(wxPoint(bar->GetSize().x / 2, 0));
    // Moves up in steps of 20 pixels so that the bar sees a drag and not one jump. From 95 with
    // the top at 10 it visits 95, 75, 55, 35 and 15, and the move after the loop lands on 10
    // exactly.
    for (int y = tab().y; y > top.y; y -= 20)
        PointerTo(wxPoint(top.x, y));
    PointerTo(top);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return FieldText(panel->GetNumberField()) == "1"; }, EffectWaitMs))
        << "the drag previews the entry under the tab";
    EXPECT_EQ(panel->GetShownIndex(), 2) << "nothing is shown before the release";
    mouse.MouseUp();
    // Only the release turns the previewed number into the shown entry, which also brings the
    // hidden fields back.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetShownIndex() == 0; }, EffectWaitMs));
    EXPECT_TRUE(panel->GetTitleField()->IsShown());
    EXPECT_TRUE(panel->GetButton(VornLogPanelWidget::JumpId)->IsShown());
    EXPECT_EQ(FieldText(panel->GetTitleField()), "first");
}

TEST_F(LogPanel, TitleTypedOnTheKeyboardGoesIntoTheShownEntryOnly)
{
    AddByButton(1);
    AddByButton(2);
    // Adding left the second entry on show, so the first has to be chosen before its title is
    // typed.
    panel->ShowEntry(0);
    Log()[1]->title = "second";
    globalCore->SetModified(false);

    Press(panel->GetTitleField());
    // Simulated keys go to whatever has the focus, so typing must wait until the field really has
    // it.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == panel->GetTitleField(); },
                                           EffectWaitMs));
    wxUIActionSimulator keys;
    // Selects the whole title, so that the typed word replaces "Untitled" and is not inserted into
    // it.
    keys.Char('a', wxMOD_CONTROL);
    keys.Text("Harbour");
    keys.Char(WXK_RETURN);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Log()[0]->title == "Harbour"; }, EffectWaitMs));
    EXPECT_TRUE(globalCore->IsModified()) << "a finished edit marks the planet changed";

    // The description is taken when the focus leaves it.
    Press(panel->GetDescriptionField());
    ASSERT_TRUE(
        EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == panel->GetDescriptionField(); },
                                   EffectWaitMs));
    // The checks look for the word and not for the whole text, because where it lands depends on
    // the caret and on what the description already holds.
    keys.Text(" Busy");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return FieldText(panel->GetDescriptionField()).find("Busy") != std::string::npos; }, EffectWaitMs));
    EXPECT_EQ(Log()[0]->description.find("Busy"), std::string::npos) << "nothing is taken while typing";
    // Clicking the title takes the focus away from the description, and that is the moment its
    // text goes into the entry.
    Press(panel->GetTitleField());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Log()[0]->description.find("Busy") != std::string::npos; },
                                           EffectWaitMs));

    // Still typing in the title when another entry is shown: the typed text
    // stays with its entry and the other entry's title is shown.
    keys.Text("side");
    // "Harbourside" means that the click left the caret behind the existing text. Waiting for it
    // also makes sure that all four keys have arrived before another entry is shown.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return FieldText(panel->GetTitleField()) == "Harbourside"; },
                                           EffectWaitMs));
    // The focus is still in the title, so no loss of focus has stored the text yet: ShowEntry has
    // to do it before it switches.
    ASSERT_EQ(wxWindow::FindFocus(), panel->GetTitleField());
    panel->ShowEntry(1);
    EXPECT_EQ(Log()[0]->title, "Harbourside");
    EXPECT_EQ(FieldText(panel->GetTitleField()), "second");
    // Going back shows that the switch stored the typed text in the entry it belonged to, and that
    // the other entry kept its own title.
    panel->ShowEntry(0);
    EXPECT_EQ(Log()[1]->title, "second");
    EXPECT_EQ(FieldText(panel->GetTitleField()), "Harbourside");
}

TEST_F(LogPanel, AnEditFinishedAfterTheLogWasReplacedReachesNoEntry)
{
    AddByButton(1);
    Press(panel->GetTitleField());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == panel->GetTitleField(); },
                                           EffectWaitMs));
    wxUIActionSimulator().Text("Gone");
    // Nothing was selected first, so the word lands somewhere in "Untitled" and is searched for,
    // not compared.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return FieldText(panel->GetTitleField()).find("Gone") != std::string::npos; }, EffectWaitMs));
    // A planet load empties the log before the panel is rebuilt, and its
    // messages take the focus: the entry the panel showed is no longer the
    // application's (kept alive here to see whether it is written).
    const std::unique_ptr<VornLogEntry> old = std::move(Log()[0]);
    // The move left a null pointer in the list, and clearing drops it before the panel can come
    // across it.
    Log().clear();
    globalCore->SetModified(false);
    // Clicking the view takes the focus from the title, which ends the edit while the panel still
    // shows the old entry.
    ClickAt(ScreenCentre(main->GetGLWindow()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() != panel->GetTitleField(); },
                                           EffectWaitMs));
    // A watch that the planet is not marked changed: nothing ends it early,
    // so it stays short.
    EmbeddedArvelle::PumpUntil([&] { return globalCore->IsModified(); }, 300);
    EXPECT_EQ(old->title, "Untitled");
    EXPECT_FALSE(globalCore->IsModified());
    panel->RebuildFromLog();
    ExpectEmpty();
}

TEST_F(LogPanel, EntrySurvivesSaveOpenAndJump)
{
    const Vec3d where = TheCameraPosition();
    const Quaternion facing = TheCamera()->GetRotation();
    AddByButton(1);
    Log()[0]->title = "Lookout";

    const std::string file = scratch.File("Logged.pkx");
    // The answer has to be queued before the command, because the command asks for the file while
    // it runs.
    ui.QueueFileChoice(file);
    Command(CMD_SAVE_AS);
    ASSERT_EQ(app->GetPlanetFileName(), file);
    ASSERT_FALSE(globalCore->IsModified());

    MoveAndTurnCamera(250.0);
    // Emptying the log first proves that the entry seen after opening comes from the file.
    Log().clear();
    panel->RebuildFromLog();
    ExpectEmpty();
    ui.QueueFileChoice(file);
    Command(CMD_OPEN_PLANET);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(panel->GetShownIndex(), 0) << "a load shows the last entry";
    EXPECT_EQ(FieldText(panel->GetTitleField()), "Lookout");
    // Moves away once more after the load, so that the jump has a distance to cover wherever the
    // load put the camera.
    MoveAndTurnCamera(400.0);
    ASSERT_GT((TheCameraPosition() - where).Length(), 100.0);
    // A planet marked changed would bring up the save question, and the jump would wait for an
    // answer that nobody queued.
    ASSERT_FALSE(globalCore->IsModified());

    const size_t dialogs = ui.Dialogs().size();
    Press(panel->GetButton(VornLogPanelWidget::JumpId));
    // The wait accepts 1 unit so that it ends as soon as the camera arrives. The loops below then
    // hold position and rotation to 1e-9.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return (TheCameraPosition() - where).Length() < 1.0; }, EffectWaitMs));
    const Vec3d back = TheCameraPosition();
    const Quaternion turned = TheCamera()->GetRotation();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(back[i], where[i], 1e-9) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(turned[i], facing[i], 1e-9) << i;
    EXPECT_EQ(ui.Dialogs().size(), dialogs) << "an unchanged planet is not asked about";
    EXPECT_FALSE(globalCore->IsModified()) << "a jump alone does not mark the planet changed";
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(LogPanel, JumpAsksToSaveAChangedPlanet)
{
    const Vec3d where = TheCameraPosition();
    AddByButton(1);
    const std::string file = scratch.File("Asked.pkx");
    ui.QueueFileChoice(file);
    Command(CMD_SAVE_AS);
    ASSERT_EQ(app->GetPlanetFileName(), file);

    // answer is the button's index: 0 is Yes, 1 is No, 2 is Cancel. withFile says whether the
    // planet has a file name, since without one Yes leads to the file chooser. saved says whether
    // the changed planet must be found in the file afterwards.
    struct Case
    {
        const char* what;
        int answer;
        bool withFile;
        bool jumps;
        bool modifiedAfter;
        bool saved;
    };
    const Case cases[] = {
        {"Cancel changes nothing", 2, true, false, true, false},
        // The log and queue are still unsaved: quitting must still ask.
        {"No jumps without saving", 1, true, true, true, false},
        {"Yes saves, then jumps", 0, true, true, false, true},
        // The save chooser cancelled: the jump would lose the changes.
        {"Yes with the save cancelled changes nothing", 0, false, false, true, false},
    };
    // The cases run one after another in the same program, so each sets the file name, camera,
    // radius and changed mark anew and does not count on what the case before left.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        app->SetPlanetFileName(c.withFile ? file : "");
        MoveAndTurnCamera(300.0);
        // Taken from the current value, so it differs from it even when an earlier case kept its
        // own change.
        const double radius = BodyRadius() + 1000.0;
        globalCore->PlanetObject()->GetParam(0)->Set(radius, BaseContext());
        globalCore->SetModified(true);
        const size_t dialogs = ui.Dialogs().size();
        ui.QueueButton(c.answer);
        if (!c.withFile)
            ui.QueueFileCancel();
        Press(panel->GetButton(VornLogPanelWidget::JumpId));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ui.Dialogs().size() > dialogs; }, EffectWaitMs));
        // The question is counted when it is asked. The extra time lets the answer take effect,
        // whether that is a save, a jump or nothing.
        EmbeddedArvelle::Pump(100);
        // Looks up the first dialog after the click by its index, because the answer may bring up
        // further ones behind it.
        const auto& asked = ui.Dialogs()[dialogs];
        EXPECT_EQ(asked.info.message, "Do you wish to save the changes you have made to the current planet?");
        EXPECT_EQ(asked.info.title, "Warning");
        EXPECT_EQ((TheCameraPosition() - where).Length() < 1e-6, c.jumps);
        if (!c.jumps)
        {
            EXPECT_GT((TheCameraPosition() - where).Length(), 100.0);
            EXPECT_DOUBLE_EQ(BodyRadius(), radius) << "the changed planet stays";
        }
        EXPECT_EQ(globalCore->IsModified(), c.modifiedAfter);
        if (c.saved)
        {
            // The jump put the entry's planet in place of the changed one, so only loading the
            // file again can show that the changes were saved.
            ASSERT_TRUE(app->LoadPlanetFile(file));
            EXPECT_DOUBLE_EQ(BodyRadius(), radius) << "the changes reached the file";
            // Loading replaced the log, so the loaded entry is shown again to give the next case
            // something to jump to.
            panel->ShowEntry(0);
        }
        EXPECT_EQ(app->GetBusyCount(), 0);
    }
}

TEST_F(LogPanel, EntryWhoseSnapshotDoesNotLoadIsRefused)
{
    AddByButton(1);
    // The length is given because the text holds a zero byte: 12 letters and spaces plus 3 bytes
    // make 15. Without it the string would end after "planet".
    Log()[0]->snapshot = std::string("not a planet\0\x01\x02", 15);
    // With the mark cleared no save question comes first, so the dialog waited for below is the
    // refusal.
    globalCore->SetModified(false);
    MoveAndTurnCamera(300.0);
    const Vec3d moved = TheCameraPosition();
    const double radius = BodyRadius();
    const size_t dialogs = ui.Dialogs().size();
    Press(panel->GetButton(VornLogPanelWidget::JumpId));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ui.Dialogs().size() > dialogs; }, EffectWaitMs));
    EXPECT_NE(ui.Dialogs().back().info.message.find("could not be loaded"), std::string::npos);
    std::string status;
    app->GetMainWindow()->GetBUIHQ()->GetStatusWidget()->GetTextField()->GetText(status);
    EXPECT_EQ(status, "Error Occurred....");
    EXPECT_LT((TheCameraPosition() - moved).Length(), 1.0) << "the camera stays where it was";
    EXPECT_DOUBLE_EQ(BodyRadius(), radius);
    EXPECT_FALSE(globalCore->IsModified());
    EXPECT_EQ(Log().size(), 1u) << "the entry is kept";
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(LogPanel, MovieEntryPlaysItsPathBack)
{
    Camera* camera = TheCamera();
    const Vec3d start = TheCameraPosition();
    const Vec3d up = start / start.Length();
    SetDescentPath(start);
    // Playback takes 1.5 s however long the recording was. The entry made next carries this
    // duration, which is checked again once its path has come back.
    ASSERT_TRUE(app->SetPathPlaybackDuration(1.5));
    camera->SetPosition(start, BaseContext());
    ASSERT_TRUE(panel->AddEntry(VornLogEntry::MovieKind));
    ExpectMovieControls(true);
    EXPECT_EQ(FieldText(panel->GetDurationField()), " 0m 01.5s");
    // The text before any time has been set. SetTime(0) would write " 0m 00.0s", so the two can be
    // told apart further down.
    EXPECT_EQ(FieldText(panel->GetCurrentTimeField()), "0m 0s");
    // With the path gone from the application, the path found once playing starts must come from
    // the entry.
    app->ClearPath();

    // Play: the entry's planet and path come back and the camera flies down
    // through the recorded heights.
    std::vector<double> seen;
    Press(panel->GetPlayToggle());
    ASSERT_TRUE(globalCore->IsModified()) << "the new entry is not saved yet";
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->IsPlaying(); }, EffectWaitMs));
    EXPECT_TRUE(globalCore->IsModified()) << "the entry's planet came back, the unsaved entry is still there";
    // The panel follows the playback as an animation listener and has to be off that list again
    // whenever playing stops.
    EXPECT_TRUE(browse->GetAnimationListeners().Contains(panel));
    EXPECT_TRUE(app->HasPath());
    EXPECT_DOUBLE_EQ(app->GetPathPlaybackDuration(), 1.5);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            // The wait's condition also collects data: each time it is tested it notes the
            // camera's height over start, so the list traces the flight until it ends.
            seen.push_back(DotProd(TheCameraPosition() - start, up));
            return !app->IsPathPlaying();
        },
        EffectWaitMs));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !panel->GetPlayToggle()->GetOn(); }, EffectWaitMs))
        << "the end of playback turns the toggle off";
    EXPECT_FALSE(browse->GetAnimationListeners().Contains(panel));
    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i], seen[i - 1] + 1e-6) << "the flight only descends";
    // The 900 units take 1.5 s, roughly 600 a second, so the first look may come some 0.6 s late
    // and still be above 500.
    EXPECT_GT(seen.front(), 500.0);
    EXPECT_LT(seen.back(), 150.0);
    EXPECT_GT(panel->GetSlider()->GetValue(), 0.8);
    EXPECT_NE(FieldText(panel->GetCurrentTimeField()), "0m 0s") << "the time follows the playback";

    // Go to end seeks to the playback duration, go to start to time 0.
    Press(panel->GetButton(VornLogPanelWidget::MovieEndId));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSlider()->GetValue() == 1.0; }, EffectWaitMs));
    EXPECT_NEAR(app->GetPathTime(), 1.5, 1e-9);
    EXPECT_EQ(FieldText(panel->GetCurrentTimeField()), " 0m 01.5s");
    Press(panel->GetButton(VornLogPanelWidget::MovieStartId));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSlider()->GetValue() == 0.0; }, EffectWaitMs));
    EXPECT_NEAR(app->GetPathTime(), 0.0, 1e-9);
    EXPECT_NEAR(DotProd(TheCameraPosition() - start, up), 900.0, 1.0);
    EXPECT_EQ(FieldText(panel->GetCurrentTimeField()), " 0m 00.0s");

    // Dragging the slider's knob seeks the path to the slider's share of
    // the playback duration.
    VornSliderC* slider = panel->GetSlider();
    // The slider has just gone back to 0, so its knob is at the left end, where this point lies.
    const wxPoint knob = slider->ClientToScreen(wxPoint(18 + 6, slider->GetSize().y / 2));
    PointerTo(knob);
    wxUIActionSimulator mouse;
    mouse.MouseDown();
    EmbeddedArvelle::Pump(30);
    for (int dx = 10; dx <= 60; dx += 10)
        PointerTo(knob + wxPoint(dx, 0));
    mouse.MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return slider->GetValue() > 0.2; }, EffectWaitMs));
    // The time is the slider's share of the duration: a value of 0.4 would give 0.6 s.
    EXPECT_NEAR(app->GetPathTime(), 1.5 * slider->GetValue(), 1e-9);
    EXPECT_EQ(FieldText(panel->GetCurrentTimeField()), VornLogEntry::DurationText(app->GetPathTime()))
        << "the time follows the knob";
    const double height = DotProd(TheCameraPosition() - start, up);
    // How far 60 pixels carry the knob depends on the slider's width, so only the two ends of the
    // descent are ruled out.
    EXPECT_LT(height, 850.0);
    EXPECT_GT(height, 50.0);

    // Playing, then switched off by the user. The entry plays for minutes, so
    // on a loaded machine the click rather than the end of the path stops it.
    SetDescentPath(start);
    ASSERT_TRUE(app->SetPathPlaybackDuration(600.0));
    ASSERT_TRUE(panel->AddEntry(VornLogEntry::MovieKind));
    app->ClearPath();
    // Cleared after the entry was added, since the addition marks the planet changed by itself.
    globalCore->SetModified(false);
    realpointer::ClickOn(panel->GetPlayToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->IsPlaying(); }, EffectWaitMs));
    EXPECT_FALSE(globalCore->IsModified()) << "playing alone leaves nothing to save";
    realpointer::ClickOn(panel->GetPlayToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !panel->IsPlaying(); }, EffectWaitMs));
    EXPECT_LT(app->GetPathTime(), 600.0) << "the click stopped the play";
    EXPECT_FALSE(app->IsPathPlaying());
    EXPECT_FALSE(panel->GetPlayToggle()->GetOn());
    EXPECT_FALSE(browse->GetAnimationListeners().Contains(panel));
}

// With a played range that starts late in the recording, the log panel's
// slider and the movie panel's knob seek to the same playback time and put
// the camera in the same place, and playing the entry flies the range.
TEST_F(LogPanel, MovieSeeksAgreeOnAPlayedRangeThatStartsLate)
{
    const Vec3d start = TheCameraPosition();
    const Vec3d up = start / start.Length();
    auto height = [&] { return DotProd(TheCameraPosition() - start, up); };
    SetDescentPath(start);
    // Half of the recording is cut off at the front. Playback time then counts from the start of
    // the range, so time 0 is about 450 units up and not 900.
    ASSERT_TRUE(app->SetPathRangeStart(0.5 * app->GetPathDuration()));
    const double playback = app->GetPathPlaybackDuration();
    ASSERT_GT(playback, 0.1);
    ASSERT_LT(playback, app->GetPathDuration());

    panel->SeekMovie(0.0);
    const double rangeStartHeight = height();
    EXPECT_NEAR(app->GetPathTime(), 0.0, 1e-12);
    EXPECT_LT(rangeStartHeight, 600.0) << "the range starts half-way down";
    panel->SeekMovie(0.5);
    const double logTime = app->GetPathTime();
    const Vec3d logPlace = TheCameraPosition();
    EXPECT_NEAR(logTime, 0.5 * playback, 1e-12);
    EXPECT_LT(height(), rangeStartHeight - 50.0);
    EXPECT_GT(height(), 50.0) << "half-way through the range, short of its end";

    VornMoviePanelWidget* movie = browse->GetMoviePanel();
    ASSERT_NE(movie, nullptr);
    // Back to the start of the range, so that the movie panel has to bring the camera to the
    // middle by itself.
    panel->SeekMovie(0.0);
    movie->GetMovieBar().SetValue(0.5);
    // Setting the bar's value and calling the handler stands in for a real drag of the movie
    // panel's knob.
    movie->KnobDragged();
    EXPECT_NEAR(app->GetPathTime(), logTime, 1e-12);
    EXPECT_NEAR((TheCameraPosition() - logPlace).Length(), 0.0, 1e-6);

    // Played from the log, the flight starts where the range starts.
    ASSERT_TRUE(panel->AddEntry(VornLogEntry::MovieKind));
    app->ClearPath();
    Press(panel->GetPlayToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->IsPlaying(); }, EffectWaitMs)) << "the range was played";
    std::vector<double> seen;
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            seen.push_back(height());
            return !app->IsPathPlaying();
        },
        EffectWaitMs));
    ASSERT_FALSE(seen.empty());
    // Heights fall along the path, so a first height at or below that of the range start means the
    // flight skipped the earlier part.
    EXPECT_LT(seen.front(), rangeStartHeight + 1.0) << "nothing before the range is flown";
    EXPECT_LT(seen.back(), 150.0);
}

TEST_F(LogPanel, MovieEntryWithoutAPathIsNotLeftPlaying)
{
    app->ClearPath();
    ASSERT_TRUE(panel->AddEntry(VornLogEntry::MovieKind));
    // Counted before the click because the toggle is off both before and after. Waiting only for
    // "off" could succeed before the click was even handled.
    const size_t restores = ui.ProgressStarts().size();
    Press(panel->GetPlayToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ui.ProgressStarts().size() > restores; }, EffectWaitMs))
        << "the entry's planet is restored first";
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !panel->GetPlayToggle()->GetOn(); }, EffectWaitMs));
    EXPECT_FALSE(app->IsPathPlaying());
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_FALSE(panel->GetPlayToggle()->GetOn());
    EXPECT_FALSE(browse->GetAnimationListeners().Contains(panel));
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(LogPanel, MovieTimeReadsMinutesAndSeconds)
{
    struct Case
    {
        double seconds;
        const char* text;
    };
    // Minutes take two places, padded with a space, and seconds two digits and one decimal. 65.3
    // is held as slightly less than 65.3, so cutting off after 60 is taken away would give 05.2:
    // the text has to be rounded.
    for (const Case& c : {Case{65.5, " 1m 05.5s"}, Case{65.3, " 1m 05.3s"}, Case{600.0, "10m 00.0s"},
                          Case{0.0, " 0m 00.0s"}})
    {
        panel->SetTime(c.seconds);
        EXPECT_EQ(FieldText(panel->GetCurrentTimeField()), c.text) << c.seconds;
    }
}

TEST_F(LogPanel, PaintsItsFrameAndTheShownEntry)
{
    AddByButton(1);
    const wxImage& thumb = *Log()[0]->thumbnail;
    const wxImage shown = Painted(panel->GetThumbnail());
    for (const wxPoint p : {wxPoint(50, 70), wxPoint(10, 90), wxPoint(90, 60)})
        EXPECT_TRUE(shown.GetRed(p.x, p.y) == thumb.GetRed(p.x, p.y) &&
                    shown.GetBlue(p.x, p.y) == thumb.GetBlue(p.x, p.y))
            << "the thumbnail shows the grabbed view at " << p.x << "," << p.y;

    const wxImage seen = Painted(panel);
    wxColour ground;
    ASSERT_TRUE(GlobalAssetManager.GetColour("darkgrey", ground));
    int framed = 0;
    // Looks at every seventh pixel of one row, 99 in all from 0 to 686, and counts those that
    // differ from the ground in red or green. More than 80 must differ.
    for (int x = 0; x < 689; x += 7)
        framed += seen.GetRed(x, 10) != ground.Red() || seen.GetGreen(x, 10) != ground.Green();
    EXPECT_GT(framed, 80) << "the header is the frame's picture, not the bare ground";
    // The header's name in the log colour: reddish pixels in its box.
    int red = 0;
    for (int x = 205; x < 370; ++x)
        for (int y = 4; y < 18; ++y)
            red += seen.GetRed(x, y) > seen.GetGreen(x, y) + 60;
    // The box holds 165 by 14 pixels, 2310 in all. Thin letters cover few of them, so 20 clearly
    // red ones are enough to show that the name was drawn.
    EXPECT_GT(red, 20);
    EXPECT_EQ(seen.GetRed(5, 250), ground.Red()) << "below the frame the ground shows";
}
