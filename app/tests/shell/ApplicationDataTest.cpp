// The application data after a planet body: the byte layout, save-load-save
// round trips with every chunk filled, and damaged data reported with a
// message while what was read whole before the damage is kept.
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "VornCore/Core.h"
#include "VornCore/Satellite.h"
#include "StoredBytes.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "browse/VornLogEntry.h"
#include "browse/VornStateEntry.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"

namespace
{
// Saves into memory and hands back the raw bytes, so tests can compare whole files with ==. A
// failed save is recorded as a test failure, but the bytes written up to then are still returned.
std::string Written(const ApplicationData& data)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_TRUE(data.WriteAppData(out));
    return bytes.str();
}

// Passes on the result of ReadAppData without checking it, since the damage tests expect false.
// What was read before a failure stays in the caller's data for it to inspect.
bool Read(ApplicationData& data, const std::string& bytes)
{
    std::istringstream s(bytes, std::ios::binary);
    VornInputStream in(s);
    return data.ReadAppData(in);
}

// Makes a picture whose bytes follow a fixed pattern, so pixels that are shifted, swapped or lost
// in a round trip change the saved bytes. With seed 1 the bytes run 1, 8, 15 and so on; a 4 x 3
// picture has 36 of them and ends at 1 + 35 * 7 = 246.
std::unique_ptr<wxImage> Thumbnail(int width, int height, unsigned char seed)
{
    // The false leaves the pixels uncleared, so the loop below has to set all width * height * 3
    // bytes, or two runs could give different files.
    auto image = std::make_unique<wxImage>(width, height, false);
    for (int i = 0; i < width * height * 3; ++i)
        image->GetData()[i] = static_cast<unsigned char>(seed + i * 7);
    return image;
}

// The job as a record of that chunk version reads it (2: with the rotation flag).
std::unique_ptr<VornUplinkEntry> ReadBack(const VornUplinkEntry& job, int version)
{
    // Writes the job once and reads the same bytes with the reader asked for. The result is a new
    // object, so the caller gives it an id afterwards.
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_TRUE(job.Write(out));
    std::istringstream s(bytes.str(), std::ios::binary);
    VornInputStream in(s);
    auto read = std::make_unique<VornUplinkEntry>();
    // ReadV2 is handed the rotation flag as an argument, while ReadV3 takes none. Fill uses this
    // to get a job whose flag is true.
    if (version == 2)
        read->ReadV2(in, true);
    else
        read->ReadV3(in);
    return read;
}

// A core for the time of day and year, and recorded dialogs.
class AppData : public ::testing::Test
{
protected:
    // Sets the baseline that the expected bytes and values below rely on: sun position 0.5, year
    // 0.25 and rotation 0.25. The modified flag is cleared last, so whatever the setters do to it,
    // a test starts with an unmodified planet.
    void SetUp() override
    {
        core = VornInitialize(std::string());
        core->SetBUISunPosition(0.5f);
        core->SetBUIYearTime(0.25f);
        // The file stores the rotation a quarter turn on, so this 0.25 is the 0.5 seen in the time
        // chunk of an untouched core.
        core->SetRelativeRotationPosition(0.25f, false);
        core->SetModified(false);
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the recording UI
    // services are still installed while the core shuts down.
    void TearDown() override { VornUninitialize(core); }

    // Every list filled: two scene states, a place and a movie entry with
    // thumbnails (the movie's path of 1,500 samples), a still and a movie
    // job with opposite rotation flags, and an author.
    void Fill(ApplicationData& data)
    {
        // The two states differ in title, label and first weight (0.0 and 0.25), so a swapped
        // order or a state read twice shows up. Ids come from the data itself, as they do for the
        // log entries and jobs below, which keeps its running counters in step with the lists.
        for (int i = 0; i < 2; ++i)
        {
            auto state = std::make_unique<VornStateEntry>();
            state->title = "State " + std::to_string(i);
            state->label = std::to_string(i + 1);
            state->values = {{"Dawn", 0, 0.25 * i}, {"Storm", 3, 1.0}};
            state->id = data.TakeSceneStateId();
            data.SceneStates().push_back(std::move(state));
        }
        auto place = std::make_unique<VornLogEntry>();
        place->title = "Ridge";
        place->latitudeText = "12.5N";
        // The explicit length of 8 keeps the leading zero byte, at which a plain C string would
        // end. Together with the 0xff at the end it shows that snapshots are stored as bytes and
        // not as text.
        place->snapshot = std::string("\0planet\xff", 8);
        place->thumbnail = Thumbnail(4, 3, 1);
        place->rotationPosition = 0.125f;
        place->id = data.TakeLogId();
        data.LogEntries().push_back(std::move(place));

        auto movie = std::make_unique<VornLogEntry>();
        movie->kind = VornLogEntry::MovieKind;
        movie->durationText = " 1m 00.0s";
        movie->thumbnail = Thumbnail(2, 2, 9);
        movie->rotationFlag = true;
        // A clock driven by hand: the recorder asks the lambda for the time, and the loop moves it
        // on 40 ms a sample, up to 1499 * 40 = 59,960 ms without any waiting. The lambda refers to
        // this local variable, so recording has to be finished before Fill returns.
        long now = 0;
        CameraPathRecorder path(33, [&] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now)); });
        path.StartRecording();
        // The loop records 1,499 samples, yet the finished path counts 1,500; the remaining one
        // comes from starting or stopping the recorder. A change to the loop bound must be matched
        // where the total is tested.
        for (int i = 1; i < 1500; ++i)
        {
            now += 40;
            path.RecordSample(nullptr);
        }
        path.StopRecording();
        // Taken after recording has stopped, so the movie entry, the data's own camera path and
        // the movie job below all get the same finished path.
        movie->cameraPath = path;
        movie->id = data.TakeLogId();
        data.LogEntries().push_back(std::move(movie));
        data.CameraPath() = path;

        auto still = std::make_unique<VornUplinkEntry>();
        still->SetFileName("ridge.png");
        still->SetOutputPath("/out/ridge.png");
        still->SetThumbnail(Thumbnail(3, 2, 5));
        still->SetId(data.TakeRenderJobId());
        data.RenderJobs().push_back(std::move(still));
        // The movie job goes through a write and a version 2 read to get its rotation flag set to
        // true, while the still job keeps false. With opposite flags, a reader that gave all jobs
        // one value would be caught.
        VornUplinkEntry film;
        film.SetKind(VornUplinkEntry::Movie);
        film.SetCameraPath(path);
        film.SetStartFrame(1);
        film.SetEndFrame(1799);
        data.RenderJobs().push_back(ReadBack(film, 2));
        // The id is given here because ReadBack returns a newly made job. It is taken after the
        // still's id, so list order and id order agree.
        data.RenderJobs().back()->SetId(data.TakeRenderJobId());
        data.SetAuthor("A. Surveyor");
    }

    // Set by SetUp and given back in TearDown; it is valid only between the two.
    Core* core = nullptr;
    // Has to stand before the member below, which is built from it. Members are destroyed in
    // reverse order, so the scoped installation ends while the services it refers to still exist.
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
};
} // namespace

// Pins the order and versions of the chunks: each starts with its number and version, and an empty
// list is written as a zero count instead of being left out. The first number of time chunk 3 is
// the rotation 0.25 plus a quarter turn, 0.5, and the second is the year.
TEST_F(AppData, EmptyDataIsTheMagicEveryEmptyChunkAndTheEndMarker)
{
    ApplicationData data;
    const std::string expected = StoredBytes()
                                     .U32(0x8a8b8c8d)
                                     .U32(2).U32(1).U32(0)
                                     .U32(3).U32(1).D(0.5).D(0.25)
                                     .U32(4).U32(2).U32(0)
                                     .U32(5).U32(0).U32(33).I32(0).U32(0).D(0).D(0).D(0).D(0).D(0).I32(30)
                                     .U32(6).U32(3).I32(0)
                                     .U32(15).U32(1).S("")
                                     .U32(0xffff)
                                     .Str();
    EXPECT_EQ(Written(data), expected);
    // A reader needs none of the chunks: the magic followed directly by the end marker is a whole
    // file. With no job queued beforehand, no question is asked either, as the empty dialog list
    // shows.
    EXPECT_TRUE(Read(data, StoredBytes().U32(0x8a8b8c8d).U32(0xffff).Str()));
    EXPECT_TRUE(data.SceneStates().empty());
    EXPECT_TRUE(ui.Dialogs().empty());
}

// Reads a file built by hand, checks the fields one by one, then saves it. Unlike a pure round
// trip, this catches a reader and a writer that are wrong in the same way.
TEST_F(AppData, RecordsAreLaidOutFieldByField)
{
    // Kept apart from the fixture so that the same bytes can be looked for in the saved file
    // further down.
    const std::string job = StoredBytes()
                                .U32(1025).S("Preset").I32(2).D(0.5).D(1.1).I32(30).I32(1).I32(1).I32(800)
                                .I32(600).I32(0).I32(0).I32(-1).I32(-1).U32(1026)
                                .D(0.25).D(0.75).S("a.png").S("/out/a.png").B(true).B(false).I32(1).I32(0)
                                .S("").I32(100).I32(4).I32(1).I32(1).Raw("\x01\x02\x03")
                                .Str();
    // The author comes first here and there is no camera path chunk, although the writer puts the
    // author last and writes an empty path. Reading it shows that chunks are accepted in another
    // order and may be missing.
    const std::string fixture = StoredBytes()
                                    .U32(0x8a8b8c8d)
                                    .U32(15).U32(1).S("Ann")
                                    .U32(2).U32(1).U32(1).S("Calm").S("Notes").S("7").U32(1).S("Dawn").I32(2).D(0.5)
                                    .U32(3).U32(1).D(0.75).D(0.5)
                                    .U32(4).U32(2).U32(1).I32(42).S("Peak").S("d").S("1N").S("2E").S("90.00")
                                    .S("45.00").S("").S("body").I32(0).D(0.125).D(0.5).I32(2).I32(1)
                                    .Raw("\x10\x20\x30\x40\x50\x60")
                                    .U32(6).U32(3).I32(1).Raw(job)
                                    .U32(0xffff)
                                    .Str();
    ApplicationData data;
    ASSERT_TRUE(Read(data, fixture)) << data.LastError();
    EXPECT_EQ(data.Author(), "Ann");
    ASSERT_EQ(data.SceneStates().size(), 1u);
    const VornStateEntry& state = *data.SceneStates()[0];
    EXPECT_EQ(state.id, 1);
    EXPECT_EQ(state.title, "Calm");
    EXPECT_EQ(state.label, "7");
    ASSERT_EQ(state.values.size(), 1u);
    EXPECT_EQ(state.values[0].name, "Dawn");
    EXPECT_EQ(state.values[0].reserved, 2);
    EXPECT_DOUBLE_EQ(state.values[0].weight, 0.5);
    // The stored 0.75 less a quarter turn is 0.5. The sun position checked next keeps the 0.5 from
    // SetUp, so a reader that put the stored value there would fail.
    EXPECT_FLOAT_EQ(core->GetRelativeRotationPosition(), 0.5f) << "the time of day is the planet's rotation";
    EXPECT_FLOAT_EQ(core->GetBUISunPosition(), 0.5f);
    EXPECT_FLOAT_EQ(core->GetBUIYearTime(), 0.5f);
    ASSERT_EQ(data.LogEntries().size(), 1u);
    const VornLogEntry& entry = *data.LogEntries()[0];
    EXPECT_EQ(entry.id, 1) << "the stored id 42 is replaced by the running id";
    EXPECT_FALSE(entry.rotationFlag);
    EXPECT_EQ(entry.rotationText, "45.00");
    EXPECT_EQ(entry.snapshot, "body");
    ASSERT_TRUE(entry.thumbnail);
    // The thumbnail is 2 x 1 with three bytes a pixel, so pixel (1, 0) is bytes 3 to 5: 0x40, 0x50
    // and 0x60.
    EXPECT_EQ(entry.thumbnail->GetRed(1, 0), 0x40);
    EXPECT_EQ(entry.thumbnail->GetBlue(1, 0), 0x60);
    ASSERT_EQ(data.RenderJobs().size(), 1u);
    const VornUplinkEntry& read = *data.RenderJobs()[0];
    EXPECT_EQ(read.Name(), "Preset");
    EXPECT_EQ(read.GetWidth(), 800);
    EXPECT_EQ(read.GetId(), 1);
    EXPECT_FALSE(read.GetRotationFlag());
    EXPECT_EQ(read.GetOutputPath(), "/out/a.png");
    EXPECT_TRUE(read.IsQueued());
    EXPECT_EQ(read.GetStartFrame(), 1);
    EXPECT_EQ(read.GetSourceSettingsId(), 4);
    EXPECT_EQ(read.GetThumbnail()->GetGreen(0, 0), 2);
    EXPECT_FALSE(data.CameraPath().HasPath());

    // Written back: the same records in the writer's chunk order.
    const std::string again = Written(data);
    // Only the job is compared with the fixture's bytes. The whole file differs, as the author
    // moves to the end, an empty camera path is added and log id 42 has become 1. Once in the
    // writer's form, a second load and save must give identical bytes, which the lines below
    // check.
    EXPECT_NE(again.find(job), std::string::npos);
    ApplicationData twice;
    ASSERT_TRUE(Read(twice, again));
    EXPECT_EQ(Written(twice), again);
}

// Comparing the bytes of two saves covers all stored fields without naming them. The checks in
// between show that the lists really were filled after loading, since two saves that both lost a
// list would match as well.
TEST_F(AppData, SaveLoadSaveGivesIdenticalBytesWithEveryChunkFilled)
{
    ApplicationData data;
    Fill(data);
    const std::string first = Written(data);
    // A fresh object, so its ids start from 1 as they did in Fill. Loading into one with jobs
    // still queued would give other ids, and the bytes would differ.
    ApplicationData loaded;
    ASSERT_TRUE(Read(loaded, first)) << loaded.LastError();
    EXPECT_EQ(loaded.SceneStates().size(), 2u);
    EXPECT_EQ(loaded.LogEntries().size(), 2u);
    EXPECT_EQ(loaded.RenderJobs().size(), 2u);
    EXPECT_EQ(loaded.CameraPath().TotalSamples(), 1500);
    EXPECT_TRUE(loaded.LogEntries()[1]->rotationFlag);
    EXPECT_FALSE(loaded.RenderJobs()[0]->GetRotationFlag());
    EXPECT_TRUE(loaded.RenderJobs()[1]->GetRotationFlag());
    EXPECT_EQ(Written(loaded), first);
    EXPECT_EQ(loaded.SceneStates()[1]->values.size(), 2u) << "stored weights are not added to the world's";
}

// The time of day the time panel and editor set is the planet's rotation;
// the time chunk keeps it, a quarter turn on, in its sun position, and a
// program started afresh reads it back exactly.
TEST_F(AppData, TheTimeOfDayIsSavedAndReadBack)
{
    // The values include a negative angle and one beyond a full turn, which must come back
    // unwrapped: 400 degrees is about 1.111 and must not turn into 0.111.
    for (const float degrees : {200.0f, 0.0f, 359.99f, -30.0f, 400.0f})
    {
        SCOPED_TRACE(degrees);
        const float rotation = degrees / 360.0f;
        // As the time editor sets a row value.
        core->SetRelativeRotationPosition(rotation, false);
        core->UpdateForLightSourceChanges();
        core->SetBUIYearTime(0.6f);
        ApplicationData data;
        const std::string saved = Written(data);
        // The sum is made in double, as the file holds it; for 200 degrees it is about 0.5556 +
        // 0.25 = 0.8056. The year is widened from 0.6f, because the core holds a float and the
        // double 0.6 has different bytes.
        EXPECT_NE(saved.find(StoredBytes().U32(3).U32(1).D(double(rotation) + 0.25).D(double(0.6f)).Str()),
                  std::string::npos);

        // Moves the core away from the saved values, since it is shared by both data objects;
        // otherwise the checks below would pass even if the load set nothing.
        core->SetRelativeRotationPosition(0.25f, false);
        core->SetBUIYearTime(0.25f);
        ApplicationData reopened;
        ASSERT_TRUE(Read(reopened, saved)) << reopened.LastError();
        // Compared exactly: the quarter turn added on saving and taken off on loading must not
        // change the float by even its last bit, or each save and load could shift the time of day
        // a little.
        EXPECT_EQ(core->GetRelativeRotationPosition(), rotation);
        EXPECT_EQ(core->GetBUIYearTime(), 0.6f);
        EXPECT_EQ(core->GetBUISunPosition(), 0.5f);
        EXPECT_EQ(Written(reopened), saved);
    }
}

// Files written before kept the time of day in the sun position alone and
// were opened with the planet at its starting rotation: they open with the
// sun where it was then, and the time of day shows where it stands.
TEST_F(AppData, AnOlderFileOpensWithTheSunItHad)
{
    auto* sun = dynamic_cast<Sun*>(core->Create(Sun::ID));
    ASSERT_NE(sun, nullptr);
    struct Stored
    {
        double sunPosition;
        float rotation;
    };
    // Each expected rotation is the stored sun position less 0.25, and it may go below zero: 0.1
    // gives -0.15.
    for (const Stored stored : {Stored{0.5, 0.25f}, Stored{0.75, 0.5f}, Stored{0.1, -0.15f}})
    {
        SCOPED_TRACE(stored.sunPosition);
        core->SetBUISunPosition(static_cast<float>(stored.sunPosition));
        core->SetBUIYearTime(0.5f);
        // The direction as it was with the sun moved and the planet at its starting rotation of
        // 0.25. For 0.75 the load instead leaves the sun at 0.5 and turns the planet to 0.5; both
        // moves are a quarter turn, so the sun must stand in the same direction.
        const Vec3d had = sun->Direction();

        // Puts the sun and year back first, so the direction compared below can come only from
        // what the load sets.
        core->SetBUISunPosition(0.5f);
        core->SetBUIYearTime(0.25f);
        ApplicationData data;
        ASSERT_TRUE(Read(data, StoredBytes()
                                   .U32(0x8a8b8c8d)
                                   .U32(3).U32(1).D(stored.sunPosition).D(0.5)
                                   .U32(0xffff)
                                   .Str()));
        EXPECT_FLOAT_EQ(core->GetRelativeRotationPosition(), stored.rotation);
        EXPECT_FLOAT_EQ(core->GetBUIYearTime(), 0.5f);
        EXPECT_LT((sun->Direction() - had).Length(), 1e-6);
        // The next round measures its direction with the planet at the starting rotation, so the
        // one just loaded has to be undone.
        core->SetRelativeRotationPosition(0.25f, false);
    }
}

// Within one load, a second chunk of the same kind adds to the list and its ids carry on from the
// first. A new load starts with empty scene states.
TEST_F(AppData, ChunksAppendAndIdsRunOn)
{
    // Builds a complete chunk holding one state without values; the file below contains two of
    // them.
    const auto states = [](const char* title) {
        return StoredBytes().U32(2).U32(1).U32(1).S(title).S("").S("").U32(0).Str();
    };
    ApplicationData data;
    ASSERT_TRUE(Read(data, StoredBytes().U32(0x8a8b8c8d).Raw(states("a")).Raw(states("b")).U32(0xffff).Str()));
    ASSERT_EQ(data.SceneStates().size(), 2u);
    EXPECT_EQ(data.SceneStates()[1]->title, "b");
    EXPECT_EQ(data.SceneStates()[1]->id, 2);
    EXPECT_EQ(data.TakeSceneStateId(), 3);

    // The job count is signed, so -1 has to be taken as no jobs and not as a huge unsigned number.
    // The end marker right after it is then still found.
    EXPECT_TRUE(Read(data, StoredBytes().U32(0x8a8b8c8d).U32(6).U32(2).I32(-1).U32(0xffff).Str()));
    EXPECT_TRUE(data.RenderJobs().empty()) << "a count of -1 reads no job";
    EXPECT_TRUE(data.SceneStates().empty()) << "a load replaces the scene states";
}

// A load asks before it drops jobs that are still queued. Button 1 keeps them and adds the file's
// jobs behind them; button 0 clears them first.
TEST_F(AppData, QueuedJobsAreKeptWhenTheUserSaysNo)
{
    ApplicationData source;
    Fill(source);
    const std::string file = Written(source);
    ApplicationData data;
    Fill(data);
    // The answer has to be queued before the load, because the dialog is shown and answered inside
    // it.
    ui.QueueButton(1);
    ASSERT_TRUE(Read(data, file));
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Clear Uplink Queue");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Do you wish to clear all uplink queue entries?");
    // Two jobs kept and two read. The loaded ones get ids 3 and 4, so they cannot clash with 1 and
    // 2, which are still in the list.
    ASSERT_EQ(data.RenderJobs().size(), 4u);
    EXPECT_EQ(data.RenderJobs()[2]->GetId(), 3);
    EXPECT_EQ(data.RenderJobs()[3]->GetId(), 4);

    ui.QueueButton(0);
    ASSERT_TRUE(Read(data, file));
    // The four queued jobs are gone and the file's two remain, with ids starting at 1 again.
    ASSERT_EQ(data.RenderJobs().size(), 2u);
    EXPECT_EQ(data.RenderJobs()[0]->GetId(), 1);
}

// Runs each kind of damage through Check, which just returns the message, and then through a real
// load. None of the cases has a whole record before the damage, so the lists stay empty, while the
// author, camera path and time keep their old values.
TEST_F(AppData, DamageIsReportedNothingReadIsTakenInAndThePlanetStaysModified)
{
    const std::string magic = StoredBytes().U32(0x8a8b8c8d).Str();
    // Counts and sizes far beyond the data must be refused with a message of their own. Of the two
    // thumbnails, 100000 x 100000 fails on size alone, while 4000 x 4000 passes that test and
    // fails because its 48,000,000 pixel bytes are not there. The value 1e39 is finite as a double
    // but exceeds the largest float, about 3.4e38.
    const struct
    {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"no magic", StoredBytes().U32(0x12345678).U32(0xffff).Str(), "Old file format, or corrupt file"},
        {"nothing at all", "", "Old file format, or corrupt file"},
        {"chunk 7", magic + StoredBytes().U32(7).U32(0xffff).Str(), "Unknown Application Data Chunk"},
        {"no end marker", magic + StoredBytes().U32(2).U32(1).U32(0).Str(), "The planet's application data ends early"},
        {"scene states of version 2", magic + StoredBytes().U32(2).U32(2).U32(0).Str(), "Unknown Settings Chunk"},
        {"time of version 0", magic + StoredBytes().U32(3).U32(0).Str(), "Unknown time chunk version"},
        {"log of version 3", magic + StoredBytes().U32(4).U32(3).U32(0).Str(), "Unknown Log Chunk"},
        {"jobs of version 4", magic + StoredBytes().U32(6).U32(4).U32(0).Str(), "Unknown Uplink Chunk"},
        {"author of version 2", magic + StoredBytes().U32(15).U32(2).S("x").Str(), "Unknown Author chunk version"},
        {"a billion scene states", magic + StoredBytes().U32(2).U32(1).U32(1000000000).Str(),
         "Damaged scene states: more states than the data holds"},
        {"states beyond the data", magic + StoredBytes().U32(2).U32(1).U32(5000).Str(),
         "Damaged scene states: more states than the data holds"},
        {"a billion state values", magic + StoredBytes().U32(2).U32(1).U32(1).S("").S("").S("").U32(1000000000).Str(),
         "Damaged scene state: more values than the data holds"},
        {"a billion log entries", magic + StoredBytes().U32(4).U32(2).U32(1000000000).Str(),
         "Damaged log: more entries than the data holds"},
        {"a billion jobs", magic + StoredBytes().U32(6).U32(2).I32(1000000000).Str(),
         "Damaged render jobs: more jobs than the data holds"},
        {"a huge thumbnail", magic + StoredBytes().U32(4).U32(2).U32(1).I32(0).S("").S("").S("").S("").S("").S("").S("")
                                 .S("").I32(0).D(0).D(0).I32(100000).I32(100000).Str(),
         "Damaged thumbnail: it is larger than any thumbnail"},
        {"thumbnail pixels missing", magic + StoredBytes().U32(4).U32(2).U32(1).I32(0).S("").S("").S("").S("").S("")
                                         .S("").S("").S("").I32(0).D(0).D(0).I32(4000).I32(4000).Str(),
         "Damaged thumbnail: its pixels are missing"},
        {"a log text without its tag", magic + StoredBytes().U32(4).U32(2).U32(1).I32(0).U32(77).U32(0).Str(),
         "Damaged log entry"},
        {"a string longer than the data", magic + StoredBytes().U32(15).U32(1).U32(9321).U32(0x7fffffff).Str(),
         "File corrupt"},
        {"a camera path of 2000 samples a chunk", magic + StoredBytes().U32(5).U32(1).I32(2000).D(0).D(0).Str(),
         "Damaged camera path: a chunk holds a wrong number of samples"},
        {"non-finite time of day", magic + StoredBytes().U32(3).U32(1).D(INFINITY).D(0).U32(0xffff).Str(),
         "Damaged time of day or year: it is not a number the planet can hold"},
        // Kept as floats, these would become infinity and never read back.
        {"a year beyond a float", magic + StoredBytes().U32(3).U32(1).D(0).D(-1e39).U32(0xffff).Str(),
         "Damaged time of day or year: it is not a number the planet can hold"},
        {"a log position beyond a float", magic + StoredBytes().U32(4).U32(2).U32(1).I32(0).S("").S("").S("").S("")
                                              .S("").S("").S("").S("").I32(0).D(1e39).D(0).I32(0).I32(0).Str(),
         "Damaged log entry: its rotation position is not a number it can hold"},
    };
    // One object serves all cases. The first load empties the scene states and log filled here,
    // and the two jobs stay through each case because the question is answered with no.
    ApplicationData data;
    Fill(data);
    const CameraPathRecorder path = data.CameraPath();
    // Counts the dialogs expected so far. Each load adds two, the question about the queued jobs
    // and the damage report, and Check adds none.
    std::size_t dialogs = 0;
    for (const auto& c : cases)
    {
        // Reset for each case, so the modified flag and author tested below are the result of this
        // load and not of an earlier one.
        core->SetModified(false);
        data.SetAuthor("kept");
        {
            std::istringstream s(c.bytes, std::ios::binary);
            VornInputStream in(s);
            EXPECT_EQ(ApplicationData::Check(in), c.message) << c.what;
            ASSERT_EQ(ui.Dialogs().size(), dialogs) << "a check tells nobody";
        }
        ui.QueueButton(1);  // keep the queued jobs
        EXPECT_FALSE(Read(data, c.bytes)) << c.what;
        EXPECT_EQ(data.LastError(), c.message) << c.what;
        EXPECT_TRUE(core->IsModified()) << c.what;
        EXPECT_TRUE(data.SceneStates().empty()) << c.what;
        EXPECT_TRUE(data.LogEntries().empty()) << c.what;
        EXPECT_EQ(data.RenderJobs().size(), 2u) << c.what;
        EXPECT_EQ(data.Author(), "kept") << c.what;
        EXPECT_EQ(data.CameraPath().TotalSamples(), path.TotalSamples()) << c.what;
        EXPECT_FLOAT_EQ(core->GetBUISunPosition(), 0.5f) << c.what;
        // The time cases depend on this: a value the planet cannot hold must be refused before the
        // core is touched.
        EXPECT_FLOAT_EQ(core->GetRelativeRotationPosition(), 0.25f) << c.what;
        dialogs += 2;
        ASSERT_EQ(ui.Dialogs().size(), dialogs) << c.what;
        EXPECT_EQ(ui.Dialogs().back().info.title, "File Loading");
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test. The wording after the first line is left open.
        EXPECT_EQ(ui.Dialogs().back().info.message.rfind(c.message + "\n", 0), 0u) << c.what;
    }
}

// A cut anywhere is reported; what was read whole before it is kept, and
// a cut just before the end marker keeps everything.
TEST_F(AppData, EveryTruncationOfAFullSaveIsRefusedAndKeepsWhatCameBefore)
{
    ApplicationData source;
    Fill(source);
    // Drops the three copies of the 1,500-sample path: the data's own, the movie entry's and the
    // movie job's. Each round reads the file again from its start, so a short file keeps the test
    // quick. Two states, one log entry and one job remain.
    source.CameraPath().Clear();
    source.LogEntries().pop_back();
    source.RenderJobs().pop_back();
    const std::string whole = Written(source);
    std::size_t keptBefore = 0;
    // Cuts at every seventh byte, starting with an empty file. At least the last byte is missing
    // each time, so no cut may be accepted.
    for (std::size_t n = 0; n < whole.size(); n += 7)
    {
        ApplicationData data;
        data.SetAuthor("kept");
        EXPECT_FALSE(Read(data, whole.substr(0, n))) << n;
        // Holds as long as no cut lands inside the end marker, where the author chunk has already
        // been read whole. Changing what Fill stores changes the file's length and so where the
        // last cut falls.
        EXPECT_EQ(data.Author(), "kept") << n << ": the author chunk is the last";
        const std::size_t kept = data.SceneStates().size() + data.LogEntries().size() + data.RenderJobs().size();
        // A longer piece of the file may not keep fewer records than a shorter one; the total
        // climbs from 0 towards 4.
        EXPECT_GE(kept, keptBefore) << n;
        keptBefore = kept;
    }
    ApplicationData data;
    // Cuts into the end marker itself: the load is still refused, but all chunks before it were
    // whole, so saving gives back the complete file.
    EXPECT_FALSE(Read(data, whole.substr(0, whole.size() - 1)));
    EXPECT_EQ(Written(data), whole);
}

// Damage stops the reading, as chunks carry no length, but every chunk and
// record read whole before it stays; the save that follows then writes them.
TEST_F(AppData, ChunksReadWholeBeforeTheDamageAreKept)
{
    // The pieces below are put together in different orders, so that the damage comes after
    // different chunks. The time chunk holds 0.75, which reads as a rotation of 0.5.
    const std::string magic = StoredBytes().U32(0x8a8b8c8d).Str();
    const std::string author = StoredBytes().U32(15).U32(1).S("Ann").Str();
    const std::string state = StoredBytes().S("Calm").S("").S("").U32(0).Str();
    const std::string logEntry = StoredBytes().I32(42).S("Peak").S("").S("").S("").S("").S("").S("").S("body")
                                     .I32(0).D(0).D(0).I32(0).I32(0).Str();
    const std::string states = StoredBytes().U32(2).U32(1).U32(2).Raw(state).Raw(state).Str();
    const std::string time = StoredBytes().U32(3).U32(1).D(0.75).D(0.5).Str();
    // Lists what must survive each case. An author of "before" or a rotation of 0.25 means that
    // chunk is not in the bytes, so the value set ahead of the load has to stay.
    const struct
    {
        const char* what;
        std::string bytes;
        std::string message;
        std::size_t states, logEntries;
        const char* author;
        // The time of day: the time chunk read whole sets it.
        float rotation;
    } cases[] = {
        {"an unknown chunk", magic + author + states + time + StoredBytes().U32(7).U32(0xffff).Str(),
         "Unknown Application Data Chunk", 2, 0, "Ann", 0.5f},
        {"a huge log", magic + states + author + StoredBytes().U32(4).U32(2).U32(0xfffffff0).U32(0xffff).Str(),
         "Damaged log: more entries than the data holds", 2, 0, "Ann", 0.25f},
        {"a log cut in its second entry",
         magic + time + states + StoredBytes().U32(4).U32(2).U32(2).Raw(logEntry).Raw(logEntry.substr(0, 20)).Str(),
         "File corrupt", 2, 1, "before", 0.5f},
        {"huge scene states after the log",
         magic + StoredBytes().U32(4).U32(2).U32(1).Raw(logEntry).U32(2).U32(1).U32(0x7fffffff).U32(0xffff).Str(),
         "Damaged scene states: more states than the data holds", 0, 1, "before", 0.25f},
        {"a cut after whole chunks", magic + author + states, "The planet's application data ends early", 2, 0,
         "Ann", 0.25f},
    };
    for (const auto& c : cases)
    {
        // The core outlives each case, and a time chunk read in one would otherwise still show in
        // the next.
        core->SetBUISunPosition(0.5f);
        core->SetRelativeRotationPosition(0.25f, false);
        core->SetModified(false);
        ApplicationData data;
        data.SetAuthor("before");
        EXPECT_FALSE(Read(data, c.bytes)) << c.what;
        EXPECT_EQ(data.LastError().rfind(c.message, 0), 0u) << c.what << ": " << data.LastError();
        EXPECT_TRUE(core->IsModified()) << c.what;
        EXPECT_EQ(data.SceneStates().size(), c.states) << c.what;
        EXPECT_EQ(data.LogEntries().size(), c.logEntries) << c.what;
        EXPECT_EQ(data.Author(), c.author) << c.what;
        EXPECT_FLOAT_EQ(core->GetRelativeRotationPosition(), c.rotation) << c.what;
        // A case expects either no states or two, so index 1 exists whenever this branch is
        // entered.
        if (c.states > 0)
        {
            EXPECT_EQ(data.SceneStates()[1]->id, 2) << c.what;
            EXPECT_EQ(data.SceneStates()[1]->title, "Calm") << c.what;
        }
        if (c.logEntries > 0)
        {
            // The stored id is 42; the running id replaces it even when the load fails later on.
            EXPECT_EQ(data.LogEntries()[0]->id, 1) << c.what;
            EXPECT_EQ(data.LogEntries()[0]->snapshot, "body") << c.what;
        }

        // What was kept is saved whole and reads back the same.
        const std::string saved = Written(data);
        ApplicationData reopened;
        ASSERT_TRUE(Read(reopened, saved)) << c.what << ": " << reopened.LastError();
        EXPECT_EQ(reopened.SceneStates().size(), c.states) << c.what;
        EXPECT_EQ(reopened.LogEntries().size(), c.logEntries) << c.what;
        EXPECT_EQ(Written(reopened), saved) << c.what;
    }
}

// A job whose planet snapshot cannot be loaded, or whose size no image can
// have, is read whole all the same: it stays, with the jobs after it and
// everything else, and is only reported. A save writes the file back byte
// for byte, and the save's read-back check accepts it.
TEST_F(AppData, AJobThatCannotBeRenderedIsKeptWithEverythingElse)
{
    // Makes a job record with the given planet snapshot and with side as both width and height.
    // The number goes into the file name, by which the notice names the job.
    const auto job = [](int number, const std::string& snapshot, int side) {
        return StoredBytes()
            .U32(1025).S("Preset").I32(2).D(0.5).D(1.1).I32(30).I32(1).I32(1).I32(side).I32(side).I32(0)
            .I32(0).I32(-1).I32(-1).U32(1026)
            .D(0.25).D(0.75).S("job" + std::to_string(number) + ".png").S("/out/a.png").B(true).B(false).I32(1)
            .I32(0).S(snapshot).I32(100).I32(4).I32(1).I32(1).Raw("\x01\x02\x03")
            .Str();
    };
    // The ids passed in are 1 and 2, the same as the running ids given on loading. Any others
    // would be replaced and the saved bytes would differ from the file.
    const auto logEntry = [](int id) {
        return StoredBytes().I32(id).S("Peak").S("").S("").S("").S("").S("").S("").S("body").I32(0).D(0).D(0)
            .I32(0).I32(0).Str();
    };
    // One case has a bad snapshot at a normal size, the other a bad size with no snapshot, so each
    // check is tested by itself. The size of 65536 x 65536 is 4,294,967,296 pixels, one more than
    // an unsigned 32-bit number can hold.
    const struct
    {
        const char* what;
        int number;
        std::string snapshot;
        int side;
        const char* notice;
    } cases[] = {
        {"the sixth job's planet snapshot cannot be loaded", 6, "no planet at all", 600,
         "Render job 6 (\"job6.png\"): its planet snapshot cannot be loaded"},
        {"the third job asks for 65536 x 65536", 3, "", 65536,
         "Render job 3 (\"job3.png\") cannot be rendered. An image of 65536 x 65536 pixels is more than the program "
         "can hold"},
    };
    for (const auto& c : cases)
    {
        // Six jobs, of which just the one numbered by the case is unusual. In the second case
        // three good jobs follow it, which shows that the reader does not lose its place.
        StoredBytes jobs;
        jobs.U32(6).U32(3).I32(6);
        for (int i = 1; i <= 6; ++i)
            jobs.Raw(i == c.number ? job(i, c.snapshot, c.side) : job(i, "", 600));
        // In the writer's order and versions, so a save gives the same bytes.
        const std::string file = StoredBytes()
                                     .U32(0x8a8b8c8d)
                                     .U32(2).U32(1).U32(1).S("Calm").S("").S("").U32(0)
                                     .U32(3).U32(1).D(0.5).D(0.25)
                                     .U32(4).U32(2).U32(2).Raw(logEntry(1)).Raw(logEntry(2))
                                     .U32(5).U32(0).U32(33).I32(0).U32(0).D(0).D(0).D(0).D(0).D(0).I32(30)
                                     .Raw(jobs.Str())
                                     .U32(15).U32(1).S("Ann")
                                     .U32(0xffff)
                                     .Str();
        core->SetModified(false);
        // The recorded dialogs add up over the cases, so the number is taken before each load.
        // Nothing is queued in the fresh data, so no question is asked and the notice is the one
        // new dialog.
        const std::size_t dialogs = ui.Dialogs().size();
        ApplicationData data;
        ASSERT_TRUE(Read(data, file)) << c.what << ": " << data.LastError();
        EXPECT_TRUE(data.LastError().empty()) << c.what;
        EXPECT_FALSE(core->IsModified()) << c.what << ": nothing is lost, so nothing is changed";
        EXPECT_EQ(data.SceneStates().size(), 1u) << c.what;
        EXPECT_EQ(data.LogEntries().size(), 2u) << c.what;
        ASSERT_EQ(data.RenderJobs().size(), 6u) << c.what;
        // Job numbers count from 1 as in the notices, while the list counts from 0.
        VornUplinkEntry& kept = *data.RenderJobs()[static_cast<std::size_t>(c.number - 1)];
        EXPECT_EQ(kept.GetId(), c.number) << c.what;
        EXPECT_EQ(kept.GetPlanetSnapshot(), c.snapshot) << c.what;
        EXPECT_EQ(kept.GetWidth(), c.side) << c.what;
        // A job without a snapshot counts as undamaged; a stored one that cannot be loaded gives a
        // reason, and its bytes are still kept unchanged.
        EXPECT_EQ(kept.SnapshotDamage().empty(), c.snapshot.empty()) << c.what;
        if (!c.snapshot.empty())
        {
            EXPECT_FALSE(kept.LoadWorld()) << "the queue skips it";
        }
        EXPECT_EQ(kept.SizeProblem().empty(), c.side == 600) << c.what;
        EXPECT_EQ(data.RenderJobs()[5]->GetFileName(), "job6.png") << c.what << ": the jobs after it are read";
        EXPECT_EQ(data.Author(), "Ann") << c.what;
        ASSERT_EQ(data.Notices().size(), 1u) << c.what;
        ASSERT_EQ(ui.Dialogs().size(), dialogs + 1) << c.what << ": the user is told";
        EXPECT_EQ(ui.Dialogs().back().info.title, "File Loading") << c.what;
        const std::string& message = ui.Dialogs().back().info.message;
        EXPECT_EQ(message.rfind(c.notice, 0), 0u) << message;
        EXPECT_NE(message.find("the queue skips it"), std::string::npos) << message;

        // The job that cannot be rendered must be written from what was stored, with no field
        // repaired or dropped. The time matches because the file holds 0.5 and 0.25, the values of
        // the baseline.
        EXPECT_EQ(Written(data), file) << c.what << ": a save writes back everything that was read";
        std::istringstream s(file, std::ios::binary);
        VornInputStream in(s);
        // An empty string means the file is accepted. A job that is merely reported may not count
        // as damage here, or a save containing one would be taken for a failed save.
        EXPECT_EQ(ApplicationData::Check(in), "") << c.what << ": the save's read-back check accepts the file";
        EXPECT_EQ(ui.Dialogs().size(), dialogs + 1) << c.what << ": a check tells nobody";
    }
}
