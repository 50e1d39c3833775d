// The uplink queue at work in the running program under Xvfb: the start
// button renders every queued job in the planet stored with it into its
// output files and puts the planet back afterwards; the batch buttons skip
// a job or stop the queue while a render runs; a job never writes over an
// earlier output without asking; the fit of a large image into the view and
// the render-time display.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "CommandCrawl.h"
#include "CommandTable.h"
#include "DialogDriving.h"
#include "DuringEventLoop.h"
#include "QueuePanelTest.h"
#include "QuickRenderJob.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalScript.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTextRadioButton.h"
#include "VornUtil/UserFileFolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "browse/panels/VornStatusBarWidget.h"
#include "browse/panels/VornStatusWidget.h"
#include "renderroom/QueueRunNotes.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornUplinkEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/ApplicationData.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornMessageDialog.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
namespace fs = std::filesystem;
using Panel = VornProcessPanelWidget;

std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class QueueProcessing : public QueuePanelTest
{
protected:
    void SetUp() override
    {
        QueuePanelTest::SetUp();
        if (HasFatalFailure())
            return;
        busy = app->GetBusyCount();
        folder = fs::temp_directory_path() / ("arvelle-queue-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    void TearDown() override
    {
        QueuePanelTest::TearDown();
        if (panel == nullptr)
            return;
        EXPECT_EQ(app->GetBusyCount(), busy);
        fs::remove_all(folder);
    }

    // A job of the planet as it is now, at a small size and the quickest
    // quality unless more samples are asked for.
    VornUplinkEntry* AddJob(int kind, const std::string& file, int width, int height, int antialiasing = 1)
    {
        return QueueQuickRenderJob(kind, folder, file, width, height, antialiasing);
    }

    // A still named file as a planet file gives it back, its output path
    // stored as given.
    void AddJobAsReadFromAFile(const std::string& file, const std::string& storedPath)
    {
        VornUplinkEntry* made = AddJob(VornUplinkEntry::Still, file, 48, 32);
        made->SetOutputPath(storedPath);
        std::ostringstream bytes(std::ios::binary);
        VornOutputStream out(bytes);
        ASSERT_TRUE(made->Write(out));
        auto stored = std::make_unique<VornUplinkEntry>();
        std::istringstream back(bytes.str(), std::ios::binary);
        VornInputStream in(back);
        stored->ReadV3(in);
        stored->SetId(made->GetId());
        Jobs().back() = std::move(stored);
    }

    // The start button with the real pointer; the wait until the queue is done.
    void Start()
    {
        panel->RebuildList();
        wxWindow* button = panel->GetButton(Panel::StartButton);
        realpointer::SeenClick click(button);
        realpointer::ClickAt(realpointer::ScreenCentre(button));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return click.released && !panel->IsProcessing(); }, 300000));
    }

    void ExpectIdleAgain()
    {
        EXPECT_FALSE(panel->IsProcessing());
        EXPECT_EQ(panel->GetRenderWindow(), nullptr);
        EXPECT_TRUE(main->GetGLWindow()->IsShown());
        EXPECT_TRUE(panel->GetButton(Panel::StartButton)->GetEnabled());
        EXPECT_FALSE(browse->GetCancelBatchButton()->IsShown());
        EXPECT_TRUE(browse->GetRenderButton()->IsShown());
        EXPECT_EQ(app->GetBusyCount(), busy);
    }

    // The text of the browse status strip.
    std::string StatusText() const
    {
        std::string text;
        browse->GetStatusWidget()->GetTextField()->GetText(text);
        return text;
    }

    static constexpr const char* RefusedQuit = "Arvelle cannot quit while it renders: stop the render first.";
    int busy = 0;
    fs::path folder;
};
} // namespace

TEST_F(QueueProcessing, EveryQueuedJobIsWrittenInItsOwnPlanetAndThePlanetComesBack)
{
    Camera* camera = globalCore->GetCurrentCamera();
    FunContext* ctx = globalCore->BaseFunContext();
    const Vec3d home = camera->Position();
    // The jobs' planet has the eye elsewhere, and another time of day.
    camera->SetPosition(home * 1.0005, ctx);
    camera->Invalidate();
    globalCore->SetRelativeRotationPosition(30.0f / 360.0f, false);
    VornUplinkEntry* still = AddJob(VornUplinkEntry::Still, "still.xyz", 48, 32);
    VornUplinkEntry* panorama = AddJob(VornUplinkEntry::CubicPanorama, "cube.mov", 40, 24);
    VornUplinkEntry* movie = AddJob(VornUplinkEntry::Movie, "movie.mov", 48, 32);
    ASSERT_TRUE(movie->SetFrameRate(10));
    ASSERT_TRUE(movie->SetMovieDuration(1.0));
    movie->SetStartFrame(1);
    movie->SetEndFrame(10);
    VornUplinkEntry* done = AddJob(VornUplinkEntry::Still, "done.png", 48, 32);
    done->SetRendered(true);
    VornUplinkEntry* unqueued = AddJob(VornUplinkEntry::Still, "later.png", 48, 32);
    unqueued->SetQueued(false);
    camera->SetPosition(home, ctx);
    camera->Invalidate();
    globalCore->SetRelativeRotationPosition(200.0f / 360.0f, false);
    globalCore->UpdateForLightSourceChanges();
    const float sun = globalCore->GetBUISunPosition();
    const float year = globalCore->GetBUIYearTime();
    globalCore->SetModified(false);

    Start();

    EXPECT_TRUE(globalCore->IsModified()) << "the jobs' rendered marks are saved with the planet, so a quit must ask";
    // One still (through PNG after the message), six faces and ten frames.
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Uplink Queue");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Job 1: couldn't identify format \"xyz\". Saving to PNG format instead.");
    const std::vector<std::string> files = FilesIn(folder);
    EXPECT_EQ(files.size(), 1u + 6u + 10u);
    EXPECT_TRUE(fs::exists(folder / "still.png"));
    EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.rfind("cube", 0) == 0; }),
              6);
    EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.rfind("movie", 0) == 0; }),
              10);
    EXPECT_EQ(panorama->GetWidth(), 40);
    EXPECT_EQ(panorama->GetHeight(), 40) << "a panorama's faces are square";

    const auto& rows = panel->GetRows();
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(Jobs()[i]->IsRendered()) << i;
        EXPECT_FALSE(Jobs()[i]->IsQueued()) << i;
        EXPECT_TRUE(rows[i].tick->GetOn()) << i;
        EXPECT_FALSE(rows[i].status->GetEnabled()) << i;
    }
    EXPECT_FALSE(unqueued->IsRendered());
    EXPECT_FALSE(fs::exists(folder / "later.png"));
    EXPECT_FALSE(fs::exists(folder / "done.png"));
    EXPECT_FALSE(still->IsQueued());

    // The planet that came back has a camera of its own; the one above is gone.
    const Camera* back = globalCore->GetCurrentCamera();
    ASSERT_NE(back, nullptr);
    EXPECT_LT((back->Position() - home).Length(), 1e-6 * home.Length());
    EXPECT_EQ(globalCore->GetRelativeRotationPosition(), 200.0f / 360.0f);
    EXPECT_EQ(globalCore->GetBUISunPosition(), sun);
    EXPECT_EQ(globalCore->GetBUIYearTime(), year);
    ExpectIdleAgain();
}

// Skip ends only the job under way; stop ends the queue with it. Either way
// the stopped job is not marked and the planet comes back.
TEST_F(QueueProcessing, SkipAndStopDuringTheSecondOfThreeJobs)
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
        AddJob(VornUplinkEntry::Still, "first.png", 48, 32);
        // Slow enough to be under way when the pointer arrives.
        AddJob(VornUplinkEntry::Still, "second.png", 1000, 460, 8);
        AddJob(VornUplinkEntry::Still, "third.png", 48, 32);
        VornPushButton* button = c.stop ? browse->GetCancelBatchButton() : browse->GetCancelImageButton();
        DuringEventLoop steps({
            {[this, button] {
                 ZoomRenderImageWindow* window = panel->GetRenderWindow();
                 return panel->GetSelectedRow() == 1 && window != nullptr && window->GetRenderCallBack() != nullptr &&
                        button->IsShownOnScreen();
             },
             [button] { ClickWithoutWaiting(button); }},
        });
        Start();
        EXPECT_TRUE(steps.Done());
        EXPECT_TRUE(Jobs()[0]->IsRendered());
        EXPECT_FALSE(Jobs()[1]->IsRendered());
        EXPECT_TRUE(Jobs()[1]->IsQueued());
        EXPECT_FALSE(panel->GetRows()[1].tick->GetOn());
        EXPECT_EQ(Jobs()[2]->IsRendered(), c.thirdRendered);
        EXPECT_EQ(fs::exists(folder / "third.png"), c.thirdRendered);
        ExpectIdleAgain();
        // The run ends on the last job: lit, shown, and the one a typed size goes to.
        ExpectLitRowIsTheShownJob();
        EXPECT_EQ(LitRow(), 2);
        if (!c.thirdRendered)
        {
            realpointer::TypeInto(panel->GetEdit(Panel::WidthEdit), "800");
            EXPECT_EQ(Jobs()[2]->GetWidth(), 800);
            EXPECT_EQ(Jobs()[1]->GetWidth(), 1000) << "the stopped job keeps its size";
        }
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

namespace
{
// The busy cursor goes on as a job's planet starts to load; there the test
// turns the event loop, as the load of a large planet does.
class LoadingTurnsTheLoop : public RecordingUIServices
{
public:
    std::function<void()> whileLoading;

    void BusyCursor(bool on, bool stableState) override
    {
        RecordingUIServices::BusyCursor(on, stableState);
        if (on && whileLoading)
            whileLoading();
    }
};
} // namespace

// Between two jobs, while the second one's planet loads, no render runs but
// the queue does: the frame's close button and Ctrl+Q are refused with the
// same word as during a render, and the queue goes on.
TEST_F(QueueProcessing, BetweenJobsQuitIsRefusedWithTheWordOfARender)
{
    AddJob(VornUplinkEntry::Still, "first.png", 48, 32);
    AddJob(VornUplinkEntry::Still, "second.png", 48, 32);
    const std::string refused = RefusedQuit;
    VornStatusWidget* status = browse->GetStatusWidget();
    const auto statusText = [this] { return StatusText(); };
    LoadingTurnsTheLoop loading;
    bool acted = false;
    bool closed = true;
    std::string afterClose;
    std::string afterKey;
    std::string shown;
    wxRect field;
    bool covered = false;
    status->SetStatusText("Ready");
    const int skinWidth = status->GetTextField()->GetSize().x;
    loading.whileLoading = [&] {
        // The first job's planet loads before anything is done.
        if (acted || !panel->GetRows()[0].tick->GetOn())
            return;
        acted = true;
        status->SetStatusText("");
        closed = main->GetFrame()->Close();
        afterClose = statusText();
        status->SetStatusText("");
        wxUIActionSimulator().Char('q', wxMOD_CONTROL);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return statusText() == refused; }, EffectWaitMs)) << "Ctrl+Q";
        afterKey = statusText();
        shown = status->GetTextField()->GetShownText();
        field = status->GetTextField()->GetRect();
        for (const wxWindow* other : {static_cast<wxWindow*>(status->GetPercentField()),
                                      static_cast<wxWindow*>(status->GetBar()),
                                      static_cast<wxWindow*>(status->GetFrameField()),
                                      static_cast<wxWindow*>(status->GetFrameCountField())})
            covered = covered || (other->IsShown() && other->GetRect().Intersects(field));
    };
    scoped.reset();
    scoped.emplace(loading);
    Start();
    scoped.reset();
    scoped.emplace(ui);
    ASSERT_TRUE(acted);
    EXPECT_FALSE(closed);
    EXPECT_EQ(afterClose, refused) << "the close button";
    EXPECT_EQ(afterKey, refused) << "Ctrl+Q";
    EXPECT_EQ(shown, refused) << "the word is read whole";
    EXPECT_TRUE(wxRect(status->GetClientSize()).Contains(field)) << "within the strip";
    EXPECT_FALSE(covered) << "no other field of the strip is drawn over the word";
    status->SetStatusText("Ready");
    EXPECT_EQ(status->GetTextField()->GetSize().x, skinWidth) << "a short text gives the field its skin back";
    EXPECT_EQ(status->GetPercentField()->IsShown(), status->GetTextField()->IsShown()) << "uncovered again";
    EXPECT_FALSE(app->HasQuit());
    EXPECT_TRUE(loading.Dialogs().empty());
    EXPECT_TRUE(Jobs()[0]->IsRendered());
    EXPECT_TRUE(Jobs()[1]->IsRendered());
    ExpectIdleAgain();
}

// Skip and stop pressed while a job's planet loads, before its render has
// begun: the job is not rendered nor written, and a skip goes on with the
// next job while a stop ends the queue.
TEST_F(QueueProcessing, SkipAndStopWhileAJobsPlanetLoadsLeaveItUnrendered)
{
    for (const bool stop : {false, true})
    {
        SCOPED_TRACE(stop ? "stop" : "skip");
        Jobs().clear();
        AddJob(VornUplinkEntry::Still, "first.png", 48, 32);
        AddJob(VornUplinkEntry::Still, "second.png", 48, 32);
        AddJob(VornUplinkEntry::Still, "third.png", 48, 32);
        VornPushButton* button = stop ? browse->GetCancelBatchButton() : browse->GetCancelImageButton();
        LoadingTurnsTheLoop loading;
        bool pressed = false;
        loading.whileLoading = [&] {
            // The second job's planet: the first is done.
            if (pressed || !panel->GetRows()[0].tick->GetOn())
                return;
            pressed = true;
            realpointer::ClickOn(button);
        };
        scoped.reset();
        scoped.emplace(loading);
        Start();
        scoped.reset();
        scoped.emplace(ui);
        ASSERT_TRUE(pressed);
        EXPECT_TRUE(Jobs()[0]->IsRendered());
        EXPECT_FALSE(Jobs()[1]->IsRendered());
        EXPECT_TRUE(Jobs()[1]->IsQueued());
        EXPECT_FALSE(fs::exists(folder / "second.png")) << "the job was rendered and written all the same";
        EXPECT_EQ(Jobs()[2]->IsRendered(), !stop);
        EXPECT_EQ(fs::exists(folder / "third.png"), !stop);
        ExpectIdleAgain();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

TEST_F(QueueProcessing, AnEarlierOutputIsReplacedOnlyWhenTheUserSaysSo)
{
    ExpectEarlierOutputsReplacedOnlyWhenTheUserSaysSo(folder, 48, 32, ui, [this] { Start(); });
}

// The still driver counts a render whose file could not be written as done;
// the job must not leave the queue as if its output were there.
TEST_F(QueueProcessing, AJobWhoseOutputCannotBeWrittenStaysQueued)
{
    VornUplinkEntry* unwritten = AddJob(VornUplinkEntry::Still, "unwritten.png", 48, 32);
    unwritten->SetOutputPath((folder / "gone" / "unwritten.png").string());
    VornUplinkEntry* next = AddJob(VornUplinkEntry::Still, "next.png", 48, 32);
    Start();
    // Said after the run, not in a dialog that holds it at the job.
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Uplink Queue");
    const std::string& said = ui.Dialogs()[0].info.message;
    EXPECT_EQ(said.rfind("Job 1 stays queued: Could not write \"" + (folder / "gone" / "unwritten.png").string() + "\"",
                         0),
              0u)
        << said;
    EXPECT_NE(said.find("No such file or directory"), std::string::npos) << said;
    EXPECT_TRUE(unwritten->IsQueued());
    EXPECT_FALSE(unwritten->IsRendered());
    EXPECT_TRUE(next->IsRendered());
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"next.png"});
    ExpectIdleAgain();
}

// The overwrite question ends while the queue goes on with the view
// hidden: the keys must still reach the frame, so Ctrl+Q is refused with a
// word instead of going nowhere.
TEST_F(QueueProcessing, AfterTheOverwriteQuestionCtrlQStillReachesTheFrame)
{
    {
        std::ofstream earlier(folder / "kept.png");
        earlier << "earlier";
    }
    VornUplinkEntry* kept = AddJob(VornUplinkEntry::Still, "kept.png", 48, 32);
    // Slow enough to be under way when the key arrives.
    AddJob(VornUplinkEntry::Still, "second.png", 1000, 460, 8);
    const std::string refused = RefusedQuit;
    VornStatusWidget* status = browse->GetStatusWidget();
    const auto statusText = [this] { return StatusText(); };
    const auto openMessage = []() -> wxDialog* {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<VornMessageDialog*>(window); dialog != nullptr && dialog->IsModal())
                return dialog;
        return nullptr;
    };
    bool answered = false;
    ModalScript script(openMessage, {[&] {
                           openMessage()->SetFocus();
                           wxUIActionSimulator().Char(WXK_RETURN);
                           answered = true;
                       }});
    std::string afterKey;
    std::chrono::steady_clock::time_point pressed;
    DuringEventLoop steps({
        {[&] {
             ZoomRenderImageWindow* window = panel->GetRenderWindow();
             return answered && openMessage() == nullptr && panel->GetSelectedRow() == 1 && window != nullptr &&
                    window->GetRenderCallBack() != nullptr;
         },
         [&] {
             status->SetStatusText("");
             pressed = std::chrono::steady_clock::now();
             wxUIActionSimulator().Char('q', wxMOD_CONTROL);
         }},
        {[&] {
             return statusText() == refused || std::chrono::steady_clock::now() - pressed > std::chrono::seconds(5);
         },
         [&] {
             afterKey = statusText();
             ClickWithoutWaiting(browse->GetCancelBatchButton());
         }},
    });
    scoped.reset();
    Start();
    scoped.emplace(ui);
    EXPECT_FALSE(script.TimedOutOnce());
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(afterKey, refused);
    EXPECT_FALSE(app->HasQuit());
    EXPECT_TRUE(kept->IsRendered()) << "Enter answered Yes";
    ExpectIdleAgain();
    // The view back on the screen takes the keys back.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == main->GetGLWindow(); },
                                           EffectWaitMs));
}

// A job holding a size no image of the program can have (one queued before
// sizes were checked, or a panorama read from a file) is refused with a
// word, never shrunk to a size that fits; the queue goes on.
TEST_F(QueueProcessing, AJobTooLargeToHoldIsRefusedWithAWord)
{
    const std::vector<TooLargeJob>& cases = TooLargeJobs();
    std::vector<VornUplinkEntry*> huge;
    for (const TooLargeJob& c : cases)
        huge.push_back(QueueOversizedRenderJob(folder, "huge.png", c.width, c.height, c.kind));
    VornUplinkEntry* next = AddJob(VornUplinkEntry::Still, "next.png", 48, 32);
    Start();
    // Told together, once, after the run.
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Uplink Queue");
    std::string told = std::to_string(huge.size()) + " jobs of this run need a word:";
    for (std::size_t i = 0; i < huge.size(); ++i)
        told += "\nJob " + std::to_string(i + 1) + " cannot be rendered. An image of " + cases[i].rendered +
                " pixels is more than the program can hold: an image can have at most 1431655765 pixels in "
                "all (37837 x 37837, for example). It stays in the queue: give it a smaller size and start again.";
    EXPECT_EQ(ui.Dialogs()[0].info.message, told);
    for (std::size_t i = 0; i < huge.size(); ++i)
    {
        EXPECT_TRUE(huge[i]->IsQueued()) << i;
        EXPECT_FALSE(huge[i]->IsRendered()) << i;
        EXPECT_EQ(huge[i]->GetWidth(), cases[i].width) << i << ": the size stays as it was";
        EXPECT_EQ(huge[i]->GetHeight(), cases[i].height) << i;
    }
    EXPECT_TRUE(next->IsRendered());
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"next.png"});
    ExpectIdleAgain();
}

// A planet from elsewhere lends a job only its file name: the output lands
// in the user's output folder, never where the stored path points.
TEST_F(QueueProcessing, AJobFromAPlanetFileWritesIntoTheOutputFolderOrNowhere)
{
    const std::string name = "queued-from-file-" + std::to_string(::getpid()) + ".png";
    ASSERT_NO_FATAL_FAILURE(AddJobAsReadFromAFile(name, (folder / "elsewhere" / name).string()));
    fs::create_directories(folder / "elsewhere");

    // One whose stored path leaves no file name stays queued, with a word why.
    VornUplinkEntry* nameless = AddJob(VornUplinkEntry::Still, "", 48, 32);
    nameless->SetOutputPath(folder.string() + "/");

    Start();
    const fs::path written = fs::path(UserFileFolder::ForProgram().OutputFolder()) / name;
    EXPECT_TRUE(fs::exists(written));
    EXPECT_TRUE(fs::is_empty(folder / "elsewhere"));
    EXPECT_TRUE(Jobs()[0]->IsRendered());
    fs::remove(written);
    EXPECT_FALSE(nameless->IsRendered());
    EXPECT_TRUE(nameless->IsQueued());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message,
              "Job 2 has no output file name, so it stays in the queue. Give it one and start again.");
}

// A planet may store a job's folder as nothing: the job renders under the
// file name its row shows, in the output folder. Jobs that cannot run at
// all are told in one word after the run, however many they are, so the
// run never holds the user at each of them.
TEST_F(QueueProcessing, JobsWithoutAStoredFolderRenderAndTheRestAreToldOnce)
{
    const std::string name = "folderless-" + std::to_string(::getpid()) + ".png";
    ASSERT_NO_FATAL_FAILURE(AddJobAsReadFromAFile(name, ""));
    const std::size_t nameless = QueueRunNotes::Kept + 3;
    for (std::size_t i = 0; i < nameless; ++i)
        AddJob(VornUplinkEntry::Still, "", 48, 32)->SetOutputPath(folder.string() + "/");

    Start();
    const fs::path written = fs::path(UserFileFolder::ForProgram().OutputFolder()) / name;
    EXPECT_TRUE(fs::exists(written));
    fs::remove(written);
    EXPECT_TRUE(Jobs()[0]->IsRendered());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    const std::string message = ui.Dialogs()[0].info.message;
    EXPECT_EQ(message.rfind(std::to_string(nameless) + " jobs of this run need a word:\nJob 2 has no output file "
                                "name, so it stays in the queue. Give it one and start again.\nJob 3 has",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find("\n... and 3 more jobs."), std::string::npos) << message;
    for (std::size_t i = 1; i < Jobs().size(); ++i)
        EXPECT_TRUE(Jobs()[i]->IsQueued() && !Jobs()[i]->IsRendered()) << i;
    ExpectIdleAgain();
}

TEST(QueueImageFit, ALargeImageIsHalvedUntilItFitsTheView)
{
    struct Case
    {
        int width, height;
        wxSize view;
        int fitWidth, fitHeight;
        float zoom;
    };
    for (const Case& c : {Case{2000, 1500, {800, 600}, 500, 375, 0.25f}, Case{800, 600, {800, 600}, 800, 600, 1.0f},
                          Case{801, 300, {800, 600}, 400, 150, 0.5f}, Case{300, 1201, {800, 600}, 75, 300, 0.25f}})
    {
        const Panel::FittedImage fit = Panel::FitImageToView(c.width, c.height, c.view);
        EXPECT_EQ(fit.width, c.fitWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fit.height, c.fitHeight) << c.width << "x" << c.height;
        EXPECT_EQ(fit.zoom, c.zoom) << c.width << "x" << c.height;
    }
}

// After a run the lit row is in view; the wheel over the rows scrolls them a
// row a notch; the render time belongs to the job rendered, so neither a copy
// of it nor another job shows it.
TEST_F(QueueProcessing, AfterARunTheLitRowIsInViewAndOnlyTheRenderedJobShowsItsTime)
{
    VornUplinkEntry* rendered = AddJob(VornUplinkEntry::Still, "first.png", 48, 32);
    for (int i = 0; i < 6; ++i)
        AddJob(VornUplinkEntry::Still, "later" + std::to_string(i) + ".png", 48, 32)->SetQueued(false);
    Start();
    ASSERT_TRUE(rendered->IsRendered());
    const auto& rows = panel->GetRows();
    const int view = panel->GetRowsViewport()->GetClientSize().y;
    ASSERT_EQ(panel->GetSelectedRow(), 6);
    ASSERT_NE(rows[6].caption, nullptr);
    EXPECT_TRUE(rows[6].caption->GetOn());
    EXPECT_EQ(rows[6].caption->GetPosition().y + panel->GetRowHeight(), view) << "the lit row is in view";
    EXPECT_EQ(Text(panel->GetRenderTimeEdit()), "--:--:--") << "the job shown was not rendered";

    const int offset = panel->GetScrollOffset();
    ASSERT_TRUE(realpointer::WheelAt(realpointer::ScreenCentre(panel->GetRowsViewport()), 1));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetScrollOffset() != offset; }, EffectWaitMs));
    EXPECT_EQ(panel->GetScrollOffset(), offset - panel->GetRowHeight()) << "a row a notch";
    ASSERT_TRUE(realpointer::WheelAt(realpointer::ScreenCentre(panel->GetScrollBar()), 9));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetScrollOffset() == 0; }, EffectWaitMs));
    ASSERT_NE(rows[0].caption, nullptr);
    EXPECT_EQ(rows[0].caption->GetPosition().y, 0);

    realpointer::ClickOn(rows[0].caption);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedRow() == 0; }, EffectWaitMs));
    const std::string time = Text(panel->GetRenderTimeEdit());
    EXPECT_NE(time, "--:--:--") << "the rendered job shows its time";
    realpointer::ClickOn(panel->GetButton(Panel::DuplicateButton));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Jobs().size() == 8; }, EffectWaitMs));
    EXPECT_EQ(panel->GetSelectedRow(), 7);
    ASSERT_NE(rows[7].caption, nullptr) << "the copy is in view";
    EXPECT_TRUE(rows[7].caption->GetOn());
    EXPECT_FALSE(Jobs().back()->IsRendered());
    EXPECT_EQ(Text(panel->GetRenderTimeEdit()), "--:--:--") << "the copy was never rendered";
    panel->SelectJob(rendered->GetId());
    EXPECT_EQ(Text(panel->GetRenderTimeEdit()), time);
}

TEST_F(QueueProcessing, RenderTimeShowsMinutesSecondsAndHundredths)
{
    const std::pair<int, const char*> cases[] = {
        {75500, "1:15.50"}, {5250, "0:05.25"}, {0, "0:00.00"}, {59999, "1:00.00"}, {600000, "10:00.00"}};
    for (const auto& [ms, shown] : cases)
    {
        browse->SetRenderTime(ms);
        std::string text;
        panel->GetRenderTimeEdit()->GetText(text);
        EXPECT_EQ(text, shown) << ms;
    }
}


// Every control of the queue panel, as the live panel lists them once it
// is opened with two jobs and the first selected, clicked with the real
// pointer for the effect its row names on the jobs, their files and the
// planet.
TEST_F(QueueProcessing, EveryControlTheLivePanelOffersHasItsEffect)
{
    VornUplinkEntry* first = AddJob(VornUplinkEntry::Still, "first.png", 48, 32);
    VornUplinkEntry* second = AddJob(VornUplinkEntry::Still, "second.png", 48, 32);
    // Jobs of a setting: a job of none lists "Custom" for its own quality,
    // which chooses nothing.
    const auto* base = static_cast<const VornRenderEntry*>(panel->GetSettingList()->GetItemData(0));
    ASSERT_NE(base, nullptr);
    for (VornUplinkEntry* job : {first, second})
    {
        job->CopySettingsFrom(*base);
        job->SetSize(48, 32, true);
    }
    panel->RebuildList();
    EmbeddedArvelle::Pump(30);
    const auto reopen = [this] {
        if (!panel->IsShownOnScreen())
            browse->ShowProcessPanel();
        EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, 3000);
    };
    const auto caption = [this](const VornUplinkEntry* job) -> wxWindow* {
        for (const Panel::Row& row : panel->GetRows())
            if (row.job == job)
                return row.caption;
        return nullptr;
    };
    realpointer::ClickOn(caption(first));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetSelectedId() == first->GetId(); }, EffectWaitMs));
    const auto key = [](int id) { return commandcrawl::ButtonKey(id); };
    const auto press = [this](int id) { return [this, id] { realpointer::ClickOn(panel->GetButton(id)); }; };
    std::vector<CommandRow> rows;
    for (VornUplinkEntry* job : {second, first})
        rows.push_back({key(job->GetId()) + ": selects its job", [caption, job] { realpointer::ClickOn(caption(job)); },
                        [this, job] { return panel->GetSelectedId() == job->GetId(); }});
    VornListBox* list = panel->GetSettingList();
    for (int item = 0; item < list->GetCount(); ++item)
    {
        const auto* setting = static_cast<const VornRenderEntry*>(list->GetItemData(item));
        const auto* other = static_cast<const VornRenderEntry*>(list->GetItemData(item == 0 ? 1 : 0));
        rows.push_back({commandcrawl::ListKey(Panel::SettingList, item) + ": gives the job that setting",
                        [list, item, first, other] {
                            first->CopySettingsFrom(*other);
                            ChooseListItem(list, item);
                        },
                        [first, setting] { return first->GetSourceSettingsId() == setting->GetId(); }});
    }
    int shadows = 0;
    // The jobs are rendered before Duplicate, whose copy writes into the
    // user's output folder.
    const std::string chosen = (folder / "chosen.png").string();
    rows.insert(rows.end(), {
        {key(Panel::ShadowsToggle) + ": turns the job's shadows over",
         [this, first, &shadows] {
             shadows = first->GetShadows();
             realpointer::ClickOn(panel->GetShadowsToggle());
         },
         [first, &shadows] { return first->GetShadows() != shadows; }},
        {key(Panel::FileButton) + ": chooses the job's output file",
         [this, press, chosen] {
             ui.QueueFileChoice(chosen);
             press(Panel::FileButton)();
         },
         [first] { return first->GetFileName() == "chosen.png"; }},
        {key(Panel::CubicToggle) + ": makes the still a panorama", [this] { realpointer::ClickOn(panel->GetCubicToggle()); },
         [first] { return first->GetKind() == VornUplinkEntry::CubicPanorama; }},
        {key(Panel::JumpButton) + ": takes the planet to the job's",
         [this, press] {
             globalCore->SetBUIYearTime(yearTime < 0.5f ? yearTime + 0.25f : yearTime - 0.25f);
             globalCore->SetModified(false);
             press(Panel::JumpButton)();
         },
         [this] { return std::abs(globalCore->GetBUIYearTime() - yearTime) < 1e-4f; }},
        {key(Panel::StartButton) + ": renders the queued jobs into their files", [this] { Start(); },
         [this, first, second] {
             return first->IsRendered() && second->IsRendered() && fs::exists(folder / "second.png");
         }},
        {key(Panel::DuplicateButton) + ": duplicates the selected job", press(Panel::DuplicateButton),
         [this] { return Jobs().size() == 3; }},
        {key(Panel::DeleteButton) + ": deletes the selected job", press(Panel::DeleteButton),
         [this] { return Jobs().size() == 2; }},
        {key(Panel::CloseButton) + ": closes the panel", press(Panel::CloseButton),
         [this] { return !panel->IsShownOnScreen(); }},
    });
    const std::set<std::string> offered = SkinnedCommands({panel});
    std::cout << "browse queue panel: " << offered.size() << " commands offered\n";
    ExpectARowForEach(offered, rows);
    RunCommandRows(rows, reopen);
}
