// Render jobs: the record of every chunk version byte by byte, bad records
// refused with a message, the planet snapshot taken and restored, copies,
// and cubic panoramas kept square.
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "StoredBytes.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornUtil/UserFileFolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/RenderPresets.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"

namespace
{
// The bytes a job writes, for exact comparison with the records built below.
std::string Written(const VornUplinkEntry& job)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_TRUE(job.Write(out));
    return bytes.str();
}

// Reads one record of that chunk version; the message of a refusal, empty
// when it was read. A marker word must follow the record.
std::string Read(VornUplinkEntry& job, const std::string& bytes, int version)
{
    // The marker must still be unread after the record, which shows that the reader stopped at the
    // right byte.
    std::istringstream s(bytes + StoredBytes().U32(0xabcdef).Str(), std::ios::binary);
    VornInputStream in(s);
    try
    {
        // Versions 2 and 3 share one layout, so the choice of reader matters mainly for the
        // rotation flag, which comes out true for versions 1 and 2 and false for version 3.
        if (version == 1)
            job.ReadV1(in);
        else if (version == 2)
            job.ReadV2(in, true);
        else
            job.ReadV3(in);
    }
    catch (const char* message)
    {
        // Handlers do not convert types: a thrown string literal arrives as const char* and would
        // pass by the std::string handler below.
        return message;
    }
    catch (const std::string& message)
    {
        return message;
    }
    EXPECT_EQ(in.Read32(), 0xabcdefu) << "the record is read to its end and no further";
    return std::string();
}

// The settings part of a job, a version 4 render entry record. The size is open because the tests
// vary it; the name is "Job" and the antialiasing 2.
std::string Settings(int width, int height)
{
    return StoredBytes()
        .U32(1025).S("Job").I32(2).D(0.5).D(1.1).I32(30).I32(1).I32(1).I32(width).I32(height).I32(0).I32(0).I32(-1)
        .I32(-1).U32(1026)
        .Str();
}

// The fields a job record holds before its frames, and from the snapshot on.
std::string Head(const std::string& settings)
{
    // After the settings come the rotation position, the year position, the file name, the output
    // path, the queued flag and the rendered flag. Queued is false and rendered true, the opposite
    // of what a copied job gets, so the copy test can see both change.
    return settings + StoredBytes().D(0.25).D(0.5).S("a.png").S("/out/a.png").B(false).B(true).Str();
}

// The recorder writes these bytes itself, so the tests depend on its duration and frame rate but
// do not repeat the layout of a camera path.
std::string Path(double seconds, int rate)
{
    CameraPathRecorder path(CameraPathRecorder::DefaultIntervalMs);
    path.SetPlaybackDuration(seconds);
    path.SetFrameRate(rate);
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    path.Write(out);
    return bytes.str();
}

// An empty snapshot, the kind code, the camera path, the source settings id 3 and a thumbnail of 2
// x 1 pixels with three bytes each. The path is given for movies (code 101) and left empty for the
// other kinds, whose records have none.
std::string Tail(int kindCode, const std::string& path)
{
    return StoredBytes().S("").I32(kindCode).Raw(path).I32(3).I32(2).I32(1).Raw("\x01\x02\x03\x04\x05\x06").Str();
}

// Stands between Head and Tail in versions 2 and 3; version 1 records leave it out.
std::string Frames(int start, int end) { return StoredBytes().I32(start).I32(end).Str(); }

// A core with its default world.
class Jobs : public ::testing::Test
{
protected:
    // Jobs are made without being handed a core and take their planet from the current one, so it
    // has to exist first. A new core for each test keeps camera and time changes from reaching the
    // next.
    void SetUp() override
    {
        core = VornInitialize(std::string());
        core->Initialize(nullptr);
    }
    void TearDown() override { VornUninitialize(core); }

    Core* core = nullptr;
};
} // namespace

TEST_F(Jobs, EveryChunkVersionReadsAndWritesTheLayoutOfVersionsTwoAndThree)
{
    const std::string still = Head(Settings(800, 600)) + Frames(4, 9) + Tail(100, "");
    // The same bytes go through both readers. The rotation flag is the one value expected to
    // differ.
    for (const int version : {2, 3})
    {
        VornUplinkEntry job;
        ASSERT_EQ(Read(job, still, version), "") << version;
        EXPECT_EQ(job.GetRotationFlag(), version == 2);
        EXPECT_EQ(job.GetKind(), VornUplinkEntry::Still);
        EXPECT_EQ(job.Name(), "Job");
        EXPECT_EQ(job.GetWidth(), 800);
        EXPECT_FLOAT_EQ(job.GetRotationPosition(), 0.25f);
        EXPECT_FLOAT_EQ(job.GetYearPosition(), 0.5f);
        EXPECT_EQ(job.GetFileName(), "a.png");
        EXPECT_EQ(job.GetOutputPath(), "/out/a.png");
        EXPECT_FALSE(job.IsQueued());
        EXPECT_TRUE(job.IsRendered());
        EXPECT_EQ(job.GetStartFrame(), 4);
        EXPECT_EQ(job.GetEndFrame(), 9);
        EXPECT_TRUE(job.GetPlanetSnapshot().empty());
        EXPECT_EQ(job.GetSourceSettingsId(), 3);
        ASSERT_NE(job.GetThumbnail(), nullptr);
        // The second pixel's blue is the last of the six thumbnail bytes, so this also shows that
        // the pixels were read in order and to the end.
        EXPECT_EQ(job.GetThumbnail()->GetBlue(1, 0), 6);
        // Writing gives the shared layout, without a version of its own: the bytes are equal
        // whichever reader was used.
        EXPECT_EQ(Written(job), still);
    }

    // Version 1 has no frames: a movie ends after its playback at its rate.
    const struct
    {
        const char* what;
        int kindCode;
        std::string path;
        int endFrame;
    } old[] = {
        {"still", 100, "", 0},
        {"movie of 2.5 s at 24 frames a second", 101, Path(2.5, 24), 60},
        {"cubic panorama", 102, "", 0},
    };
    for (const auto& c : old)
    {
        VornUplinkEntry job;
        // The size is square because one of the kinds is a cubic panorama, which would otherwise
        // have its size changed.
        ASSERT_EQ(Read(job, Head(Settings(640, 640)) + Tail(c.kindCode, c.path), 1), "") << c.what;
        EXPECT_TRUE(job.GetRotationFlag()) << c.what;
        // Kind codes are stored with 100 added, so 100, 101 and 102 stand for the still, the movie
        // and the cubic panorama.
        EXPECT_EQ(job.GetKind(), c.kindCode - 100) << c.what;
        EXPECT_EQ(job.GetStartFrame(), 0) << c.what;
        EXPECT_EQ(job.GetEndFrame(), c.endFrame) << c.what;
        EXPECT_EQ(Written(job), Head(Settings(640, 640)) + Frames(0, c.endFrame) + Tail(c.kindCode, c.path)) << c.what;
    }

    // Settings of an older layout inside a job are written in the newest.
    const std::string oldSettings =
        StoredBytes().U32(257).S("Job").I32(2).D(0.5).D(1.1).I32(30).I32(1).I32(0).I32(320).I32(200).U32(258).Str();
    VornUplinkEntry job;
    ASSERT_EQ(Read(job, Head(oldSettings) + Frames(0, 0) + Tail(100, ""), 3), "");
    // Settings() holds a redo word of 1 while the old settings hold 0. They match because version
    // 1 settings ignore that word and come back with 1.
    EXPECT_EQ(Written(job), Head(Settings(320, 200)) + Frames(0, 0) + Tail(100, ""));
}

TEST_F(Jobs, ChunksOfEveryVersionRoundTripThroughPlanetData)
{
    // A job chunk starts with its id 6, then its version and the number of jobs, followed by the
    // records without a gap.
    const auto chunk = [](unsigned version, const std::string& records, int count) {
        return StoredBytes().U32(6).U32(version).I32(count).Raw(records).Str();
    };
    // Wraps chunks into planet data: an opening word in front and the end mark 0xffff behind them.
    const auto data = [](const std::string& chunks) {
        return StoredBytes().U32(0x8a8b8c8d).Raw(chunks).U32(0xffff).Str();
    };
    const auto written = [](const ApplicationData& appData) {
        std::ostringstream bytes(std::ios::binary);
        VornOutputStream out(bytes);
        EXPECT_TRUE(appData.WriteAppData(out));
        return bytes.str();
    };
    // Cuts the job chunk out of everything the application writes. It looks for a chunk of version
    // 2 and of version 3; a search that fails gives npos, the largest value, so the minimum is the
    // one that was found. The cut ends where chunk 15 begins.
    const auto jobsOf = [](const std::string& bytes) {
        const std::size_t at = bytes.find(StoredBytes().U32(6).Str() + StoredBytes().U32(2).Str());
        const std::size_t v3 = bytes.find(StoredBytes().U32(6).Str() + StoredBytes().U32(3).Str());
        return bytes.substr(std::min(at, v3), bytes.find(StoredBytes().U32(15).U32(1).Str()) - std::min(at, v3));
    };
    const std::string movie = Tail(101, Path(2.5, 24));
    const std::string v1Records = Head(Settings(800, 600)) + Tail(100, "") + Head(Settings(64, 64)) + movie;
    // The same two jobs with frames. The movie's 0 to 60 is what version 1 has to work out from
    // its path, so this serves as the expected result for the old chunk too.
    const std::string v23Records =
        Head(Settings(800, 600)) + Frames(0, 0) + Tail(100, "") + Head(Settings(64, 64)) + Frames(0, 60) + movie;
    const struct
    {
        const char* what;
        std::string stored;
        std::string expected;
    } cases[] = {
        {"version 1 comes back as version 2", chunk(1, v1Records, 2), chunk(2, v23Records, 2)},
        {"version 2", chunk(2, v23Records, 2), chunk(2, v23Records, 2)},
        {"version 3", chunk(3, v23Records, 2), chunk(3, v23Records, 2)},
    };
    for (const auto& c : cases)
    {
        ApplicationData appData;
        // Version 1 is expected back as version 2 and not 3, in line with the rotation flag, which
        // its reader sets as the version 2 reader does.
        std::istringstream s(data(c.stored), std::ios::binary);
        VornInputStream in(s);
        ASSERT_TRUE(appData.ReadAppData(in)) << c.what << ": " << appData.LastError();
        ASSERT_EQ(appData.RenderJobs().size(), 2u);
        EXPECT_EQ(appData.RenderJobs()[1]->GetId(), 2) << "the application numbers the jobs";
        const std::string once = written(appData);
        EXPECT_EQ(jobsOf(once), c.expected) << c.what;
        ApplicationData again;
        std::istringstream s2(once, std::ios::binary);
        VornInputStream in2(s2);
        ASSERT_TRUE(again.ReadAppData(in2)) << c.what;
        // The first comparison covers the job chunk alone. This second round compares the complete
        // output, so the other chunks must be stable too.
        EXPECT_EQ(written(again), once) << c.what;
    }
}

TEST_F(Jobs, BadRecordsAreRefusedWithAMessageAndNothingIsTakenIn)
{
    const struct
    {
        const char* what;
        std::string bytes;
        const char* message;
        // Tells whether the damage lies before the point where the job takes over its kind. The
        // thumbnail comes after a valid kind code, so for that row the kind is not checked.
        bool beforeKind = true;
    } cases[] = {
        {"width 0", Head(Settings(0, 600)) + Frames(0, 0) + Tail(100, ""),
         "Damaged render job: its image size is not above 0"},
        {"height -4", Head(Settings(800, -4)) + Frames(0, 0) + Tail(100, ""),
         "Damaged render job: its image size is not above 0"},
        {"kind code 103", Head(Settings(800, 600)) + Frames(0, 0) + Tail(103, ""),
         "Damaged render job: it is of no kind the program renders"},
        {"a text without its tag", Head(Settings(800, 600)) + Frames(0, 0) + StoredBytes().U32(77).Str(),
         "Damaged render job: one of its texts cannot be read"},
        {"thumbnail pixels missing",
         Head(Settings(800, 600)) + Frames(0, 0) + StoredBytes().S("").I32(100).I32(3).I32(10).I32(10).Str(),
         "Damaged thumbnail: its pixels are missing", false},
    };
    for (const auto& c : cases)
    {
        VornUplinkEntry job;
        // The rows with a valid kind code hold a still, so starting as a movie makes a kind taken
        // over too early visible.
        job.SetKind(VornUplinkEntry::Movie);
        // A prefix test, so the message may go on with further detail.
        EXPECT_EQ(Read(job, c.bytes, 3).rfind(c.message, 0), 0u) << c.what;
        if (c.beforeKind)
        {
            EXPECT_EQ(job.GetKind(), VornUplinkEntry::Movie) << c.what << ": the kind stays";
        }

        ApplicationData appData;
        // The same record again, now as the single job of a version 3 chunk, to see that the
        // refusal reaches the application's own reader.
        std::istringstream s(StoredBytes().U32(0x8a8b8c8d).U32(6).U32(3).I32(1).Raw(c.bytes).U32(0xffff).Str(),
                             std::ios::binary);
        VornInputStream in(s);
        EXPECT_FALSE(appData.ReadAppData(in)) << c.what;
        EXPECT_EQ(appData.LastError().rfind(c.message, 0), 0u) << c.what;
        EXPECT_TRUE(appData.RenderJobs().empty()) << c.what << ": nothing is taken in";
        EXPECT_EQ(core->IsLoading(), 0) << c.what << ": the loading flag is put back";
    }
}

// A size no image can have is no damage to the record either: the job is
// read whole, keeps every field as stored and says why it cannot be rendered.
TEST_F(Jobs, AJobOfASizeNoImageCanHaveIsKeptAsStoredAndSaysWhy)
{
    // The first row is one pixel over the limit for a side. In the others each side is allowed,
    // but 65536 x 65536 makes 4294967296 pixels, over the limit for the whole image.
    const struct
    {
        const char* what;
        int kind;
        int width;
        int height;
        const char* problem;
    } cases[] = {
        {"a side above the renderer's reach", VornUplinkEntry::Still, 65537, 600,
         "An image of 65537 x 600 pixels is too large: each side can be at most 65536 pixels."},
        {"65536 x 65536, more than an image can hold", VornUplinkEntry::Still, 65536, 65536,
         "An image of 65536 x 65536 pixels is more than the program can hold: an image can have at most 1431655765 "
         "pixels in all (37837 x 37837, for example)."},
        {"a cubic panorama of 65536 x 65536", VornUplinkEntry::CubicPanorama, 65536, 65536,
         "An image of 65536 x 65536 pixels is more than the program can hold: an image can have at most 1431655765 "
         "pixels in all (37837 x 37837, for example)."},
    };
    for (const auto& c : cases)
    {
        const std::string record = Head(Settings(c.width, c.height)) + Frames(4, 9) +
                                   Tail(VornUplinkEntry::KindCodeBase + c.kind, "");
        VornUplinkEntry job;
        ASSERT_EQ(Read(job, record, 3), "") << c.what;
        EXPECT_EQ(job.GetKind(), c.kind) << c.what;
        // A plain settings entry shrinks such a size when it is read. A job must not, or the
        // planet would be written back with other values than it was read with.
        EXPECT_EQ(job.GetWidth(), c.width) << c.what;
        EXPECT_EQ(job.GetHeight(), c.height) << c.what;
        EXPECT_EQ(job.GetEndFrame(), 9) << c.what << ": read to the end";
        EXPECT_EQ(job.SizeProblem(), c.problem) << c.what;
        EXPECT_EQ(Written(job), record) << c.what << ": written back as it was stored";
    }
    VornUplinkEntry sound;
    ASSERT_EQ(Read(sound, Head(Settings(800, 600)) + Frames(0, 0) + Tail(100, ""), 3), "");
    EXPECT_EQ(sound.SizeProblem(), "");
}

// A snapshot that does not load is no damage to the record: the job is read
// whole, keeps the snapshot's bytes and says why it cannot be loaded.
TEST_F(Jobs, ASnapshotThatIsNoPlanetIsKeptAndReported)
{
    // Written out in full because Tail puts an empty snapshot into the record. What follows the
    // snapshot is the same as there.
    const std::string record =
        Head(Settings(800, 600)) + Frames(0, 0) +
        StoredBytes().S("no planet").I32(100).I32(3).I32(2).I32(1).Raw("\x01\x02\x03\x04\x05\x06").Str();
    VornUplinkEntry job;
    ASSERT_EQ(Read(job, record, 3), "");
    EXPECT_EQ(job.GetPlanetSnapshot(), "no planet");
    EXPECT_FALSE(job.SnapshotDamage().empty());
    EXPECT_EQ(Written(job), record);
    // The failed attempt at the snapshot must not leave the core marked as loading.
    EXPECT_EQ(core->IsLoading(), 0);

    // An empty snapshot counts as none, not as a damaged one.
    VornUplinkEntry sound;
    ASSERT_EQ(Read(sound, Head(Settings(800, 600)) + Frames(0, 0) + Tail(100, ""), 3), "");
    EXPECT_TRUE(sound.SnapshotDamage().empty());
}

TEST_F(Jobs, AJobKeepsThePlanetAsItIsAndItsCameraUnzoomed)
{
    FunContext* ctx = core->BaseFunContext();
    Camera* camera = core->GetCurrentCamera();
    const double base = camera->GetBaseFieldOfView(ctx);
    // The camera is zoomed in to half its base field of view. The job has to store the base value
    // and yet leave the live view zoomed, so both are checked: the view right after the job is
    // made, the stored value after LoadWorld.
    camera->SetFieldOfView(base / 2, ctx);
    core->SetRelativeRotationPosition(0.25f, false);
    core->SetBUIYearTime(0.5f);
    const auto preset = CreateRenderPresetHigh(4);
    VornUplinkEntry job(*preset);
    EXPECT_DOUBLE_EQ(camera->GetFieldOfView(ctx), base / 2) << "the view's zoom stays";
    EXPECT_EQ(job.Name(), "4. High");
    EXPECT_EQ(job.GetId(), 4);
    // Both ids come from the preset: the job takes over its id and also remembers it as the source
    // of its settings.
    EXPECT_EQ(job.GetSourceSettingsId(), 4);
    EXPECT_EQ(job.GetShadows(), 1);
    EXPECT_EQ(job.TypeName(), "Still Render Entry");
    EXPECT_EQ(job.ObjectID(), 0x20019u);
    EXPECT_FLOAT_EQ(job.GetRotationPosition(), 0.25f);
    EXPECT_FLOAT_EQ(job.GetYearPosition(), 0.5f);
    ASSERT_FALSE(job.GetPlanetSnapshot().empty());

    // Moves the world away from the stored state, so the values after LoadWorld can come only from
    // the snapshot.
    core->SetRelativeRotationPosition(0.75f, false);
    core->SetBUIYearTime(0.1f);
    ASSERT_TRUE(job.LoadWorld());
    EXPECT_FLOAT_EQ(core->GetRelativeRotationPosition(), 0.25f);
    EXPECT_FLOAT_EQ(core->GetBUIYearTime(), 0.5f);
    // The camera is asked for again instead of going through the earlier pointer, since loading a
    // world can put another camera in place.
    EXPECT_DOUBLE_EQ(core->GetCurrentCamera()->GetFieldOfView(ctx), base) << "the snapshot is unzoomed";

    // 333 marks the window's framing. JumpTo has to bring back the planet's time and still leave
    // this width alone.
    core->GetCurrentCamera()->imageWidth = 333;
    core->SetBUIYearTime(0.1f);
    ASSERT_TRUE(job.JumpTo());
    EXPECT_FLOAT_EQ(core->GetBUIYearTime(), 0.5f);
    EXPECT_EQ(core->GetCurrentCamera()->imageWidth, 333) << "jumping keeps the window's framing";

    // A job made while the core is loading takes no snapshot. The flag is cleared at once, so
    // LoadWorld and JumpTo below fail for want of a snapshot and not because of the flag.
    core->SetLoading(1);
    VornUplinkEntry whileLoading;
    core->SetLoading(0);
    EXPECT_TRUE(whileLoading.GetPlanetSnapshot().empty());
    Camera* before = core->GetCurrentCamera();
    // Differs from the stored 0.5, so a jump that moved the time in spite of its failure would
    // show.
    core->SetBUIYearTime(0.1f);
    EXPECT_FALSE(whileLoading.LoadWorld());
    EXPECT_FALSE(whileLoading.JumpTo());
    EXPECT_EQ(core->GetCurrentCamera(), before) << "the world stays";
    EXPECT_FLOAT_EQ(core->GetBUIYearTime(), 0.1f);
}

TEST_F(Jobs, ACopyIsQueuedAndNotRenderedAndKeepsAPathOnlyForAMovie)
{
    VornUplinkEntry source;
    // Read as version 2 so that the rotation flag is set; with the record's queued and rendered
    // flags, all three must come out reversed in the copy.
    ASSERT_EQ(Read(source, Head(Settings(800, 600)) + Frames(2, 60) + Tail(101, Path(2.5, 24)), 2), "");
    source.SetId(6);
    const VornUplinkEntry copy(source);
    EXPECT_TRUE(copy.IsQueued());
    EXPECT_FALSE(copy.IsRendered());
    EXPECT_FALSE(copy.GetRotationFlag());
    EXPECT_EQ(copy.GetId(), 6);
    EXPECT_EQ(copy.GetEndFrame(), 60);
    EXPECT_EQ(copy.GetFrameRate(), 24);
    EXPECT_DOUBLE_EQ(copy.GetMovieDuration(), 2.5);
    ASSERT_NE(copy.GetThumbnail(), nullptr);
    // Different addresses with the same pixels: the copy has its own thumbnail, which outlives the
    // source's.
    EXPECT_NE(copy.GetThumbnail(), source.GetThumbnail());
    EXPECT_EQ(copy.GetThumbnail()->GetRed(0, 0), 1);

    // The source still has the path it was read with, at 24 frames a second. The copy leaves it
    // behind because of the kind and shows the rate of a fresh path.
    source.SetKind(VornUplinkEntry::Still);
    const VornUplinkEntry still(source);
    EXPECT_EQ(still.GetFrameRate(), 30) << "a still's copy has an empty path";

    VornUplinkEntry job;
    job.SetId(8);
    // The preset is a temporary that is gone after this statement, so the job has to copy the
    // values and cannot keep a reference to it. Its own id 8 stays, and the preset's 5 is noted as
    // the source.
    job.CopySettingsFrom(*CreateRenderPresetMaximum(5));
    EXPECT_EQ(job.GetId(), 8);
    EXPECT_EQ(job.GetSourceSettingsId(), 5);
    EXPECT_EQ(job.GetAntialiasing(), 5);
    EXPECT_EQ(job.Name(), "5. Maximum");
}

TEST_F(Jobs, ACubicPanoramaStaysSquareFollowingTheSideThatChanged)
{
    VornUplinkEntry job;
    ASSERT_EQ(job.GetWidth(), 1024);
    // The default size is 1024 x 468. Turning the job into a panorama makes the width follow the
    // height, so both become 468.
    job.SetKind(VornUplinkEntry::CubicPanorama);
    EXPECT_EQ(job.GetWidth(), 468);
    EXPECT_EQ(job.GetHeight(), 468);

    // An update that names the width makes the height follow, in the field and in the parameter
    // that an editor shows.
    job.GetParam(VornUplinkEntry::WidthParam)->Set(800, nullptr);
    job.Update(VornUplinkEntry::WidthParam, nullptr);
    EXPECT_EQ(job.GetWidth(), 800);
    EXPECT_EQ(job.GetHeight(), 800);
    EXPECT_EQ(job.GetParam(VornUplinkEntry::HeightParam)->GetInt(nullptr), 800);

    job.GetParam(VornUplinkEntry::HeightParam)->Set(300, nullptr);
    // No side is named here, so the job has to find the changed one itself: the width parameter
    // still says 800, the height now says 300.
    job.Update(-1, nullptr);
    EXPECT_EQ(job.GetWidth(), 300) << "the height changed, so the width follows";

    VornUplinkEntry still;
    still.GetParam(VornUplinkEntry::WidthParam)->Set(800, nullptr);
    still.Update(VornUplinkEntry::WidthParam, nullptr);
    EXPECT_EQ(still.GetHeight(), 468) << "a still keeps its aspect as given";
}

TEST_F(Jobs, FrameRatesAndDurationsBelowOneAreRefused)
{
    VornUplinkEntry job;
    // A refused rate does not leave the old one in place: the rate becomes 1. A refused duration
    // behaves differently, as the last check shows, and keeps the earlier 4.0.
    EXPECT_FALSE(job.SetFrameRate(0));
    EXPECT_EQ(job.GetFrameRate(), 1);
    EXPECT_TRUE(job.SetFrameRate(25));
    EXPECT_EQ(job.GetFrameRate(), 25);
    EXPECT_TRUE(job.SetMovieDuration(4.0));
    EXPECT_FALSE(job.SetMovieDuration(0.0));
    EXPECT_FALSE(job.SetMovieDuration(-1.0));
    EXPECT_DOUBLE_EQ(job.GetMovieDuration(), 4.0);
}

// Needs no core, since OutputFileName works on the text alone. Slashes, backslashes and a drive's
// colon end the folder part on whatever system the program runs. A last part of ".." names a
// folder and not a file, so it gives an empty name.
TEST(JobOutput, OutputNamesAreReducedToTheirNamePart)
{
    const struct
    {
        const char* given;
        const char* name;
    } cases[] = {
        {"frame.png", "frame.png"}, {"/etc/passwd", "passwd"}, {"../../up.png", "up.png"},
        {"C:\\renders\\a.tga", "a.tga"}, {"D:b.png", "b.png"},   {"..", ""},
        {"out/..", ""},             {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VornUplinkEntry::OutputFileName(c.given), c.name) << c.given;
}

// A planet from elsewhere cannot choose where a job writes: a stored output
// path only lends its file name, in the user's output folder; a path the
// user gives in this run is taken as it is, and copies keep that choice.
TEST_F(Jobs, StoredOutputPathsWriteIntoTheOutputFolder)
{
    // The folder ends with its separator, so the tests can append a file name to it directly.
    const std::string folder = UserFileFolder::ForProgram().OutputFolder();
    ASSERT_FALSE(folder.empty());
    for (const char* stored : {"/out/a.png", "../../../etc/a.png", "C:\\renders\\a.png"})
    {
        // Built by hand because Head has a fixed output path; the fields and their order are the
        // same.
        const std::string record = StoredBytes().Raw(Settings(800, 600)).D(0.25).D(0.5).S("a.png").S(stored)
                                       .B(false).B(true).Raw(Frames(4, 9)).Raw(Tail(100, "")).Str();
        VornUplinkEntry job;
        ASSERT_EQ(Read(job, record, 3), "") << stored;
        EXPECT_EQ(job.GetOutputPath(), stored) << "kept as stored, so the planet file writes back the same";
        EXPECT_EQ(job.GetOutputTarget(), folder + "a.png") << stored;
        // A copy must remember that its path came from a record. If it took the path for one the
        // user gave, it would write to the stored place.
        EXPECT_EQ(VornUplinkEntry(job).GetOutputTarget(), folder + "a.png") << stored;

        // From here on the path counts as the user's own, and the target is that path unchanged,
        // folder included.
        job.SetOutputPath("/chosen/b.png");
        EXPECT_EQ(job.GetOutputTarget(), "/chosen/b.png");
        EXPECT_EQ(VornUplinkEntry(job).GetOutputTarget(), "/chosen/b.png");
    }
}

// A stored path that names no file (none, or a folder alone) leaves the
// job's own file name, the one its row shows; with neither there is none.
TEST_F(Jobs, StoredPathsWithoutANameWriteUnderTheJobsFileName)
{
    const std::string folder = UserFileFolder::ForProgram().OutputFolder();
    // The name is looked for in the stored path first and then in the job's file name, which is
    // itself reduced to its name part: with the stored path "..", the name C:\x\job3.tga gives
    // job3.tga. Where neither holds a name, the expected target is empty.
    const struct
    {
        const char* fileName;
        const char* stored;
        std::string target;
    } cases[] = {
        {"job1.png", "", folder + "job1.png"},
        {"job2.png", "/far/away/", folder + "job2.png"},
        {"C:\\x\\job3.tga", "..", folder + "job3.tga"},
        {"", "", ""},
        {"..", "/far/", ""},
    };
    for (const auto& c : cases)
    {
        const std::string record = StoredBytes().Raw(Settings(800, 600)).D(0.25).D(0.5).S(c.fileName).S(c.stored)
                                       .B(true).B(false).Raw(Frames(4, 9)).Raw(Tail(100, "")).Str();
        VornUplinkEntry job;
        ASSERT_EQ(Read(job, record, 3), "") << c.stored;
        // Compares the name parts, which works for the rows without a name as well: there the
        // target must not name a file.
        EXPECT_EQ(VornUplinkEntry::OutputFileName(job.GetOutputTarget()),
                  VornUplinkEntry::OutputFileName(c.target)) << c.fileName << " / " << c.stored;
        // The full path is compared only where a file name exists, since without one just the
        // absence of a name is required.
        if (!c.target.empty())
            EXPECT_EQ(job.GetOutputTarget(), c.target) << c.fileName << " / " << c.stored;
        EXPECT_EQ(job.GetOutputPath(), c.stored) << "kept as stored";
    }
}
