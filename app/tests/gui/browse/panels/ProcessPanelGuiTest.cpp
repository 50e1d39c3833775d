// The uplink queue panel of the running program under Xvfb, driven by the
// real pointer and keyboard: jobs added from the render menu and by the
// movie panel's entry point, selected, duplicated and deleted with the rows
// in step with the application's job list; the size, file name, frame range
// and queued edits; the output file dialog; and the jump to a job's scene
// (processing the queue has a suite of its own).
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include "BoxText.h"
#include "QueuePanelTest.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornTextRadioButton.h"
#include "VornUtil/UserFileFolder.h"
#include "browse/BrowseIds.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/LoadingScope.h"
#include "shell/ApplicationData.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"

namespace
{
using Panel = VornProcessPanelWidget;

// Reads one of the caption's two texts: the row number when second is false, the file name when it
// is true. The row must be in view, because a row scrolled out of view has a null caption.
std::string Caption(const Panel::Row& row, bool second)
{
    std::string text;
    if (second)
        row.caption->GetText2(text);
    else
        row.caption->GetText(text);
    return text;
}

// Presses at the window's centre on the screen, so the window must be visible there. Callers that
// depend on the effect pump the event loop afterwards until they see it.
void ClickOn(wxWindow* window)
{
    realpointer::ClickAt(realpointer::ScreenCentre(window));
}

// Adds the steps these tests share to QueuePanelTest, which supplies the program, the panel, the
// job list and the recorded dialogs. The helpers assert inside void functions, so a failed ASSERT
// leaves just the helper; a test that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
class UplinkQueuePanel : public QueuePanelTest
{
protected:
    // "Process Later...." of the browse render menu, with the pointer.
    void AddFromRenderMenu()
    {
        // Taken first so that the wait at the end works for a queue that already holds jobs.
        const size_t before = Jobs().size();
        VornPopUpButton* button = browse->GetRenderMenuButton();
        ClickOn(button);
        VornMenu* menu = button->GetMenu();
        // The entry's place can be turned into a screen position only once the menu is up.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
        const VornMenuItem* entry = menu->GetEntry(menu->FindItem(BUI_QUEUE_VIEW));
        ASSERT_NE(entry, nullptr);
        // A menu entry is not a window of its own, so ClickOn cannot reach it. Its centre is
        // worked out in the menu's client coordinates and then converted to the screen.
        realpointer::ClickAt(menu->ClientToScreen(
            wxPoint(entry->GetPosX() + entry->GetWidth() / 2, entry->GetPosY() + entry->GetHeight() / 2)));
        // The comparison is exact: a click that added two jobs would run into the time limit
        // instead of passing.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Jobs().size() == before + 1; }, EffectWaitMs));
    }

    // The buttons have different effects, and some do nothing visible, so this pumps for a fixed
    // 50 ms rather than waiting for a condition. The caller checks what came of it.
    void ClickButton(int id)
    {
        ClickOn(panel->GetButton(id));
        EmbeddedArvelle::Pump(50);
    }

    // One row per job, in the list's order, numbered from 1, one row height
    // apart; only the rows in view have their controls, showing the job.
    void ExpectRowsInStep()
    {
        const auto& rows = panel->GetRows();
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(rows.size(), Jobs().size());
        const int view = panel->GetRowsViewport()->GetClientSize().y;
        for (size_t i = 0; i < rows.size(); ++i)
        {
            // Compares addresses: the row must point at the very job in the list, not at an equal
            // one.
            EXPECT_EQ(rows[i].job, Jobs()[i].get()) << i;
            EXPECT_EQ(rows[i].id, Jobs()[i]->GetId()) << i;
            // Pixel position of the row's top within the viewport. With a row height of 30 and a
            // scroll offset of 70, row 1 is at -40 and ends above the view, while row 2 is at -10
            // and still shows 20 pixels, so it counts as in view.
            const int y = static_cast<int>(i) * panel->GetRowHeight() - panel->GetScrollOffset();
            const bool inView = y + panel->GetRowHeight() > 0 && y < view;
            // Checked both ways: a row in view without controls fails, and so does a row out of
            // view that kept them. It is fatal because the lines below use the caption.
            ASSERT_EQ(rows[i].caption != nullptr, inView) << i;
            if (!inView)
                continue;
            EXPECT_EQ(Caption(rows[i], false), std::to_string(i + 1)) << i;
            EXPECT_EQ(Caption(rows[i], true), Jobs()[i]->GetFileName()) << i;
            EXPECT_EQ(rows[i].caption->GetPosition().y, y) << i;
            EXPECT_EQ(rows[i].status->GetOn(), Jobs()[i]->IsQueued()) << i;
            EXPECT_EQ(rows[i].tick->GetOn(), Jobs()[i]->IsRendered()) << i;
        }
    }

};
} // namespace

TEST_F(UplinkQueuePanel, AddSelectDuplicateAndDeleteKeepTheRowsInStepWithTheJobList)
{
    // Cleared first, so that the flag found after the add can only come from the add.
    globalCore->SetModified(false);
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    EXPECT_TRUE(globalCore->IsModified());
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    ExpectRowsInStep();
    // A reference to the panel's own list, not a copy: the indexes used further down read the rows
    // as they stand after each add and delete.
    const auto& rows = panel->GetRows();
    for (const auto& row : rows)
    {
        const std::string name = "Untitled" + std::to_string(row.id) + ".png";
        EXPECT_EQ(row.job->GetFileName(), name);
        EXPECT_EQ(row.job->GetOutputPath(), UserFileFolder::ForProgram().OutputFolder() + name);
        EXPECT_EQ(row.job->GetKind(), VornUplinkEntry::Still);
        EXPECT_TRUE(row.status->GetOn());
    }
    // Row 1 is the second of the two jobs, so the selection has moved on from the first one.
    EXPECT_EQ(panel->GetSelectedId(), rows[1].id) << "the new job is selected";
    EXPECT_TRUE(rows[1].caption->GetOn());

    ClickOn(rows[0].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedId() == rows[0].id; }, EffectWaitMs));
    EXPECT_EQ(panel->GetSelectedRow(), 0);
    EXPECT_EQ(Text(panel->GetEdit(Panel::FileNameEdit)), rows[0].job->GetFileName());
    EXPECT_FALSE(rows[1].caption->GetOn());

    ClickButton(Panel::DuplicateButton);
    ASSERT_EQ(Jobs().size(), 3u);
    ExpectRowsInStep();
    // Kept by value, because the copy moves from row 2 to row 1 when the middle job is deleted and
    // has to be recognised there.
    const int copyId = rows[2].id;
    EXPECT_GT(copyId, rows[1].id);
    EXPECT_EQ(rows[2].job->GetFileName(), "Untitled" + std::to_string(copyId) + ".png");
    EXPECT_EQ(panel->GetSelectedId(), copyId);

    // The middle job goes; the one below moves up, renumbered, and is selected.
    ClickOn(rows[1].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedRow() == 1; }, EffectWaitMs));
    ClickButton(Panel::DeleteButton);
    ASSERT_EQ(Jobs().size(), 2u);
    ExpectRowsInStep();
    EXPECT_EQ(rows[1].id, copyId);
    EXPECT_EQ(panel->GetSelectedId(), copyId);
    EXPECT_EQ(panel->GetSelectedRow(), 1);
    ExpectLitRowIsTheShownJob();

    // The first click removes the last row, which has nothing below it. The second can empty the
    // queue only if the selection fell back to the row that was left.
    ClickButton(Panel::DeleteButton);
    ClickButton(Panel::DeleteButton);
    EXPECT_TRUE(Jobs().empty());
    EXPECT_TRUE(rows.empty());
    // An id of -1 stands for no selected job.
    EXPECT_EQ(panel->GetSelectedId(), -1);
    ExpectLitRowIsTheShownJob();
    EXPECT_EQ(Text(panel->GetRenderTimeEdit()), "--:--:--");
    EXPECT_EQ(Text(panel->GetEdit(Panel::FileNameEdit)), "");
    for (const int id :
         {Panel::DeleteButton, Panel::DuplicateButton, Panel::StartButton, Panel::JumpButton, Panel::FileButton})
        EXPECT_FALSE(panel->GetButton(id)->GetEnabled()) << id;

    // A refresh of the browse panels rebuilds the same rows from the list.
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    // Two jobs are needed here: with one alone, selecting the first or the last after the rebuild
    // would look the same.
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    browse->RefreshPanels();
    ExpectRowsInStep();
    EXPECT_EQ(panel->GetSelectedId(), Jobs().back()->GetId()) << "after a rebuild the last job is selected";
    ExpectLitRowIsTheShownJob();
}

// Job ids start at 1 again when a planet is opened, so a job read back may
// hold the name of a new id: a new job takes a name no job of the queue has,
// so that no run writes over another job's render.
TEST_F(UplinkQueuePanel, ANewJobTakesANameNoJobOfTheReopenedQueueHas)
{
    ScratchFolder scratch;
    const std::string file = scratch.File("queue");
    // Puts the default planet back from a destructor, so that it also happens when an ASSERT
    // leaves the test early. It is declared after scratch and therefore runs before scratch is
    // destroyed.
    struct DefaultPlanetAfter
    {
        ~DefaultPlanetAfter()
        {
            ui.QueueButton(0);  // clear the queue
            app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx");
            app->SetPlanetFileName("");
            app->UpdateWindowTitle();
        }
        VornApp* app;
        RecordingUIServices& ui;
    } putBack{app, ui};
    // Posts the menu command to the main window and pumps so that it is carried out. Answers to
    // the dialogs it opens have to be queued beforehand.
    const auto command = [this](int id) {
        ASSERT_TRUE(main->PostCommand(id));
        EmbeddedArvelle::Pump(50);
    };
    const auto reopen = [&] {
        ui.QueueButton(0);  // clear the queue
        ui.QueueFileChoice(file + ".pkx");
        command(CMD_OPEN_PLANET);
    };
    // A planet opened with an empty queue numbers its jobs from 1.
    ui.QueueFileChoice(file);
    command(CMD_SAVE_AS);
    // The name was chosen without an extension, and the program has added .pkx; reopen relies on
    // that when it names the file.
    ASSERT_EQ(app->GetPlanetFileName(), file + ".pkx");
    reopen();
    // These four jobs get ids 1 to 4 and the names Untitled1.png to Untitled4.png.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(browse->QueueCurrentView(VornUplinkEntry::Still));
    const auto& rows = panel->GetRows();
    ClickOn(rows[0].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedRow() == 0; }, EffectWaitMs));
    ClickButton(Panel::DuplicateButton);
    // Duplicating selected the copy, so the first row has to be selected again or Delete would
    // take the copy.
    ClickOn(rows[0].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedRow() == 0; }, EffectWaitMs));
    ClickButton(Panel::DeleteButton);
    const auto names = [this] {
        std::vector<std::string> held;
        for (const auto& job : Jobs())
            held.push_back(job->GetFileName());
        return held;
    };
    // The copy became Untitled5.png and Untitled1.png is gone, which leaves four jobs whose names
    // run one ahead of a count from 1.
    ASSERT_EQ(names(), (std::vector<std::string>{"Untitled2.png", "Untitled3.png", "Untitled4.png", "Untitled5.png"}));
    command(CMD_SAVE);
    reopen();
    ASSERT_EQ(names(), (std::vector<std::string>{"Untitled2.png", "Untitled3.png", "Untitled4.png", "Untitled5.png"}));
    // Reading the file back gave the jobs the ids 1 to 4 but kept their names, so the job with id
    // 4 is called Untitled5.png. The next id, 5, would lead to a name already in the queue.
    ASSERT_EQ(Jobs().back()->GetId(), 4);

    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    ClickButton(Panel::DuplicateButton);
    // The new job passes over the taken Untitled5.png and becomes Untitled6.png. The copy made
    // after it must in turn avoid that name and becomes Untitled7.png.
    EXPECT_EQ(names(), (std::vector<std::string>{"Untitled2.png", "Untitled3.png", "Untitled4.png", "Untitled5.png",
                                                 "Untitled6.png", "Untitled7.png"}));
    EXPECT_EQ(Jobs().back()->GetOutputPath(), UserFileFolder::ForProgram().OutputFolder() + "Untitled7.png");
    ExpectRowsInStep();
}

// Follows one movie job through its defaults and then through the frame boxes, where the duration
// and the frame rate set the total that limits the range.
TEST_F(UplinkQueuePanel, MoviePanelEntryAddsAMovieJobWithItsFrameRange)
{
    ASSERT_TRUE(browse->QueueCurrentView(VornUplinkEntry::Movie));
    const Panel::Row& row = panel->GetRows().back();
    EXPECT_EQ(row.job->GetKind(), VornUplinkEntry::Movie);
    // Without a movie writer the job is still a movie but is named as a .png.
    EXPECT_EQ(row.job->GetFileName(), "Untitled" + std::to_string(row.id) + (app->HasMovieWriter() ? ".mov" : ".png"));
    EXPECT_FALSE(panel->GetCubicToggle()->GetEnabled()) << "a movie is no panorama";

    VornEdit* start = panel->GetEdit(Panel::StartFrameEdit);
    VornEdit* end = panel->GetEdit(Panel::EndFrameEdit);
    // 2 seconds at 10 frames a second give the 20 frames expected below, with the range running
    // over all of them.
    realpointer::TypeInto(panel->GetEdit(Panel::DurationEdit), "2");
    realpointer::TypeInto(panel->GetEdit(Panel::FrameRateEdit), "10");
    EXPECT_EQ(Text(panel->GetTotalFramesEdit()), "20");
    EXPECT_EQ(Text(start), "1");
    EXPECT_EQ(Text(end), "20");
    // The cases run in order on the same job, each from the range the one before left. An end of
    // 50 comes back as 20, the total. An end of 1 or a start of 30 does not shrink the range to a
    // single frame: both leave 1 to 20. A start of 0 becomes 1, since frames count from 1.
    const struct
    {
        VornEdit* box;
        const char* typed;
        int start;
        int end;
    } cases[] = {
        {end, "12", 1, 12},  {end, "50", 1, 20},  {end, "1", 1, 20},
        {start, "5", 5, 20}, {start, "0", 1, 20}, {start, "30", 1, 20},
    };
    for (const auto& c : cases)
    {
        realpointer::TypeInto(c.box, c.typed);
        // The job and both boxes are checked, because a corrected value has to replace the typed
        // text as well as reach the job.
        EXPECT_EQ(row.job->GetStartFrame(), c.start) << c.typed;
        EXPECT_EQ(row.job->GetEndFrame(), c.end) << c.typed;
        EXPECT_EQ(Text(start), std::to_string(c.start)) << c.typed;
        EXPECT_EQ(Text(end), std::to_string(c.end)) << c.typed;
    }
    // The 2.0 expected here is the duration typed at the start of the test.
    realpointer::TypeInto(panel->GetEdit(Panel::DurationEdit), "-3");
    EXPECT_DOUBLE_EQ(row.job->GetMovieDuration(), 2.0) << "a duration of 0 or less is refused";
}

TEST_F(UplinkQueuePanel, SizeEditsApplyAtLeastOnePixelAndKeepAPanoramaSquare)
{
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    const Panel::Row& row = panel->GetRows().back();
    VornEdit* width = panel->GetEdit(Panel::WidthEdit);
    VornEdit* height = panel->GetEdit(Panel::HeightEdit);
    // Zero is raised to 1 rather than refused, and the box shows the corrected value.
    realpointer::TypeInto(height, "0");
    EXPECT_EQ(Text(height), "1");
    EXPECT_EQ(row.job->GetHeight(), 1);
    realpointer::TypeInto(width, "640");
    EXPECT_EQ(row.job->GetWidth(), 640);

    // The toggle turns the still into a cubic panorama; the wait is on the job's kind, which the
    // size edits below depend on.
    ClickOn(panel->GetCubicToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return row.job->GetKind() == VornUplinkEntry::CubicPanorama; },
                                           EffectWaitMs));
    // With a panorama, either box sets both sides: a width of 300 gives 300 by 300, and a height
    // of 200 then gives 200 by 200.
    realpointer::TypeInto(width, "300");
    EXPECT_EQ(row.job->GetWidth(), 300);
    EXPECT_EQ(row.job->GetHeight(), 300);
    EXPECT_EQ(Text(height), "300");
    realpointer::TypeInto(height, "200");
    EXPECT_EQ(row.job->GetWidth(), 200);
    EXPECT_EQ(Text(width), "200");
    // Going back to a still leaves the size at 200 by 200, which the check after the change of
    // setting counts on.
    ClickOn(panel->GetCubicToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return row.job->GetKind() == VornUplinkEntry::Still; }, EffectWaitMs));

    ClickOn(panel->GetShadowsToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return row.job->GetShadows() != 0; }, EffectWaitMs));

    // Another render setting brings its quality and keeps the typed size.
    VornListBox* list = panel->GetSettingList();
    const int last = list->GetCount() - 1;
    // At least two settings are needed, so that the last one can differ from the first.
    ASSERT_GT(last, 0);
    // The list keeps a pointer to the render setting with each item; it is read here to compare
    // the job with what was chosen.
    const auto* chosen = static_cast<const VornRenderEntry*>(list->GetItemData(last));
    // No events are pumped between this call and the checks, so the choice has to reach the job
    // before the call returns.
    list->SetSelected(last, true);
    EXPECT_EQ(row.job->GetSourceSettingsId(), chosen->GetId());
    EXPECT_EQ(row.job->GetAntialiasing(), chosen->GetAntialiasing());
    EXPECT_EQ(row.job->GetWidth(), 200);
    EXPECT_EQ(row.job->GetHeight(), 200);
    EXPECT_EQ(list->GetSelected(), last);
}

TEST_F(UplinkQueuePanel, TypedOutputNamesStayInTheOutputFolder)
{
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    const Panel::Row& row = panel->GetRows().back();
    const std::string folder = UserFileFolder::ForProgram().OutputFolder();
    VornEdit* name = panel->GetEdit(Panel::FileNameEdit);
    // Only the last part of what is typed is kept, whether the parts are divided by slashes or
    // backslashes and whether the path is relative, absolute or begins with a drive.
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"valley.png", "valley.png"},
        {"../../etc/evil.png", "evil.png"},
        {"/tmp/elsewhere.png", "elsewhere.png"},
        {"C:\\Users\\x\\shot.tif", "shot.tif"},
    };
    for (const auto& c : cases)
    {
        realpointer::TypeInto(name, c.typed);
        EXPECT_EQ(row.job->GetFileName(), c.kept) << c.typed;
        // The output path is checked along with the name, since a correct name alone would not
        // show which folder the render goes to.
        EXPECT_EQ(row.job->GetOutputPath(), folder + c.kept) << c.typed;
        EXPECT_EQ(Caption(row, true), c.kept) << c.typed;
        EXPECT_EQ(Text(name), c.kept) << c.typed;
    }
    // Nothing usable as a file name is left of these once the folder or drive part is taken off.
    // Each must leave the job as the last accepted case set it, with shot.tif.
    for (const char* refused : {"..", "../", "C:"})
    {
        // Counted before typing, so that exactly one message has to appear for each refused name.
        const size_t dialogs = ui.Dialogs().size();
        realpointer::TypeInto(name, refused);
        ASSERT_EQ(ui.Dialogs().size(), dialogs + 1) << refused << ": the user is told";
        EXPECT_NE(ui.Dialogs().back().info.message.find("not a file name"), std::string::npos);
        EXPECT_EQ(row.job->GetFileName(), "shot.tif") << refused;
        EXPECT_EQ(row.job->GetOutputPath(), folder + "shot.tif") << refused;
        EXPECT_EQ(Text(name), "shot.tif") << refused;
    }
}

TEST_F(UplinkQueuePanel, FileButtonTakesTheChosenFileAndACancelChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    const Panel::Row& row = panel->GetRows().back();
    // The answer is queued before the click, because the dialog asks for it while the click is
    // being handled.
    ui.QueueFileChoice("/tmp/renders/canyon.tif");
    ClickButton(Panel::FileButton);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !ui.FileDialogs().empty(); }, EffectWaitMs));
    EXPECT_EQ(ui.FileDialogs().back().info.defaultFile, "Untitled" + std::to_string(row.id) + ".png");
    // Unlike a typed name, a file chosen in the dialog keeps its own folder.
    EXPECT_EQ(row.job->GetOutputPath(), "/tmp/renders/canyon.tif");
    EXPECT_EQ(row.job->GetFileName(), "canyon.tif");
    EXPECT_EQ(Caption(row, true), "canyon.tif");
    EXPECT_EQ(Text(panel->GetEdit(Panel::FileNameEdit)), "canyon.tif");

    ui.QueueFileCancel();
    ClickButton(Panel::FileButton);
    // A cancelled dialog is recorded too, so the count of 2 shows that the second one really
    // opened before the path is found unchanged.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ui.FileDialogs().size() == 2; }, EffectWaitMs));
    EXPECT_EQ(row.job->GetOutputPath(), "/tmp/renders/canyon.tif");
    // Whatever marked the program busy around the dialog has been undone, also on the way out
    // through a cancel.
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(UplinkQueuePanel, QueuedToggleAndRenderedJobsShowTheirState)
{
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    const auto& rows = panel->GetRows();
    // Adding the jobs marked the planet changed, so the flag is cleared again before the toggle is
    // tried.
    globalCore->SetModified(false);
    // Row 1 was added last and is therefore the selected one, which is why the status box can be
    // used to wait for the toggle.
    ClickOn(rows[1].status);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetStatusEdit()) == "UnQueued"; }, EffectWaitMs));
    EXPECT_FALSE(rows[1].job->IsQueued()) << "the job keeps the user's choice";
    EXPECT_TRUE(globalCore->IsModified()) << "which the planet file keeps";
    browse->RefreshPanels();
    EXPECT_FALSE(rows[1].status->GetOn()) << "and a rebuild shows it";

    // Set on the job directly, behind the panel's back, so a refresh is needed before the row
    // shows it. The refresh selects the last job, hence the click on row 0 afterwards.
    Jobs()[0]->SetRendered(true);
    browse->RefreshPanels();
    ClickOn(rows[0].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedRow() == 0; }, EffectWaitMs));
    EXPECT_EQ(Text(panel->GetStatusEdit()), "Rendered");
    EXPECT_TRUE(rows[0].tick->GetOn());
    // A job already rendered cannot be put on or taken off the queue by its toggle, and the
    // settings checked below are locked with it. Delete stays available.
    EXPECT_FALSE(rows[0].status->GetEnabled());
    for (const int id : {Panel::FileNameEdit, Panel::WidthEdit, Panel::HeightEdit})
        EXPECT_FALSE(panel->GetEdit(id)->IsEditable()) << id;
    EXPECT_FALSE(panel->GetSettingList()->GetEnabled());
    EXPECT_FALSE(panel->GetShadowsToggle()->GetEnabled());
    EXPECT_FALSE(panel->GetButton(Panel::FileButton)->GetEnabled());
    EXPECT_FALSE(panel->GetButton(Panel::JumpButton)->GetEnabled());
    EXPECT_TRUE(panel->GetButton(Panel::DeleteButton)->GetEnabled());
}

TEST_F(UplinkQueuePanel, JumpAsksAboutChangesAndGoesToTheJobsScene)
{
    Camera* camera = globalCore->GetCurrentCamera();
    // Copied before the job is added: this is the view the job records and the jump has to return
    // to.
    const Vec3d at = camera->Position();
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    // Moves the camera by a thousandth of its position, small for the scene but far above the 1e-6
    // used to tell the two places apart. The captured camera is valid only until a jump replaces
    // it, so this is called before the first one.
    const auto moveAway = [camera, at] {
        camera->SetPosition(at * 1.001, globalCore->BaseFunContext());
        camera->Invalidate();
    };
    // A jump loads a new world, with a new camera.
    const auto distanceTo = [](const Vec3d& point) {
        return (globalCore->GetCurrentCamera()->Position() - point).Length();
    };
    moveAway();
    globalCore->SetModified(true);

    // Button 2 answers Cancel and button 1, further down, answers No.
    ui.QueueButton(2);
    ClickButton(Panel::JumpButton);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ui.Dialogs().size() == 1; }, EffectWaitMs));
    EXPECT_EQ(ui.Dialogs().back().info.title, "Warning");
    EXPECT_LT(distanceTo(at * 1.001), 1e-6) << "Cancel: no jump";

    ui.QueueButton(1);
    ClickButton(Panel::JumpButton);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return distanceTo(at) < 1e-6; }, EffectWaitMs)) << distanceTo(at);
    EXPECT_EQ(ui.Dialogs().size(), 2u);
    EXPECT_TRUE(globalCore->IsModified()) << "No: the changes stay unsaved";
    // The jump loads another world but must leave the queue and its rows as they were.
    ExpectRowsInStep();

    globalCore->SetModified(false);
    ClickButton(Panel::JumpButton);
    // The absence of a dialog cannot be waited for, so the loop runs for a fixed time and the
    // count must still be 2.
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(ui.Dialogs().size(), 2u) << "an unchanged planet needs no question";
    EXPECT_FALSE(globalCore->IsModified());
}

TEST_F(UplinkQueuePanel, DraggingTheScrollBarBringsTheLastRowsIntoView)
{
    // Seven rows are taller than the viewport, without which the bar would have nothing to scroll.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(browse->QueueCurrentView(VornUplinkEntry::Still));
    VornScrollBar* bar = panel->GetScrollBar();
    // The range is the height of all rows in pixels, so the bar's value is directly a scroll
    // offset.
    EXPECT_EQ(bar->GetRange(), 7.0 * panel->GetRowHeight());
    // A point 8 pixels below the top of the tab and halfway across the bar, so that the press
    // takes hold of the tab and not the track.
    const wxPoint tab = bar->ClientToScreen(wxPoint(bar->GetClientSize().x / 2, bar->GetTabPosition() + 8));
    realpointer::PointerTo(tab);
    wxUIActionSimulator().MouseDown();
    // A full bar height is further than the tab can travel, so it ends at its stop wherever it
    // started.
    realpointer::PointerTo(tab + wxPoint(0, bar->GetClientSize().y));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return bar->GetValue() > 0.0; }, EffectWaitMs));
    const Panel::Row& last = panel->GetRows().back();
    const int viewport = panel->GetRowsViewport()->GetClientSize().y;
    // A pixel of tolerance allows for the rounding of a position that came from a drag; after the
    // rebuild below the match is exact.
    EXPECT_NEAR(last.caption->GetPosition().y + panel->GetRowHeight(), viewport, 1.0) << "the last row ends the view";
    ExpectRowsInStep();

    // A job added while scrolled takes its place below the others.
    ASSERT_TRUE(browse->QueueCurrentView(VornUplinkEntry::Still));
    ExpectRowsInStep();
    browse->RefreshPanels();
    // Fetched again, because an added job and a rebuild came after the earlier reference was
    // taken.
    const Panel::Row& lit = panel->GetRows().back();
    ASSERT_NE(lit.caption, nullptr) << "a rebuild shows the lit last row";
    EXPECT_TRUE(lit.caption->GetOn());
    EXPECT_EQ(lit.caption->GetPosition().y + panel->GetRowHeight(), viewport);
    ExpectRowsInStep();
}

// A job whose settings are its own (made custom in the room's settings
// editor) shows "Custom" in the setting list, never the setting the list
// showed before; and every job added or duplicated is scrolled into view.
TEST_F(UplinkQueuePanel, AJobOfItsOwnSettingsShowsCustomAndNewJobsComeIntoView)
{
    ASSERT_TRUE(browse->QueueCurrentView(VornUplinkEntry::Still));
    ASSERT_TRUE(browse->QueueCurrentView(VornUplinkEntry::Still));
    VornListBox* list = panel->GetSettingList();
    // Taken while both jobs use a listed setting, before Custom has been shown.
    const int settings = list->GetCount();
    const std::string shown = list->GetItemText(list->GetSelected());
    VornUplinkEntry& own = *Jobs()[0];
    // A source id of -1 marks the job as following none of the listed settings.
    own.SetSourceSettingsId(-1);
    own.GetParam(VornRenderEntry::AntialiasingParam)->Set(5, globalCore->BaseFunContext());
    own.Update(-1, globalCore->BaseFunContext());
    ClickOn(panel->GetRows()[0].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedRow() == 0; }, EffectWaitMs));
    EXPECT_EQ(list->GetItemText(list->GetSelected()), "Custom");
    // Choosing it leaves the job's settings alone.
    list->SetSelected(list->GetSelected(), true);
    EXPECT_EQ(own.GetAntialiasing(), 5);
    ClickOn(panel->GetRows()[1].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedRow() == 1; }, EffectWaitMs));
    EXPECT_EQ(list->GetItemText(list->GetSelected()), shown);
    // The list is back to its first length: the Custom entry goes when a job with a listed setting
    // is selected and does not pile up.
    EXPECT_EQ(list->GetCount(), settings);

    // Stricter than the test in ExpectRowsInStep, where a partly visible row counts: here both the
    // top and the bottom edge must lie inside the viewport.
    const auto lastRowInView = [this] {
        const Panel::Row& last = panel->GetRows().back();
        const int y = last.caption->GetPosition().y;
        return y >= 0 && y + panel->GetRowHeight() <= panel->GetRowsViewport()->GetClientSize().y;
    };
    for (int i = 0; i < 6; ++i)
    {
        ASSERT_TRUE(browse->QueueCurrentView(VornUplinkEntry::Still));
        EXPECT_TRUE(lastRowInView()) << "job " << Jobs().size();
    }
    ClickButton(Panel::DuplicateButton);
    // Two jobs at the start, six from the loop and one copy.
    ASSERT_EQ(Jobs().size(), 9u);
    EXPECT_TRUE(lastRowInView()) << "the copy";
    ExpectRowsInStep();
}

TEST_F(UplinkQueuePanel, PaintsItsFrameAndLightsTheSelectedRow)
{
    using imagepixels::PixelOf;
    const wxImage painted = imagepixels::Painted(panel);
    const wxColour well = PixelOf(painted, 150, 120);
    const wxColour plate = PixelOf(painted, 340, 150);
    EXPECT_LT(well.Red() + 30, plate.Red()) << "the rows sit in a dark well on the lighter plate";
    int accent = 0;
    // Counts the pixels in the title's strip whose green exceeds their red by more than 40; each
    // comparison adds 0 or 1.
    for (int y = 4; y < 18; ++y)
        for (int x = 14; x < 100; ++x)
            accent += PixelOf(painted, x, y).Green() > PixelOf(painted, x, y).Red() + 40;
    EXPECT_GT(accent, 20) << "the title is written in the panel's green";

    // The pointer an earlier test left over the rows' place would light the
    // row made under it.
    realpointer::PointerTo(panel->GetScreenPosition() - wxPoint(0, 20));
    ASSERT_TRUE(browse->QueueCurrentView(VornUplinkEntry::Still));
    ASSERT_TRUE(browse->QueueCurrentView(VornUplinkEntry::Movie));
    const auto& rows = panel->GetRows();
    // What each caption paints, away from its text.
    const auto blueness = [](const Panel::Row& row) {
        const wxColour c = PixelOf(imagepixels::Painted(row.caption), 200, 15);
        return c.Blue() - c.Red();
    };
    EXPECT_GT(blueness(rows[1]), blueness(rows[0]) + 30) << "the selected row has the lit face";
    // Selecting the other row must turn the comparison round. That shows the colour follows the
    // selection and not the kind of job, as one row is a still and the other a movie.
    ClickOn(rows[0].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedRow() == 0; }, EffectWaitMs));
    EXPECT_GT(blueness(rows[0]), blueness(rows[1]) + 30);
}

// A planet may carry as many render jobs as the reader takes: only the rows
// in view get their controls, so the panel is built at once. The bar's tab
// dragged to the end shows the last rows; the last job is chosen with the
// pointer, a job far down is taken off the queue with its toggle, and both
// show so again when scrolled away and back.
TEST_F(UplinkQueuePanel, AsManyJobsAsAFileHoldsMakeOnlyTheRowsInView)
{
    {
        // The jobs take no snapshot of the planet of their own.
        const LoadingScope noSnapshots;
        for (std::int64_t i = 0; i < ApplicationData::MaxRenderJobs; ++i)
        {
            // Put straight into the list, so the panel learns of all the jobs in one refresh
            // instead of one at a time.
            Jobs().push_back(std::make_unique<VornUplinkEntry>());
            Jobs().back()->SetId(app->GetApplicationData().TakeRenderJobId());
            Jobs().back()->SetFileName("job" + std::to_string(i + 1) + ".png");
        }
    }
    browse->RefreshPanels();
    ASSERT_EQ(panel->GetRows().size(), static_cast<size_t>(ApplicationData::MaxRenderJobs));
    ExpectRowsInStep();
    ASSERT_NE(panel->GetRows().back().caption, nullptr) << "the lit last row is in view";
    // At most six rows, and so 18 controls, may exist, however long the queue is.
    EXPECT_LE(panel->GetRowsViewport()->GetChildren().size(), 3u * 6) << "three controls a row in view";
    EXPECT_EQ(panel->GetSelectedId(), Jobs().back()->GetId()) << "the last job is shown";

    VornScrollBar* bar = panel->GetScrollBar();
    const wxPoint tab = bar->ClientToScreen(wxPoint(bar->GetClientSize().x / 2, bar->GetTabPosition() + 8));
    realpointer::DragOn(bar, tab, tab + wxPoint(0, bar->GetClientSize().y));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetRows().back().caption != nullptr; }, EffectWaitMs));
    ExpectRowsInStep();
    const auto& rows = panel->GetRows();
    // The last row but one: index 99998 of 100000, with the file name job99999.png. The very last
    // would not do, since a rebuild selects it by itself.
    const size_t far = rows.size() - 2;
    ClickOn(rows[far].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedRow() == static_cast<int>(far); },
                                           EffectWaitMs));
    EXPECT_EQ(Text(panel->GetEdit(Panel::FileNameEdit)), "job" + std::to_string(far + 1) + ".png");
    ClickOn(rows[far].status);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(panel->GetStatusEdit()) == "UnQueued"; }, EffectWaitMs));
    EXPECT_FALSE(rows[far].job->IsQueued());

    // A row number, however long, ends a gap before the divider 34 pixels
    // into the caption, in front of the still icon: the gap, the divider
    // and the icon look as they do beside "2".
    const auto iconOf = [](const Panel::Row& row) {
        const wxImage painted = imagepixels::Painted(row.caption);
        return painted.GetSubImage(wxRect(33, 0, 27, painted.GetHeight()));
    };
    // The sizes are compared first, because the byte comparison reads as much from b as a holds:
    // three bytes for each pixel.
    const auto sameImage = [](const wxImage& a, const wxImage& b) {
        return a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
    };
    // A value set from code is followed by an explicit ScrollEntries, which lays the rows out for
    // the new offset.
    bar->SetValue(0.0);
    panel->ScrollEntries();
    // The chosen row has lost its controls here, so the caption checked after scrolling back is a
    // newly made one and its state must come from the job and the selection.
    EXPECT_EQ(rows[far].caption, nullptr);
    ExpectRowsInStep();
    // Taken now, while row number 2 is in view and has a caption to paint.
    const wxImage icon = iconOf(rows[1]);
    // The largest offset: the height of all rows less the part that is visible at once.
    bar->SetValue(bar->GetRange() - bar->GetPage());
    panel->ScrollEntries();
    ExpectRowsInStep();
    ASSERT_NE(rows[far].caption, nullptr);
    EXPECT_TRUE(rows[far].caption->GetOn()) << "the chosen job's new caption is lit";
    EXPECT_FALSE(rows[far].status->GetOn());
    // Rows 99996 and 100000, one number of five digits and one of six. The chosen row is left out,
    // as its lit face would differ from the plain one of row 2.
    for (const std::size_t row : {rows.size() - 5, rows.size() - 1})
        EXPECT_TRUE(sameImage(iconOf(rows[row]), icon)) << "row " << row + 1;

    // One job more and no save would read back: Duplicate and Process Later
    // are refused with a word.
    for (const bool duplicate : {true, false})
    {
        // Both ways of adding must raise one new message each; the direct call must also report
        // failure by returning false.
        const std::size_t dialogs = ui.Dialogs().size();
        if (duplicate)
            ClickButton(Panel::DuplicateButton);
        else
            EXPECT_FALSE(browse->QueueCurrentView(VornUplinkEntry::Still));
        ASSERT_EQ(ui.Dialogs().size(), dialogs + 1) << duplicate;
        EXPECT_EQ(ui.Dialogs().back().info.title, "Uplink Queue Full") << duplicate;
        // Searching backwards from position 0 finds the text only at the very start, so this
        // checks how the message begins.
        EXPECT_EQ(ui.Dialogs().back().info.message.rfind("The uplink queue already holds 100000 jobs", 0), 0u);
        EXPECT_EQ(Jobs().size(), static_cast<size_t>(ApplicationData::MaxRenderJobs)) << duplicate;
        EXPECT_EQ(rows.size(), Jobs().size()) << duplicate;
    }
}

// The jobs are saved with the planet: a width typed and shadows ticked in
// the panel each mark a saved planet changed, so Ctrl+Q asks first, and a
// save keeps them.
TEST_F(UplinkQueuePanel, JobEditsMarkTheSavedPlanetChangedAndAreSavedWithIt)
{
    ScratchFolder folder;
    const std::string file = folder.File("Queued.pkx");
    ASSERT_NO_FATAL_FAILURE(AddFromRenderMenu());
    // Gives the planet a file name, so that SavePlanet has somewhere to write.
    app->SetPlanetFileName(file);
    const struct
    {
        const char* edit;
        std::function<void()> make;
    } edits[] = {
        {"width typed", [this] { realpointer::TypeInto(panel->GetEdit(Panel::WidthEdit), "444"); }},
        {"shadows ticked", [this] { ClickOn(panel->GetShadowsToggle()); }},
    };
    for (const auto& e : edits)
    {
        SCOPED_TRACE(e.edit);
        // Saving clears the changed flag before each edit, so the second edit has to set it by
        // itself and cannot pass on the first one's mark.
        ASSERT_TRUE(app->SavePlanet());
        ASSERT_FALSE(globalCore->IsModified());
        e.make();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([] { return globalCore->IsModified(); }, EffectWaitMs));
    }
    const VornUplinkEntry& job = *panel->GetRows().back().job;
    EXPECT_EQ(job.GetWidth(), 444);
    EXPECT_NE(job.GetShadows(), 0);

    // Without the flag the quit would not ask, and would end the tests.
    ASSERT_TRUE(globalCore->IsModified());
    // The focus is moved to the main view so that the shortcut is not typed into one of the
    // panel's boxes.
    main->GetGLWindow()->SetFocus();
    // Queued before the key press; button 2 cancels the quit, and the program has to go on
    // running.
    ui.QueueButton(2);
    wxUIActionSimulator().Char('q', wxMOD_CONTROL);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !ui.Dialogs().empty(); }, EffectWaitMs))
        << "Ctrl+Q did not reach the quit";
    EXPECT_EQ(ui.Dialogs().back().info.message, "Do you wish to save the changes you have made to the current planet?");
    EXPECT_FALSE(app->HasQuit());

    ASSERT_TRUE(app->SavePlanet());
    // Emptied so that the job found after loading can only have come from the file.
    Jobs().clear();
    ASSERT_TRUE(app->LoadPlanetFile(file));
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Jobs()[0]->GetWidth(), 444);
    EXPECT_NE(Jobs()[0]->GetShadows(), 0);

    // The next tests start from the default planet, as the program did.
    Jobs().clear();
    ASSERT_TRUE(app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx"));
    app->SetPlanetFileName("");
}
