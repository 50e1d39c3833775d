// The render room's queue at work in the running program under Xvfb: the
// start button renders every queued job in the planet stored with it into
// exactly the files its writer makes and puts the user's planet back; pause,
// skip and stop act on the render under way from the strip; a job never
// writes over an earlier output without asking; a job whose planet does not
// load is left out; the render image window is fitted to the free area; and
// a job's writer follows its output file's extension.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "DuringEventLoop.h"
#include "RealPointer.h"
#include "RenderRoomTest.h"
#include "VornCore/ImageFileHandler.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/UserFileFolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/JobOutputBinding.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "services/LoadingScope.h"
#include "shell/MainAppWindow.h"
#include "shell/MainClientWindow.h"

namespace
{
namespace fs = std::filesystem;

// Counts the rectangles that reach the render image window once a button
// was pressed: every finished bucket is drawn and painted at once, so its
// paint events count the buckets done after the press.
class BucketsAfterPress : public wxEventFilter
{
public:
    BucketsAfterPress(VornRRHQ* r, wxWindow* b, int row) : room(r), button(b), watchedRow(row)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~BucketsAfterPress() override { wxEvtHandler::RemoveFilter(this); }
    BucketsAfterPress(const BucketsAfterPress&) = delete;
    BucketsAfterPress& operator=(const BucketsAfterPress&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_LEFT_DOWN && event.GetEventObject() == button)
            pressed = true;
        else if (pressed && event.GetEventType() == wxEVT_PAINT && room->GetSelectedRow() == watchedRow &&
                 event.GetEventObject() == room->GetRenderWindow())
            ++buckets;
        return Event_Skip;
    }
    bool pressed = false;
    int buckets = 0;

private:
    VornRRHQ* room;
    wxWindow* button;
    int watchedRow;
};

std::vector<std::string> OutputFilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The share of pixels that are black, or nearly.
double BlackShare(const Bitmap& image)
{
    const unsigned char* data = image.GetData();
    const std::size_t pixels = image.GetDataSize() / 3;
    std::size_t black = 0;
    for (std::size_t i = 0; i < pixels; ++i)
        if (data[3 * i] <= 8 && data[3 * i + 1] <= 8 && data[3 * i + 2] <= 8)
            ++black;
    return pixels > 0 ? static_cast<double>(black) / pixels : 0.0;
}

std::string EditText(VornEdit* edit)
{
    std::string text;
    if (edit != nullptr)
        edit->GetText(text);
    return text;
}

class RenderRoomQueue : public RenderRoomTest
{
protected:
    // The start button with the real pointer; the wait until the queue is done.
    void Start()
    {
        room->RebuildList();
        EmbeddedArvelle::Pump(30);
        VornPushButton* button = room->GetStartButton();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsShownOnScreen());
        realpointer::SeenClick click(button);
        const int busy = app->GetBusyCount();
        realpointer::ClickAt(realpointer::ScreenCentre(button));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return click.released && !room->IsQueueRunning(); }, 300000));
        // The run leaves the busy state and its cursors as it found them,
        // whether it ended, was skipped or stopped.
        EXPECT_EQ(app->GetBusyCount(), busy);
        EXPECT_FALSE(wxIsBusy());
    }

    VornRenderCallBack* RenderCallBack() const
    {
        ZoomRenderImageWindow* window = room->GetRenderWindow();
        return window != nullptr ? window->GetRenderCallBack() : nullptr;
    }

    // A still slow enough to be under way when the pointer arrives.
    VornUplinkEntry* AddSlowJob(const std::string& file)
    {
        VornUplinkEntry* job = AddJob(VornUplinkEntry::Still, file, 1000, 460);
        job->GetParam(VornRenderEntry::AntialiasingParam)->Set(8, globalCore->BaseFunContext());
        job->Update(-1, globalCore->BaseFunContext());
        return job;
    }

    // Ready, with what the run left queued and why when it left a job.
    void ExpectReady(const std::string& message = "Ready")
    {
        EXPECT_FALSE(room->IsQueueRunning());
        EXPECT_FALSE(room->IsStopRequested());
        EXPECT_EQ(EditText(room->GetMessageEdit()), message);
        EXPECT_EQ(room->GetRenderWindow(), nullptr);
        EXPECT_TRUE(room->GetStartButton()->GetEnabled());
        EXPECT_FALSE(room->GetSkipButton()->GetEnabled());
        EXPECT_FALSE(room->GetStopButton()->GetEnabled());
        EXPECT_FALSE(room->GetPauseToggle()->GetEnabled());
        EXPECT_FALSE(room->GetPauseToggle()->GetOn());
    }
};
} // namespace

// A still, a six-face panorama and a ten-frame movie write what their
// writers make and nothing else; the planet afterwards is the one before,
// at the time of day it had, though the jobs were made at another.
TEST_F(RenderRoomQueue, StillPanoramaAndMovieWriteTheirFilesAndThePlanetComesBack)
{
    globalCore->SetRelativeRotationPosition(30.0f / 360.0f, false);
    globalCore->UpdateForLightSourceChanges();
    AddJob(VornUplinkEntry::Still, "still.png", 32, 24);
    VornUplinkEntry* panorama = AddJob(VornUplinkEntry::CubicPanorama, "cube.mov", 32, 24);
    VornUplinkEntry* movie = AddJob(VornUplinkEntry::Movie, "movie.mov", 32, 24);
    ASSERT_TRUE(movie->SetFrameRate(10));
    ASSERT_TRUE(movie->SetMovieDuration(1.0));
    movie->SetStartFrame(0);
    movie->SetEndFrame(9);
    VornUplinkEntry* done = AddJob(VornUplinkEntry::Still, "done.png", 32, 24);
    done->SetRendered(true);
    done->SetQueued(false);
    VornUplinkEntry* later = AddJob(VornUplinkEntry::Still, "later.png", 32, 24);
    later->SetQueued(false);
    globalCore->SetRelativeRotationPosition(200.0f / 360.0f, false);
    globalCore->UpdateForLightSourceChanges();
    const std::string planet = globalCore->SaveSnapshot();
    globalCore->SetModified(false);

    Start();

    std::vector<std::string> expected = {"still.png"};
    for (int face = 0; face < 6; ++face)
        expected.push_back("cube_" + std::to_string(face) + ".png");
    for (int frame = 0; frame < 10; ++frame)
        expected.push_back("movie_000" + std::to_string(frame) + ".png");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(OutputFilesIn(folder), expected);
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_EQ(panorama->GetWidth(), 32);
    EXPECT_EQ(panorama->GetHeight(), 32) << "a panorama's faces are square";
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(Jobs()[i]->IsRendered()) << i;
        EXPECT_FALSE(Jobs()[i]->IsQueued()) << i;
    }
    EXPECT_FALSE(later->IsRendered());
    EXPECT_TRUE(globalCore->SaveSnapshot() == planet) << "the planet after the run differs";
    EXPECT_EQ(globalCore->GetRelativeRotationPosition(), 200.0f / 360.0f);
    EXPECT_TRUE(globalCore->IsModified()) << "the jobs' rendered marks are saved with the planet, so a quit must ask";
    ExpectReady();
}

TEST_F(RenderRoomQueue, NothingToRenderLeavesThePlanetAndTheFolderAlone)
{
    const std::string planet = globalCore->SaveSnapshot();
    // No jobs at all.
    room->StartQueue();
    EXPECT_EQ(EditText(room->GetMessageEdit()), "Ready");

    // Only rendered or unqueued jobs: each row is visited, none rendered.
    AddJob(VornUplinkEntry::Still, "done.png", 32, 24)->SetRendered(true);
    AddJob(VornUplinkEntry::Still, "later.png", 32, 24)->SetQueued(false);
    globalCore->SetModified(false);
    Start();
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(Jobs()[1]->IsRendered());
    EXPECT_TRUE(globalCore->SaveSnapshot() == planet);
    EXPECT_FALSE(globalCore->IsModified()) << "no job changed";
    ExpectReady();
}

// The movie's frame range read from an older job may end before it starts:
// the start frame alone is rendered, never a negative count.
TEST_F(RenderRoomQueue, AMovieEndingBeforeItStartsRendersOneFrame)
{
    VornUplinkEntry* movie = AddJob(VornUplinkEntry::Movie, "back.mov", 32, 24);
    movie->SetStartFrame(3);
    movie->SetEndFrame(1);
    Start();
    EXPECT_EQ(OutputFilesIn(folder), std::vector<std::string>{"back_0003.png"});
    EXPECT_TRUE(movie->IsRendered());
}

// Skip ends only the render under way, stop the queue with it; both within
// the bucket being rendered, and the job keeps its flags.
TEST_F(RenderRoomQueue, SkipAndStopDuringTheSecondOfThreeJobs)
{
    struct Case
    {
        bool stop;
        bool thirdRendered;
    };
    for (const Case c : {Case{false, true}, Case{true, false}})
    {
        SCOPED_TRACE(c.stop ? "stop" : "skip");
        Jobs().clear();
        fs::remove_all(folder);
        fs::create_directories(folder);
        AddJob(VornUplinkEntry::Still, "first.png", 32, 24);
        AddSlowJob("second.png");
        AddJob(VornUplinkEntry::Still, "third.png", 32, 24);
        VornPushButton* button = c.stop ? room->GetStopButton() : room->GetSkipButton();
        const BucketsAfterPress buckets(room, button, 1);
        DuringEventLoop steps({
            {[this, button] {
                 return room->GetSelectedRow() == 1 && RenderCallBack() != nullptr && button->GetEnabled() &&
                        button->IsShownOnScreen();
             },
             [button] { ClickWithoutWaiting(button); }},
        });
        Start();
        EXPECT_TRUE(steps.Done());
        EXPECT_LE(buckets.buckets, 1) << "buckets drawn after the press";
        EXPECT_TRUE(Jobs()[0]->IsRendered());
        EXPECT_FALSE(Jobs()[1]->IsRendered());
        EXPECT_TRUE(Jobs()[1]->IsQueued());
        EXPECT_FALSE(fs::exists(folder / "second.png"));
        EXPECT_EQ(Jobs()[2]->IsRendered(), c.thirdRendered);
        EXPECT_EQ(fs::exists(folder / "third.png"), c.thirdRendered);
        ExpectReady();
    }
}

// The table keeps the job the details show in sight: a run far down a
// long queue, stopped there, leaves that job's row in view.
TEST_F(RenderRoomQueue, AStoppedRunLeavesItsJobInView)
{
    constexpr int done = 60;
    for (int i = 0; i < done; ++i)
        AddJob(VornUplinkEntry::Still, "done" + std::to_string(i) + ".png", 32, 24)->SetRendered(true);
    AddSlowJob("far.png");
    AddJob(VornUplinkEntry::Still, "after.png", 32, 24);
    VornPushButton* stop = room->GetStopButton();
    DuringEventLoop steps({
        {[this, stop] {
             return room->GetSelectedRow() == done && RenderCallBack() != nullptr && stop->GetEnabled() &&
                    stop->IsShownOnScreen();
         },
         [stop] { ClickWithoutWaiting(stop); }},
    });
    Start();
    EXPECT_TRUE(steps.Done());
    EXPECT_FALSE(Jobs()[done]->IsRendered());
    ASSERT_EQ(room->GetSelectedRow(), done);
    VornMonsterBox* table = room->GetTable();
    ASSERT_NE(table, nullptr);
    const auto [first, end] = table->RowsInView();
    EXPECT_GT(first, 0);
    EXPECT_LE(first, done);
    EXPECT_GT(end, done);
    // The whole row, not a sliver of it.
    EXPECT_LE((done + 1) * table->GetRowHeight(), table->GetScrollOffset() + table->GetListHeight());
    EXPECT_NE(EditText(room->GetMessageEdit()).find("Ready"), std::string::npos);
}

// Pause holds the render and the buttons that would end it; resume gives
// them back, and a stop then says so over the render's own word.
TEST_F(RenderRoomQueue, PauseHoldsTheRenderAndItsButtons)
{
    VornUplinkEntry* job = AddSlowJob("paused.png");
    VornButtonToggle* pause = room->GetPauseToggle();
    VornPushButton* stop = room->GetStopButton();
    const BucketsAfterPress whilePaused(room, pause, 0);
    int ticks = 0;
    int bucketsAtPause = -1;
    int bucketsPaused = -1;
    bool heldButtons = false;
    bool gaveBack = false;
    std::string stopMessage;
    DuringEventLoop steps({
        {[&] { return RenderCallBack() != nullptr && pause->GetEnabled() && pause->IsShownOnScreen(); },
         [pause] { ClickWithoutWaiting(pause); }},
        {[&] { return RenderCallBack() != nullptr && RenderCallBack()->paused; },
         [&] {
             bucketsAtPause = whilePaused.buckets;
             heldButtons = !room->GetSkipButton()->GetEnabled() && !stop->GetEnabled() &&
                           !room->GetStartButton()->GetEnabled() && room->IsQueueRunning();
         }},
        // A while of event-loop turns, the callback sleeping in between.
        {[&] { return ++ticks > 25; },
         [&] {
             bucketsPaused = whilePaused.buckets - bucketsAtPause;
             ClickWithoutWaiting(pause);
         }},
        {[&] { return RenderCallBack() != nullptr && !RenderCallBack()->paused && stop->GetEnabled(); },
         [&] {
             gaveBack = room->GetSkipButton()->GetEnabled();
             room->StopQueue();
             stopMessage = EditText(room->GetMessageEdit());
         }},
    });
    Start();
    EXPECT_TRUE(steps.Done());
    EXPECT_TRUE(heldButtons);
    EXPECT_LE(bucketsPaused, 1) << "buckets drawn while paused";
    EXPECT_TRUE(gaveBack);
    EXPECT_EQ(stopMessage, "Stopping Render...");
    EXPECT_FALSE(job->IsRendered());
    ExpectReady();
}

// Turns pause on while the queue asks whether the second job may replace
// its earlier output: between two renders, when no render callback exists
// to take it.
class PausingAtTheQuestion : public RecordingUIServices
{
public:
    explicit PausingAtTheQuestion(VornRRHQ* r) : room(r) {}
    int ShowDialog(UIDialogInfo info, bool stableState, std::string key) override
    {
        ZoomRenderImageWindow* window = room->GetRenderWindow();
        if (window != nullptr && window->GetRenderCallBack() == nullptr && room->IsQueueRunning())
        {
            paused = true;
            room->GetPauseToggle()->SetOn(true);
            room->SetRenderPaused(true);
        }
        return RecordingUIServices::ShowDialog(std::move(info), stableState, std::move(key));
    }
    bool paused = false;

private:
    VornRRHQ* room;
};

// A pause between two renders holds the next one from its start, as the
// toggle and the disabled skip and stop say.
TEST_F(RenderRoomQueue, PauseBetweenRendersHoldsTheNextOne)
{
    AddJob(VornUplinkEntry::Still, "first.png", 32, 24);
    VornUplinkEntry* second = AddJob(VornUplinkEntry::Still, "second.png", 32, 24);
    std::ofstream(folder / "second.png") << "earlier";
    PausingAtTheQuestion pausing(room);
    pausing.QueueButton(0);
    scoped.reset();
    scoped.emplace(pausing);
    bool startedPaused = false;
    DuringEventLoop steps({
        {[&] { return RenderCallBack() != nullptr && room->GetSelectedRow() == 1; },
         [&] {
             startedPaused = RenderCallBack()->paused;
             room->GetPauseToggle()->SetOn(false);
             room->SetRenderPaused(false);
         }},
    });
    Start();
    scoped.reset();
    scoped.emplace(ui);
    ASSERT_TRUE(pausing.paused);
    EXPECT_TRUE(steps.Done());
    EXPECT_TRUE(startedPaused);
    EXPECT_TRUE(second->IsRendered());
    ExpectReady();
}

// While the second of two jobs of one size renders: its window starts black,
// not with the first job's picture; the job table, which ignores clicks
// meanwhile, looks disabled; Ctrl+Q and the frame's close button are refused
// with a word on the message line instead of going nowhere. Afterwards the
// table looks as before.
TEST_F(RenderRoomQueue, DuringARenderTheWindowStartsClearTheTableLooksDisabledAndQuitSaysWhyNot)
{
    AddJob(VornUplinkEntry::Still, "first.png", 1000, 460);
    AddSlowJob("second.png");
    const UplinkJobTable* look = room->GetJobTable();
    // Start fills the table afresh.
    const auto name = [this](int row) { return room->GetTable()->GetRowColumnEntry(row, UplinkJobTable::NameColumn); };
    const std::string refused = "Arvelle cannot quit while it renders: stop the render first.";
    double blackAtStart = -1.0;
    bool greyed = false;
    bool tableEnabled = true;
    bool closed = true;
    std::string afterKey;
    std::string afterClose;
    wxStopWatch sinceKey;
    DuringEventLoop steps({
        {[this] { return room->GetSelectedRow() == 1 && RenderCallBack() != nullptr; },
         [&] {
             blackAtStart = BlackShare(*room->GetRenderWindow()->GetBuffer());
             greyed = name(0)->backgroundColour != look->GetBackground() &&
                      name(1)->backgroundColour != look->GetSelection();
             tableEnabled = room->GetTable()->GetEnabled();
             wxUIActionSimulator().Char('q', wxMOD_CONTROL);
             sinceKey.Start();
         }},
        // The render goes on either way; the word comes at once or never.
        {[&] { return EditText(room->GetMessageEdit()) == refused || sinceKey.Time() > 3000; },
         [&] {
             afterKey = EditText(room->GetMessageEdit());
             room->GetMessageEdit()->SetText("", false);
             closed = main->GetFrame()->Close();
             afterClose = EditText(room->GetMessageEdit());
             room->StopQueue();
         }},
    });
    Start();
    ASSERT_TRUE(steps.Done());
    EXPECT_EQ(afterKey, refused) << "Ctrl+Q";
    EXPECT_FALSE(app->HasQuit());
    EXPECT_FALSE(closed);
    EXPECT_EQ(afterClose, refused) << "the close button";
    Bitmap first;
    ASSERT_TRUE(LoadBitmapA((folder / "first.png").string(), first, true));
    ASSERT_LT(BlackShare(first), 0.5) << "the first picture must show";
    EXPECT_GT(blackAtStart, 0.9) << "the second job began over the first one's picture";
    EXPECT_TRUE(greyed);
    EXPECT_FALSE(tableEnabled);
    EXPECT_FALSE(Jobs()[1]->IsRendered());
    EXPECT_TRUE(room->GetTable()->GetEnabled());
    EXPECT_EQ(name(1)->backgroundColour, look->GetSelection()) << "the last job run stays selected";
    EXPECT_EQ(name(0)->backgroundColour, look->GetBackground());
}

TEST_F(RenderRoomQueue, AJobWhosePlanetDoesNotLoadIsSkippedWithAWord)
{
    VornUplinkEntry* lost = nullptr;
    {
        // A job made while a planet loads keeps no snapshot.
        const LoadingScope loading;
        lost = AddJob(VornUplinkEntry::Still, "lost.png", 32, 24);
    }
    ASSERT_TRUE(lost->GetPlanetSnapshot().empty());
    VornUplinkEntry* next = AddJob(VornUplinkEntry::Still, "next.png", 32, 24);
    Start();
    // The queue runs unattended: no dialog waits for a click.
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_FALSE(lost->IsRendered());
    EXPECT_TRUE(lost->IsQueued());
    EXPECT_TRUE(next->IsRendered());
    EXPECT_EQ(OutputFilesIn(folder), std::vector<std::string>{"next.png"});
    ExpectReady("Ready. The planet of job \"lost.png\" could not be loaded, so it was skipped.");
}

// A stored path that leaves no file name writes nothing and says why.
TEST_F(RenderRoomQueue, AJobWithoutAnOutputNameStaysQueuedWithAWord)
{
    VornUplinkEntry* nameless = AddJob(VornUplinkEntry::Still, "", 32, 24);
    nameless->SetOutputPath(folder.string() + "/");
    VornUplinkEntry* next = AddJob(VornUplinkEntry::Still, "named.png", 32, 24);
    Start();
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_TRUE(nameless->IsQueued());
    EXPECT_FALSE(nameless->IsRendered());
    EXPECT_TRUE(next->IsRendered());
    EXPECT_EQ(OutputFilesIn(folder), std::vector<std::string>{"named.png"});
    ExpectReady("Ready. Job 1 has no output file name, so it stays in the queue. Give it one and start again.");
}

// A job holding a size no image of the program can have (one queued before
// sizes were checked, or a panorama read from a file) is left in the queue
// with a word, never shrunk to a size that fits; the program goes on and
// renders the next job.
TEST_F(RenderRoomQueue, AJobTooLargeToHoldStaysQueuedWithAWord)
{
    const std::vector<TooLargeJob>& cases = TooLargeJobs();
    std::vector<VornUplinkEntry*> huge;
    for (const TooLargeJob& c : cases)
        huge.push_back(QueueOversizedRenderJob(folder, "huge.png", c.width, c.height, c.kind));
    VornUplinkEntry* next = AddJob(VornUplinkEntry::Still, "next.png", 32, 24);
    Start();
    EXPECT_TRUE(ui.Dialogs().empty());
    for (std::size_t i = 0; i < huge.size(); ++i)
    {
        EXPECT_TRUE(huge[i]->IsQueued()) << i;
        EXPECT_FALSE(huge[i]->IsRendered()) << i;
        EXPECT_EQ(huge[i]->GetWidth(), cases[i].width) << i << ": the size stays as it was";
        EXPECT_EQ(huge[i]->GetHeight(), cases[i].height) << i;
    }
    EXPECT_TRUE(next->IsRendered());
    EXPECT_EQ(OutputFilesIn(folder), std::vector<std::string>{"next.png"});
    const auto reason = [&cases](int job) {
        return "Job " + std::to_string(job) + " cannot be rendered. An image of " + cases[job - 1].rendered +
               " pixels is more than the program can hold: an image can have at most 1431655765 pixels in all "
               "(37837 x 37837, for example). It stays in the queue: give it a smaller size and start again.";
    };
    ExpectReady("Ready. 3 jobs left queued (point here for why): " + reason(1));
    EXPECT_EQ(std::string(room->GetMessageEdit()->GetToolTipText().utf8_str()),
              reason(1) + "\n" + reason(2) + "\n" + reason(3));
}

// The still driver counts a render whose file could not be written as done;
// the job must not leave the queue as if its output were there. The queue
// runs unattended: it names the file and the reason where the user looks
// afterwards, and no dialog holds it until someone comes.
TEST_F(RenderRoomQueue, AJobWhoseOutputCannotBeWrittenStaysQueuedAndTheQueueGoesOn)
{
    VornUplinkEntry* unwritten = AddJob(VornUplinkEntry::Still, "unwritten.png", 32, 24);
    const std::string path = (folder / "gone" / "unwritten.png").string();
    unwritten->SetOutputPath(path);
    VornUplinkEntry* movie = AddJob(VornUplinkEntry::Movie, "frames.mov", 32, 24);
    ASSERT_TRUE(movie->SetFrameRate(10));
    ASSERT_TRUE(movie->SetMovieDuration(1.0));
    movie->SetStartFrame(0);
    movie->SetEndFrame(9);
    movie->SetOutputPath((folder / "gone" / "frames.mov").string());
    VornUplinkEntry* next = AddJob(VornUplinkEntry::Still, "next.png", 32, 24);
    Start();
    EXPECT_TRUE(ui.Dialogs().empty());
    for (const VornUplinkEntry* left : {unwritten, movie})
    {
        EXPECT_TRUE(left->IsQueued());
        EXPECT_FALSE(left->IsRendered());
    }
    EXPECT_TRUE(next->IsRendered());
    EXPECT_EQ(OutputFilesIn(folder), std::vector<std::string>{"next.png"});
    EXPECT_FALSE(room->IsQueueRunning());
    const std::string message = EditText(room->GetMessageEdit());
    const std::string first = "Job 1 stays queued: Could not write \"" + path + "\"";
    EXPECT_EQ(message.rfind("Ready. 2 jobs left queued (point here for why): " + first, 0), 0u) << message;
    EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
    const std::string tip = std::string(room->GetMessageEdit()->GetToolTipText().utf8_str());
    EXPECT_EQ(tip.rfind(first, 0), 0u) << tip;
    EXPECT_NE(tip.find("\nJob 2 stays queued: Could not write \"" + (folder / "gone" / "frames_0000.png").string()),
              std::string::npos)
        << tip << "\n(the movie ends at its first frame that cannot be written)";
}

TEST_F(RenderRoomQueue, AnEarlierOutputIsReplacedOnlyWhenTheUserSaysSo)
{
    ExpectEarlierOutputsReplacedOnlyWhenTheUserSaysSo(folder, 32, 24, ui, [this] { Start(); });
}

// The image is halved until it is smaller than the area above the strip and
// the control panel in both directions; the window sits in that area's middle.
TEST_F(RenderRoomQueue, TheRenderImageIsFittedAndCentredInTheFreeArea)
{
    const wxSize view = main->GetClientWindow()->GetClientSize();
    const int free = view.y - VornRRHQ::StripHeight - VornRRHQ::PanelHeight;
    ASSERT_GT(free, 0);
    struct Case
    {
        int width, height;
        float scale;
    };
    for (const Case& c : {Case{view.x * 2, free * 2, 0.25f}, Case{view.x - 1, free - 1, 1.0f},
                          Case{view.x, 10, 0.5f}, Case{10, free * 4 + 1, 0.125f}})
    {
        int width = 0;
        int height = 0;
        float scale = 0.0f;
        room->FitImageToView(c.width, c.height, &width, &height, &scale);
        EXPECT_EQ(scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(width, static_cast<int>(c.width * c.scale)) << c.width << "x" << c.height;
        EXPECT_EQ(height, static_cast<int>(c.height * c.scale)) << c.width << "x" << c.height;
    }

    VornUplinkEntry* job = AddJob(VornUplinkEntry::Still, "fit.png", view.x * 2, free * 2);
    ZoomRenderImageWindow* window = room->CreateRenderWindow(*job);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetClientSize(), wxSize(view.x / 2, free / 2));
    const wxPoint at = window->GetPosition();
    EXPECT_EQ(at.x, static_cast<int>(view.x * 0.5 - window->GetClientSize().x * 0.5 + 0.5));
    EXPECT_EQ(at.y, static_cast<int>(free * 0.5 - window->GetClientSize().y * 0.5 + 0.5));
    EXPECT_EQ(EditText(room->GetScaleEdit()), "Scale:  25%");
    // A job of the same fitted size keeps the window.
    EXPECT_EQ(room->CreateRenderWindow(*job), window);
    window->Destroy();
}

// The writer follows the output's extension; an unknown one writes PNG
// beside the old name, as path and file name then say.
TEST_F(RenderRoomQueue, AJobIsBoundToTheWriterOfItsExtension)
{
    VornUplinkEntry* still = AddJob(VornUplinkEntry::Still, "shot.png", 32, 24);
    ASSERT_TRUE(JobOutputBinding::Bind(*still));
    ASSERT_NE(still->GetImageHandler(), nullptr);
    EXPECT_EQ(still->GetImageHandler()->GetOutputName(), (folder / "shot").string());

    VornUplinkEntry* cube = AddJob(VornUplinkEntry::CubicPanorama, "cube.mov", 32, 32);
    EXPECT_EQ(JobOutputBinding::LookupExtension(*cube), "qtvr");
    ASSERT_TRUE(JobOutputBinding::Bind(*cube));
    EXPECT_TRUE(cube->GetImageHandler()->WritesPanoramas());
    EXPECT_EQ(cube->GetImageHandler()->GetOutputName(), (folder / "cube").string());

    VornUplinkEntry* odd = AddJob(VornUplinkEntry::Still, "odd.xyz", 32, 24);
    ASSERT_TRUE(JobOutputBinding::Bind(*odd));
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Image Save Error");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Couldn't get a file handler for saving images\nUsing *.png instead");
    EXPECT_EQ(odd->GetOutputPath(), (folder / "odd.xyz.png").string());
    EXPECT_EQ(odd->GetFileName(), "odd.xyz.png");
    EXPECT_TRUE(odd->GetImageHandler()->WritesStills());
    EXPECT_EQ(odd->GetImageHandler()->GetOutputName(), (folder / "odd.xyz").string());
}

// A planet from elsewhere lends a job only its file name: its writer is told
// the user's output folder.
TEST_F(RenderRoomQueue, AJobFromAPlanetFileIsBoundIntoTheOutputFolder)
{
    VornUplinkEntry* made = AddJob(VornUplinkEntry::Still, "far.png", 32, 24);
    made->SetOutputPath("/elsewhere/far.png");
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    ASSERT_TRUE(made->Write(out));
    VornUplinkEntry stored;
    std::istringstream back(bytes.str(), std::ios::binary);
    VornInputStream in(back);
    stored.ReadV3(in);
    ASSERT_TRUE(JobOutputBinding::Bind(stored));
    EXPECT_EQ(stored.GetImageHandler()->GetOutputName(), UserFileFolder::ForProgram().OutputFolder() + "far");
}

TEST_F(RenderRoomQueue, ChoosingAnOutputFileBindsItsWriter)
{
    VornUplinkEntry* job = AddJob(VornUplinkEntry::Still, "first.png", 32, 24);
    ASSERT_TRUE(JobOutputBinding::Bind(*job));
    const int busy = app->GetBusyCount();

    ui.QueueFileCancel();
    EXPECT_FALSE(JobOutputBinding::ChooseOutputFile(*job));
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs()[0].info.defaultFile, "first.png");
    EXPECT_EQ(job->GetFileName(), "first.png");
    EXPECT_EQ(job->GetImageHandler()->GetOutputName(), (folder / "first").string());
    EXPECT_EQ(app->GetBusyCount(), busy);

    ui.QueueFileChoice((folder / "shot.xyz").string());
    EXPECT_TRUE(JobOutputBinding::ChooseOutputFile(*job));
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "File Format Error");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Couldn't identify format \"xyz\". Saving to PNG format instead");
    EXPECT_EQ(job->GetOutputPath(), (folder / "shot.xyz.png").string());
    EXPECT_EQ(job->GetFileName(), "shot.xyz.png");
    EXPECT_EQ(job->GetImageHandler()->GetOutputName(), (folder / "shot.xyz").string());
    EXPECT_EQ(app->GetBusyCount(), busy);

    VornUplinkEntry* cube = AddJob(VornUplinkEntry::CubicPanorama, "cube.png", 32, 32);
    ui.QueueFileChoice((folder / "room.mov").string());
    EXPECT_TRUE(JobOutputBinding::ChooseOutputFile(*cube));
    EXPECT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs().back().info.title, app->GetPanoramaSaveDialogInfo(false).title);
    EXPECT_TRUE(cube->GetImageHandler()->WritesPanoramas());
    EXPECT_EQ(cube->GetImageHandler()->GetOutputName(), (folder / "room").string());
}

TEST_F(RenderRoomQueue, TheCubicBoxTurnsTheOutputIntoAPanoramaAndBack)
{
    if (!app->HasMovieWriter())
        GTEST_SKIP() << "the box follows the kind only with the movie writer";
    VornUplinkEntry* job = AddJob(VornUplinkEntry::Still, "view.png", 32, 24);
    job->SetKind(VornUplinkEntry::CubicPanorama);
    ASSERT_TRUE(JobOutputBinding::FollowKind(*job));
    EXPECT_EQ(job->GetOutputPath(), (folder / "view.mov").string());
    EXPECT_EQ(job->GetFileName(), "view.mov");
    EXPECT_TRUE(job->GetImageHandler()->WritesPanoramas());
    job->SetKind(VornUplinkEntry::Still);
    ASSERT_TRUE(JobOutputBinding::FollowKind(*job));
    EXPECT_EQ(job->GetFileName(), "view.png");
    EXPECT_TRUE(job->GetImageHandler()->WritesStills());
    EXPECT_TRUE(ui.Dialogs().empty());
}
