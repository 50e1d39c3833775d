// The render room's own controls as the live room offers them: the strip's
// queue buttons and the job table's buttons and cells. Each row is chosen
// with the real pointer and checked for its effect on the queue, its jobs
// and their files.
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandCrawl.h"
#include "CommandTable.h"
#include "DuringEventLoop.h"
#include "RealPointer.h"
#include "RenderRoomTest.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/ZoomRenderImageWindow.h"

namespace
{
namespace fs = std::filesystem;

// Rows describes what to click and what must come of it, and the helpers above it prepare the
// queue, move the pointer and run the queue. The queue's own run blocks, so clicks meant for a
// running queue are handed to DuringEventLoop before the start.
class RenderRoomCommands : public RenderRoomTest
{
protected:
    // The room's controls lie in two windows, the panel and the strip, and both have to be
    // searched.
    std::set<std::string> Offered() const
    {
        return SkinnedCommands(std::vector<wxWindow*>{room->GetControlPanel(), room->GetStrip()});
    }

    // An empty queue and output folder, then these jobs in the table.
    void FreshQueue(const std::vector<std::string>& files, bool slowFirst = false)
    {
        Jobs().clear();
        // Old output has to go, because Rendered looks for files by name and would take one left
        // by an earlier row for a fresh result.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const std::string& file : files)
        {
            // The first slow enough to be under way when the pointer arrives.
            const bool slow = slowFirst && Jobs().empty();
            // The slow job gets both a large image and, below, strong antialiasing, so that its
            // render lasts long enough to be clicked in.
            VornUplinkEntry* job = slow ? AddJob(VornUplinkEntry::Still, file, 1000, 460)
                                        : AddJob(VornUplinkEntry::Still, file);
            if (slow)
            {
                job->GetParam(VornRenderEntry::AntialiasingParam)->Set(8, globalCore->BaseFunContext());
                job->Update(-1, globalCore->BaseFunContext());
            }
        }
        // The table shows the new jobs only after a rebuild, and its cells must be in place before
        // the pointer is sent to one.
        room->RebuildList();
        EmbeddedArvelle::Pump(50);
    }

    // Clicks the centre of a cell and waits until the input has been handled. The row must exist
    // in the table as it stands, so FreshQueue comes first.
    void ClickCell(int row, int column)
    {
        realpointer::ClickAt(realpointer::ScreenCentre(room->GetTable()->GetRowColumn(row, column)));
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(80);
    }

    // Finds a button under the table by its id and clicks it. An id that no button has is reported
    // as a failure instead of passing without a click.
    void PressTableButton(int id)
    {
        for (VornPushButton* button : room->GetTable()->GetButtons())
            if (button->GetId() == static_cast<unsigned>(id))
            {
                realpointer::ClickAt(realpointer::ScreenCentre(button));
                ASSERT_TRUE(HandleSentInput());
                EmbeddedArvelle::Pump(80);
                return;
            }
        ADD_FAILURE() << "no table button " << id;
    }

    // Null while there is no render window, as before the first render, so callers must test it
    // each time they ask.
    VornRenderCallBack* RenderCallBack() const
    {
        ZoomRenderImageWindow* window = room->GetRenderWindow();
        return window != nullptr ? window->GetRenderCallBack() : nullptr;
    }

    // The start button with the real pointer, back once the run has ended.
    void StartRun()
    {
        VornPushButton* start = room->GetStartButton();
        ASSERT_TRUE(start->IsShownOnScreen());
        // Set up before the click so that the release cannot be missed.
        realpointer::SeenClick click(start);
        realpointer::ClickAt(realpointer::ScreenCentre(start));
        // Both conditions are needed: until the click arrives the queue is not running, and
        // waiting for that alone would end at once. The ASSERT gives up after 300000, so a run
        // that hangs fails the test.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return click.released && !room->IsQueueRunning(); }, 300000));
    }

    // A slow job then a quick one, for a run the strip's button is clicked in.
    void SlowThenQuick() { FreshQueue({"slow.png", "quick.png"}, true); }

    // A run of the queue, the strip's button clicked with the real pointer
    // while the slow first job renders; then (when given) after runs once the
    // click has told.
    void RunClicking(VornButton* button, std::function<bool()> told = {}, std::function<void()> after = {})
    {
        // The click waits until the first job is selected, its render has a callback and the
        // button can be used. It is sent without waiting, because this step itself runs inside the
        // event loop of the render that must handle it.
        std::vector<DuringEventLoop::Step> steps = {
            {[this, button] {
                 return room->GetSelectedRow() == 0 && RenderCallBack() != nullptr && button->GetEnabled() &&
                        button->IsShownOnScreen();
             },
             [button] { ClickWithoutWaiting(button); }}};
        // A row without a second step checks its effect once the run is over.
        if (told)
            steps.push_back({told, after});
        // Must exist before StartRun, which returns only after the queue has ended.
        DuringEventLoop during(steps);
        StartRun();
        // Fails if the run ended before the button could be clicked, which the row's own check
        // might not notice.
        EXPECT_TRUE(during.Done());
    }

    // Asks for both the job's mark and its file, so neither a mark without output nor a stray file
    // is enough.
    bool Rendered(int job)
    {
        return Jobs()[static_cast<std::size_t>(job)]->IsRendered() &&
               fs::exists(folder / Jobs()[static_cast<std::size_t>(job)]->GetFileName());
    }

    // Each row gives its name, the action, the check and, last, the preparation that has to run
    // before the action. The functions hold this fixture's pointer and must not be called after it
    // is gone. Three rows share the name of the toggle, one for each kind of cell.
    std::vector<CommandRow> Rows()
    {
        using T = UplinkJobTable;
        return {
            {"button 101: renders the queued jobs into their files", [this] { StartRun(); },
             [this] { return Rendered(0) && Rendered(1) && !room->IsQueueRunning(); },
             [this] { FreshQueue({"one.png", "two.png"}); }},
            {"button 102: skips the render under way", [this] { RunClicking(room->GetSkipButton()); },
             [this] { return !Rendered(0) && Jobs()[0]->IsQueued() && Rendered(1); }, [this] { SlowThenQuick(); }},
            {"button 103: holds the render under way",
             [this] {
                 pausedSeen = false;
                 // The second step waits for the callback itself to be paused, not just for the
                 // click to be sent.
                 RunClicking(room->GetPauseToggle(), [this] { return RenderCallBack() != nullptr && RenderCallBack()->paused; },
                             [this] {
                                 // Noted while the run is held, because the check comes after the
                                 // queue has stopped and could no longer see it. The stop button
                                 // is expected to be disabled during a pause.
                                 pausedSeen = room->IsQueueRunning() && !room->GetStopButton()->GetEnabled();
                                 // The hold is lifted and the queue stopped here; otherwise the
                                 // run would not end and StartRun would wait to its limit.
                                 room->GetPauseToggle()->SetOn(false);
                                 room->SetRenderPaused(false);
                                 room->StopQueue();
                             });
             },
             [this] { return pausedSeen && !Rendered(0); }, [this] { SlowThenQuick(); }},
            {"button 104: stops the queue", [this] { RunClicking(room->GetStopButton()); },
             [this] { return !Rendered(0) && !Rendered(1) && Jobs()[1]->IsQueued(); }, [this] { SlowThenQuick(); }},
            {"button 105: duplicates the selected job",
             [this] {
                 // The click on the name selects the row, and the button then acts on the selected
                 // row.
                 ClickCell(0, T::NameColumn);
                 PressTableButton(VornRRHQ::DuplicateId);
             },
             [this] { return Jobs().size() == 2 && room->GetTable()->GetRowCount() == 2 && room->GetSelectedRow() == 1; },
             [this] { FreshQueue({"source.png"}); }},
            {"button 106: deletes the selected job",
             [this] {
                 ClickCell(0, T::NameColumn);
                 PressTableButton(VornRRHQ::DeleteId);
             },
             [this] {
                 // The name is checked along with the count, since deleting the wrong row would
                 // also leave one job.
                 return Jobs().size() == 1 && Jobs()[0]->GetFileName() == "kept.png" &&
                        room->GetTable()->GetRowCount() == 1;
             },
             [this] { FreshQueue({"gone.png", "kept.png"}); }},
            {"button VornButtonToggle: a row's queued box takes the job off the queue",
             [this] { ClickCell(0, T::QueuedColumn); }, [this] { return !Jobs()[0]->IsQueued(); },
             [this] { FreshQueue({"shot.png"}); }},
            {"button VornButtonToggle: a row's cubic box makes the still a panorama",
             [this] { ClickCell(0, T::CubicColumn); },
             [this] { return Jobs()[0]->GetKind() == VornUplinkEntry::CubicPanorama; },
             [this] { FreshQueue({"shot.png"}); }},
            {"button VornButtonToggle: a row's save icon chooses the output file",
             [this] {
                 // Queued before the click, which brings up the file dialog this answers.
                 ui.QueueFileChoice((folder / "chosen.bmp").string());
                 ClickCell(0, T::OutputColumn);
             },
             [this] { return Jobs()[0]->GetFileName() == "chosen.bmp"; }, [this] { FreshQueue({"shot.png"}); }},
        };
    }

    // Carries what the pause row saw during its run to that row's check.
    bool pausedSeen = false;
};
} // namespace

TEST_F(RenderRoomCommands, EveryControlTheRoomOffersHasARow)
{
    // One still and one movie, so that the controls of both kinds of row are among those offered.
    AddJob(VornUplinkEntry::Still, "still.png");
    AddJob(VornUplinkEntry::Movie, "movie.png");
    room->RebuildList();
    EmbeddedArvelle::Pump(50);
    const std::set<std::string> offered = Offered();
    std::cout << "render room: " << offered.size() << " commands offered\n";
    ExpectARowForEach(offered, Rows());
}

// FreshQueue gives each row its own jobs and an emptied folder, so no row builds on the outcome of
// another.
TEST_F(RenderRoomCommands, EveryControlClickedForRealHasItsEffect) { RunCommandRows(Rows()); }
