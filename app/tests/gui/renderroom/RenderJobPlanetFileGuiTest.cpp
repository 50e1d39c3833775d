// Render jobs in planet files of the running program: jobs of every chunk
// version go out with Save As and come back with Open byte for byte (the
// oldest version in the layout of the next), and a planet file with a
// damaged job is refused without touching the queue, while one whose
// planet snapshot cannot be loaded or whose size no image can have is kept
// and saved with the rest.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "ProgramTest.h"
#include "StoredBytes.h"
#include "VornCore/Core.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornEdit.h"
#include "VornUtil/VornInputStream.h"
#include "VornOhNo/PathHelpers.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornStatusWidget.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/PlanetFileContent.h"
#include "shell/VornApp.h"

namespace
{
// The settings block of one stored job, opened by 1025 and closed by 1026. Just the image size
// varies, so two jobs built here differ in nothing else, and a comparison of saved bytes can fail
// only over what a test meant to change.
std::string Settings(int width, int height)
{
    return StoredBytes()
        .U32(1025).S("Job").I32(2).D(0.5).D(1.1).I32(30).I32(1).I32(1).I32(width).I32(height).I32(0).I32(0).I32(-1)
        .I32(-1).U32(1026)
        .Str();
}

// The part of a job that comes before the point where the versions part ways: version 1 goes
// straight on to Tail, while versions 2 and 3 have two more numbers in between, the start and end
// frame. The file name stored here is the one the notices quote.
std::string Head(int width, int height = 480) { return Settings(width, height) + StoredBytes().D(0.25).D(0.5).S("a.png").S("/o/a.png").B(true).B(false).Str(); }

// The rest of a job, from its planet snapshot on. The path goes in as raw bytes, because MoviePath
// has already brought it into its stored form; a still passes an empty string and so adds nothing
// at that place.
std::string Tail(const std::string& snapshot, int kindCode, const std::string& path)
{
    return StoredBytes().S(snapshot).I32(kindCode).Raw(path).I32(2).I32(1).I32(1).Raw("\x10\x20\x30").Str();
}

// The bytes of a camera path, made by the recorder's own Write so that they match what the program
// stores. The length and rate matter to the tests: 2.0 seconds at 25 frames a second make 50
// frames, the end frame expected of the movie job.
std::string MoviePath()
{
    CameraPathRecorder path(CameraPathRecorder::DefaultIntervalMs);
    path.SetPlaybackDuration(2.0);
    path.SetFrameRate(25);
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    path.Write(out);
    return bytes.str();
}

// One chunk of render jobs. The count is written as given and not checked against the records, so
// the caller must pass the number of jobs it has joined together.
std::string Chunk(unsigned version, int count, const std::string& records)
{
    return StoredBytes().U32(6).U32(version).I32(count).Raw(records).Str();
}

// Jobs are put into the program as stored bytes with Queue, sent through the program's own
// commands with Command, and read back as stored bytes with SavedAppData. Questions and file
// choices are answered from the queue in ui, so each answer must be queued before the step that
// asks for it.
class RenderJobFiles : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so the failure has to be
        // looked for here before the program's objects are used.
        if (HasFatalFailure())
            return;
        // After the start, which installs the program's own services the first time.
        installed = std::make_unique<ScopedGlobalUIServices>(ui);
        // A real snapshot of the running planet, which the jobs carry so that their planet can be
        // loaded.
        snapshot = globalCore->SaveSnapshot();
        ASSERT_FALSE(snapshot.empty());
    }

    // Puts the program back to the default planet, with no file name, no jobs and no unsaved
    // changes, for the test that follows.
    void TearDown() override
    {
        // Without a started program there is nothing to put back.
        if (app == nullptr)
            return;
        ui.QueueButton(0);  // clear the queue
        app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx");
        app->SetPlanetFileName("");
        app->UpdateWindowTitle();
        globalCore->SetModified(false);
        app->ResetBusy();
        // Comes last, because loading the default planet above may still put its question to ui.
        installed.reset();
    }

    // Posts a menu command and runs the event loop so that its effect is there when the caller
    // looks. The ASSERT leaves this helper, not the test that called it.
    void Command(int id)
    {
        ASSERT_TRUE(main->PostCommand(id));
        EmbeddedArvelle::Pump(50);
    }

    // The queue as the chunks would give it.
    void Queue(const std::string& chunks)
    {
        // The chunks are set between the leading 0x8a8b8c8d and the closing 0xffff, so callers
        // pass bare chunks and may join several.
        std::istringstream s(StoredBytes().U32(0x8a8b8c8d).Raw(chunks).U32(0xffff).Str(), std::ios::binary);
        VornInputStream in(s);
        ASSERT_TRUE(app->GetApplicationData().ReadAppData(in)) << app->GetApplicationData().LastError();
    }

    // The application data as a save would store it now, without writing a file. A failure is
    // reported but does not end the test; what was built up to then is returned.
    std::string SavedAppData()
    {
        PlanetFileParts parts;
        std::string error;
        EXPECT_TRUE(CurrentPlanetParts(*globalCore, app->GetApplicationData(), "x", nullptr, parts, error)) << error;
        return parts.appData;
    }

    RecordingUIServices ui;
    // Declared after ui and so destroyed before it, also when TearDown returns early and has not
    // reset it.
    std::unique_ptr<ScopedGlobalUIServices> installed;
    ScratchFolder scratch;
    std::string snapshot;
};
} // namespace

TEST_F(RenderJobFiles, JobsOfEveryVersionComeBackFromAPlanetFileByteForByte)
{
    const std::string movie = MoviePath();
    // Version 1 has no frame numbers: Tail follows Head at once, for a still (100) and for a movie
    // (101).
    const std::string v1 = Head(640) + Tail(snapshot, 100, "") + Head(320) + Tail(snapshot, 101, movie);
    // The same two jobs with their frames: 0 to 0 for the still, 0 to 50 for the movie.
    const std::string v23 = Head(640) + StoredBytes().I32(0).I32(0).Str() + Tail(snapshot, 100, "") + Head(320) +
                            StoredBytes().I32(0).I32(50).Str() + Tail(snapshot, 101, movie);
    const struct
    {
        const char* what;
        std::string stored;
        std::string expected;
        // Two jobs unless a case says otherwise; the last one joins two chunks of two jobs and so
        // expects 4.
        std::size_t jobs = 2;
    } cases[] = {
        {"version 1, saved as version 2", Chunk(1, 2, v1), Chunk(2, 2, v23)},
        {"version 2", Chunk(2, 2, v23), Chunk(2, 2, v23)},
        {"version 3", Chunk(3, 2, v23), Chunk(3, 2, v23)},
        {"versions 3 and 2 in their order", Chunk(3, 2, v23) + Chunk(2, 2, v23), Chunk(3, 2, v23) + Chunk(2, 2, v23),
         4},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        ui.QueueButton(0);  // clear the queue of the test before
        Queue(c.stored);
        // The name is given without an extension, since Save As is expected to add .pkx.
        const std::string file = scratch.File("jobs" + std::to_string(n++));
        ui.QueueFileChoice(file);
        Command(CMD_SAVE_AS);
        ASSERT_EQ(app->GetPlanetFileName(), file + ".pkx") << c.what;

        // Drops the jobs still in memory when the file is opened, so those counted next have come
        // from the file.
        ui.QueueButton(0);
        ui.QueueFileChoice(file + ".pkx");
        Command(CMD_OPEN_PLANET);
        // Must hold before the second job is taken by its index below.
        ASSERT_EQ(app->GetApplicationData().RenderJobs().size(), c.jobs) << c.what;
        const VornUplinkEntry& film = *app->GetApplicationData().RenderJobs()[1];
        EXPECT_EQ(film.GetKind(), VornUplinkEntry::Movie) << c.what;
        // The version 1 chunk stores no end frame, so there the 50 has to be worked out from the
        // path, 2.0 seconds at 25 frames a second.
        EXPECT_EQ(film.GetEndFrame(), 50) << c.what;
        // A search, not a comparison of the whole, because the application data may hold other
        // chunks around the jobs.
        EXPECT_NE(SavedAppData().find(c.expected), std::string::npos) << c.what;
    }
}

TEST_F(RenderJobFiles, APlanetFileWithADamagedJobIsRefusedAndTheQueueStays)
{
    const std::string still = Chunk(3, 1, Head(640) + StoredBytes().I32(0).I32(0).Str() + Tail(snapshot, 100, ""));
    Queue(still);
    PlanetFileParts parts;
    std::string error;
    ASSERT_TRUE(CurrentPlanetParts(*globalCore, app->GetApplicationData(), "x", nullptr, parts, error)) << error;
    const std::string good = parts.appData;
    // The place of the job chunk within data that is otherwise sound, so that the exchange below
    // alters nothing but the kind code, 105 in place of 100.
    const std::size_t at = good.find(still);
    ASSERT_NE(at, std::string::npos);
    // The same planet with a job of no known kind.
    parts.appData.replace(at, still.size(),
                          Chunk(3, 1, Head(640) + StoredBytes().I32(0).I32(0).Str() + Tail(snapshot, 105, "")));
    const std::string bad = scratch.Write("bad.pkx", PlanetFileBytes(parts));
    globalCore->SetModified(false);

    ui.QueueButton(1);  // keep the queued job
    ui.QueueFileChoice(bad);
    // Counted beforehand, so that an earlier dialog cannot pass for the refusal.
    const std::size_t dialogs = ui.Dialogs().size();
    Command(CMD_OPEN_PLANET);
    ASSERT_GT(ui.Dialogs().size(), dialogs);
    // With 0 as its start, rfind looks at the beginning alone: the result is 0 when the message
    // starts with this text.
    EXPECT_EQ(ui.Dialogs().back().info.message.rfind("Damaged render job: it is of no kind the program renders\n", 0),
              0u)
        << ui.Dialogs().back().info.message;
    ASSERT_EQ(app->GetApplicationData().RenderJobs().size(), 1u);
    EXPECT_EQ(app->GetApplicationData().RenderJobs()[0]->GetKind(), VornUplinkEntry::Still);
    EXPECT_NE(SavedAppData().find(still), std::string::npos) << "the queue is as it was";
}

// A job whose planet snapshot cannot be loaded, or whose size no image can
// have, takes nothing with it: the file opens under its name with every job
// and chunk, the user is told, and Ctrl+S writes back all that was read.
TEST_F(RenderJobFiles, AJobThatCannotBeRenderedIsKeptAndSavedWithEverythingElse)
{
    const std::string frames = StoredBytes().I32(0).I32(0).Str();
    const std::string sound = Head(640) + frames + Tail(snapshot, 100, "");
    const struct
    {
        const char* what;
        // Counted from zero, while the notices count from one: index 5 is "Render job 6".
        std::size_t at;
        std::string job;
        const char* notice;
        bool planetMissing;
    } cases[] = {
        {"the sixth job's planet cannot be loaded", 5, Head(640) + frames + Tail("no planet", 100, ""),
         "Render job 6 (\"a.png\"): its planet snapshot cannot be loaded", true},
        {"the third job asks for 65536 x 65536", 2, Head(65536, 65536) + frames + Tail(snapshot, 100, ""),
         "Render job 3 (\"a.png\") cannot be rendered. An image of 65536 x 65536 pixels", false},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        std::string jobs;
        // Five sound jobs and the odd one among them, so that losing its neighbours would show in
        // the count.
        for (std::size_t i = 0; i < 6; ++i)
            jobs += i == c.at ? c.job : sound;
        ui.QueueButton(0);  // clear the queue of the test before
        // A scene state before the jobs and an author after them. The author is the telling one:
        // it is read after the job that cannot be rendered, so it arrives only if reading goes on
        // past that job.
        Queue(StoredBytes().U32(2).U32(1).U32(1).S("Calm").S("").S("").U32(0).Str() + Chunk(3, 6, jobs) +
              StoredBytes().U32(15).U32(1).S("Ann").Str());
        PlanetFileParts parts;
        std::string error;
        ASSERT_TRUE(CurrentPlanetParts(*globalCore, app->GetApplicationData(), "x", nullptr, parts, error)) << error;
        const std::string path = scratch.Write("six" + std::to_string(n++) + ".pkx", PlanetFileBytes(parts));
        globalCore->SetModified(false);

        ui.QueueButton(0);  // clear the queue
        ui.QueueFileChoice(path);
        Command(CMD_OPEN_PLANET);
        EXPECT_EQ(app->GetPlanetFileName(), path) << c.what;
        ASSERT_EQ(app->GetApplicationData().RenderJobs().size(), 6u) << c.what;
        EXPECT_EQ(app->GetApplicationData().SceneStates().size(), 1u) << c.what;
        EXPECT_EQ(app->GetApplicationData().Author(), "Ann") << c.what;
        ASSERT_FALSE(ui.Dialogs().empty()) << c.what;
        EXPECT_EQ(ui.Dialogs().back().info.title, "File Loading") << c.what;
        EXPECT_EQ(ui.Dialogs().back().info.message.rfind(c.notice, 0), 0u) << ui.Dialogs().back().info.message;
        // The job keeps its place and its queued mark although it cannot be rendered.
        EXPECT_TRUE(app->GetApplicationData().RenderJobs()[c.at]->IsQueued()) << c.what;
        // The whole application data is compared here, not just the job chunk, so a change in any
        // chunk or in their order fails.
        EXPECT_EQ(SavedAppData(), parts.appData) << c.what;
        if (c.planetMissing)
        {
            ASSERT_EQ(app->GetMainWindow()->GetMode(), AM_BUI);
            // Keeping the job does not make its planet loadable: going there has to fail and say
            // so.
            EXPECT_FALSE(app->GetApplicationData().RenderJobs()[c.at]->JumpTo());
            std::string status;
            app->GetMainWindow()->GetBUIHQ()->GetStatusWidget()->GetTextField()->GetText(status);
            EXPECT_EQ(status, "Error Occurred....") << "the status strip says the job's planet did not load";
        }

        const std::size_t dialogs = ui.Dialogs().size();
        Command(CMD_SAVE);
        EXPECT_EQ(ui.Dialogs().size(), dialogs) << c.what << ": the save went through without a word to say";
        EXPECT_FALSE(globalCore->IsModified()) << c.what;
        ui.QueueButton(0);
        // Loaded directly by its path, so no file choice is queued, just the answer that drops the
        // jobs in memory.
        ASSERT_TRUE(app->LoadPlanetFile(path)) << c.what;
        EXPECT_EQ(SavedAppData(), parts.appData) << c.what << ": every job and chunk survives the save and the reopen";
    }
}
