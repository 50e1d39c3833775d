// Camera paths on a clock the test moves by hand: recording, playback,
// seeking, ranges, and the stored record with its damaged forms.
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoredBytes.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "view/AnimationCallBack.h"
#include "view/CameraPathRecorder.h"

namespace
{
using Ms = std::chrono::milliseconds;

// Keeps each callback as one line of text in call order, so a test can read the last event from
// log.back(). std::to_string writes the numbers with six decimals.
struct Calls : AnimationCallBack
{
    void AnimationStopped() override { log.push_back("stopped"); }
    void SetTime(double t) override { log.push_back("time " + std::to_string(t)); }
    void SetDuration(double d) override { log.push_back("duration " + std::to_string(d)); }
    void SetPosition(double p) override { log.push_back("position " + std::to_string(p)); }
    std::vector<std::string> log;
};

// A core with its own camera, and a recorder on a hand-moved clock.
class CameraPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The core must exist before it can take the camera. The camera is a member of the fixture
        // and belongs to the test, not to the core.
        core = VornInitialize(std::string());
        core->SetCurrentCamera(&camera);
    }
    void TearDown() override
    {
        // The core lets go of the camera before it is shut down, so it holds no pointer to a
        // member that is destroyed right after this.
        core->SetCurrentCamera(nullptr);
        VornUninitialize(core);
    }

    CameraPathRecorder::Clock TestClock()
    {
        // The lambda captures the fixture and reads now at each call, so a change to now reaches
        // the recorder at once. A recorder on this clock must not be used after the fixture is
        // gone; here they are locals of the test bodies.
        return [this] { return std::chrono::steady_clock::time_point(Ms(now)); };
    }

    // Records n samples, one every 40 ms, the camera moving 1 unit in x
    // per sample and turning slowly about z.
    void Record(CameraPathRecorder& r, int n)
    {
        // The camera stands at sample 0 before recording starts, because StartRecording takes the
        // first sample itself. The loop therefore runs n - 1 times, and the path lasts (n - 1) *
        // 0.04 s: 11 samples give 0.4 s.
        Place(0);
        r.StartRecording();
        for (int i = 1; i < n; ++i)
        {
            // 40 ms is longer than the 33 ms interval the callers use, so no call to RecordSample
            // is dropped and the sample number equals x.
            now += 40;
            Place(i);
            r.RecordSample(&camera);
        }
        r.StopRecording();
    }

    void Place(int i)
    {
        // With x equal to the sample number and 0.04 s between samples, the tests can expect x = t
        // / 0.04 at a path time t.
        camera.SetPosition(Vec3d(i, 0.0, 7000000.0), core->BaseFunContext());
        const double a = 0.001 * i;
        // A quaternion holds the sine and cosine of half the angle, so the camera turns by 0.002
        // radians per sample.
        camera.SetRotation(Quaternion(0.0, 0.0, std::sin(a), std::cos(a)));
    }

    Core* core = nullptr;
    Camera camera;
    // Milliseconds. The start is far from zero, so a recorder that stored clock readings instead
    // of times since the start would fail the duration checks.
    long now = 1000000;
};

// Returns the saved form of a recorder, which the tests compare byte for byte to find out whether
// two recorders hold the same state. A failed write is reported, but the bytes written so far are
// still returned.
std::string Written(const CameraPathRecorder& r)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_TRUE(r.Write(out));
    return bytes.str();
}

// Reads bytes into r: "ok", "short" or the thrown message.
std::string ReadInto(CameraPathRecorder& r, const std::string& bytes)
{
    std::istringstream s(bytes, std::ios::binary);
    VornInputStream in(s);
    try
    {
        // Read has two ways to refuse: it returns false when the data ends too early, and it
        // throws a text when the data contradicts itself. The tests tell the two apart by this
        // string.
        return r.Read(in) ? "ok" : "short";
    }
    catch (const char* message)
    {
        // Only thrown string literals are turned into an answer. An exception of another type
        // leaves this function and fails the test.
        return message;
    }
}

// A camera-path record laid out field by field, as a file holds it.
class RecordBytes : public StoredBytes
{
public:
    // These forward to the base and return RecordBytes, so that a chain of calls can go on to
    // Sample and Tail.
    RecordBytes& U32(unsigned v) { StoredBytes::U32(v); return *this; }
    RecordBytes& I32(int v) { StoredBytes::I32(v); return *this; }
    RecordBytes& D(double v) { StoredBytes::D(v); return *this; }
    // Writes 22 doubles: orientation, position, time, two control quaternions and two tangent
    // points. The last two groups hold plain identity and zero values, since a reader works the
    // derived points out again. orientationW scales the orientation without turning it, which
    // gives quaternions far from unit length.
    RecordBytes& Sample(double x, double time, double orientationW = 1.0)
    {
        const double q[4] = {0.0, 0.0, 0.0, 1.0};
        for (double v : {0.0, 0.0, 0.0, orientationW})
            D(v);
        D(x).D(0.0).D(0.0).D(time);
        for (int k = 0; k < 8; ++k)
            D(q[k % 4]);
        for (int k = 0; k < 6; ++k)
            D(0.0);
        return *this;
    }
    RecordBytes& Tail(unsigned hasPath, double duration, unsigned intervalMs = 33)
    {
        // The duration goes into three of the five doubles, so a test that passes INFINITY damages
        // three fields at once. The closing 30 is the frame rate.
        return U32(intervalMs).I32(3).U32(hasPath).D(duration).D(duration).D(0.0).D(duration).D(0.0).I32(30);
    }
};

} // namespace

TEST_F(CameraPath, SamplesFollowTheIntervalAndShortRecordingsMakeNoPath)
{
    CameraPathRecorder r(33, TestClock());
    Calls calls;
    r.SetListener(&calls);
    // Starting takes the first sample at time 0. The call at 20 ms is dropped; at 40 ms the 33 ms
    // have passed and the second sample is kept.
    r.StartRecording();
    now += 20;
    r.RecordSample(&camera);
    EXPECT_EQ(r.TotalSamples(), 1) << "20 ms is less than the interval";
    now += 20;
    r.RecordSample(&camera);
    EXPECT_EQ(r.TotalSamples(), 2);
    // Recording also sets the core's time to the seconds since the start, 0.04 here, not to the
    // reading of the clock.
    EXPECT_DOUBLE_EQ(core->BaseFunContext()->time, 0.04);
    r.StopRecording();
    // Two samples 40 ms apart are not enough for a path after recording, and without a path
    // playback refuses to start.
    EXPECT_FALSE(r.HasPath());
    EXPECT_FALSE(r.StartPlayback());
    EXPECT_EQ(calls.log.back(), "stopped");
}

TEST_F(CameraPath, ALongRecordingSpansChunksAndPlaysBackContinuously)
{
    CameraPathRecorder r(33, TestClock());
    Record(r, 1500);
    ASSERT_TRUE(r.HasPath());
    // A chunk takes 1024 samples, so 1500 samples fill one and leave 476 for the second.
    ASSERT_EQ(r.Chunks().size(), 2u);
    EXPECT_EQ(r.Chunks()[0]->Count(), 1024);
    EXPECT_EQ(r.Chunks()[1]->Count(), 476);
    EXPECT_DOUBLE_EQ(r.GetDuration(), 1499 * 0.04);
    EXPECT_DOUBLE_EQ(r.GetRangeStart(), 0.0);
    EXPECT_DOUBLE_EQ(r.GetRangeEnd(), r.GetDuration());
    EXPECT_DOUBLE_EQ(r.GetPlaybackDuration(), r.GetDuration());
    // A new path has its whole length as range and as playback duration, so playback time and path
    // time are the same until one of them is set.
    EXPECT_DOUBLE_EQ(r.MapPlaybackTime(12.5), 12.5);

    // Playback goes on from the current time and refuses to start at the end of the range, so the
    // tests seek to the beginning first.
    r.SeekTo(0.0);
    ASSERT_TRUE(r.StartPlayback());
    const long start = now;
    // The chunk boundary lies at sample 1024, 40.96 s.
    double lastX = -1.0;
    // The steps cross from sample 1020 to sample 1030, four to a sample interval. The first step
    // jumps straight to 40.8 s, which works because the place on the path follows from the clock
    // and not from the number of steps.
    for (long t = 40800; t <= 41200; t += 10)
    {
        now = start + t;
        ASSERT_TRUE(r.PlaybackStep(&camera));
        Vec3d p;
        camera.GetPosition(p, core->BaseFunContext());
        EXPECT_NEAR(p.x, t / 40.0, 1e-6) << "at " << t << " ms";
        // The strict comparison also catches a camera that stands still or steps back where one
        // chunk hands over to the next.
        EXPECT_GT(p.x, lastX);
        lastX = p.x;
    }
}

TEST_F(CameraPath, PlaybackEndsAtThePlaybackDurationAndHalvingItDoublesTheSpeed)
{
    CameraPathRecorder r(33, TestClock());
    Record(r, 11);  // 0.4 s
    Calls calls;
    r.SetListener(&calls);
    // The range of 0.4 s is now played in 0.2 s, so playback time is multiplied by 0.4 / 0.2 = 2,
    // and 0.1 s of playback maps to 0.2 s of path, which is sample 5.
    r.SetPlaybackDuration(0.2);
    EXPECT_DOUBLE_EQ(r.MapPlaybackTime(0.1), 0.2);
    r.SeekTo(0.0);
    ASSERT_TRUE(r.StartPlayback());
    now += 100;
    ASSERT_TRUE(r.PlaybackStep(&camera));
    Vec3d p;
    camera.GetPosition(p, core->BaseFunContext());
    EXPECT_NEAR(p.x, 5.0, 1e-9) << "0.1 s of playback is 0.2 s of path";
    // 300 ms have now passed for a playback of 200 ms. The step that finds this returns false,
    // stops and tells the listener, but it still places the camera.
    now += 200;
    EXPECT_FALSE(r.PlaybackStep(&camera));
    EXPECT_FALSE(r.IsPlaying());
    EXPECT_EQ(calls.log.back(), "stopped");
    camera.GetPosition(p, core->BaseFunContext());
    EXPECT_NEAR(p.x, 10.0, 1e-3) << "a step past the end still ends the flight on the last sample";
    // The time stays a little short of the end, which is why x above has the wide tolerance of
    // 1e-3. StartPlayback nevertheless takes this time for the end and refuses.
    EXPECT_LT(r.GetCurrentTime(), 0.2);
    EXPECT_FALSE(r.StartPlayback()) << "at the end of the range";
}

TEST_F(CameraPath, PlaybackBeyondTheLastSampleHoldsThere)
{
    CameraPathRecorder r(33, TestClock());
    Record(r, 5);  // 0.16 s
    // The range may reach past the last sample, here at 0.16 s. A playback duration equal to the
    // range keeps the speed at 1, so 100 ms lies inside the path, at x = 2.5, and the later times
    // lie beyond it.
    r.SetRangeEnd(10.0);
    r.SetPlaybackDuration(10.0);
    r.SeekTo(0.0);
    ASSERT_TRUE(r.StartPlayback());
    const long start = now;
    for (long t : {100L, 500L, 5000L, 9000L})
    {
        now = start + t;
        ASSERT_TRUE(r.PlaybackStep(&camera));
        Vec3d p;
        camera.GetPosition(p, core->BaseFunContext());
        // Extrapolating past the last segment would let x run beyond 4 or lose its value; the
        // camera has to stay on the last sample instead.
        EXPECT_TRUE(std::isfinite(p.x));
        EXPECT_LE(p.x, 4.0 + 1e-9);
    }
    r.ApplyCameraAt(&camera, 9.5);
    Vec3d p;
    camera.GetPosition(p, core->BaseFunContext());
    EXPECT_DOUBLE_EQ(p.x, 4.0);
}

TEST_F(CameraPath, SeekingPlacesTheCameraOnThePath)
{
    CameraPathRecorder r(33, TestClock());
    Record(r, 1100);
    Vec3d p;
    r.ApplyCameraAt(&camera, -1.0);
    camera.GetPosition(p, core->BaseFunContext());
    EXPECT_EQ(p.x, 0.0) << "before the first sample: exactly the first";
    EXPECT_EQ(camera.GetRotation(), Quaternion(0.0, 0.0, 0.0, 1.0));
    // The times pick out the first segment, the middle of a chunk, the stretch just after the
    // chunk boundary at 40.96 s, and a place well inside the second chunk. For example, 40.97 s
    // gives x = 1024.25.
    for (double t : {0.02, 13.33, 40.97, 43.0})
    {
        r.ApplyCameraAt(&camera, t);
        camera.GetPosition(p, core->BaseFunContext());
        EXPECT_NEAR(p.x, t / 0.04, 1e-6) << t;
        // The first segment's squad leans on the sample itself.
        if (t > 0.04)
        {
            // The recorded turn has a constant rate, so the interpolated rotation must match the
            // formula of Place at a fractional sample number.
            EXPECT_NEAR(camera.GetRotation().z, std::sin(0.001 * t / 0.04), 1e-6) << t;
        }
    }
}

TEST_F(CameraPath, OppositeQuaternionsOfOneRotationInterpolateWithoutATurn)
{
    // A quaternion and its negative stand for the same rotation. Blending them as they are would
    // pass through zero or swing the camera round, so neighbours must be brought to the same sign
    // first.
    CameraPathRecorder r(33, TestClock());
    Place(0);
    r.StartRecording();
    for (int i = 1; i < 4; ++i)
    {
        now += 40;
        Place(i);
        // Every second sample stores the same rotation as its negative.
        camera.SetRotation(i % 2 ? Quaternion(0.0, 0.0, 0.0, -1.0) : Quaternion(0.0, 0.0, 0.0, 1.0));
        r.RecordSample(&camera);
    }
    r.StopRecording();
    ASSERT_TRUE(r.HasPath());
    for (double t : {0.01, 0.05, 0.07, 0.1})
    {
        r.ApplyCameraAt(&camera, t);
        // The sign of the result is free, so only the size of w is compared; 1 means no turn at
        // all. The times touch each of the three segments.
        EXPECT_NEAR(std::fabs(camera.GetRotation().w), 1.0, 1e-9) << t;
    }
}

TEST_F(CameraPath, RangesKeepTheirMinimumLength)
{
    CameraPathRecorder r(33, TestClock());
    Record(r, 26);  // 1 s
    // The path ends at 1 s and a range is at least 0.001 s long, so a start of 0.9995 is pulled
    // back to 0.999.
    r.SetRangeStart(0.9995);
    EXPECT_NEAR(r.GetRangeStart(), 0.999, 1e-12);
    // A start past the path is limited to its duration of 1 s, and the end is then pushed on to
    // 1.001 to keep the minimum length.
    r.SetRangeStart(5.0);
    EXPECT_DOUBLE_EQ(r.GetRangeStart(), 1.0);
    EXPECT_DOUBLE_EQ(r.GetRangeEnd(), 1.001);
    // An end below zero moves the start as well: the range becomes 0 to 0.001, and the playback
    // duration shrinks with it because the speed is still 1.
    r.SetRangeEnd(-5.0);
    EXPECT_DOUBLE_EQ(r.GetRangeStart(), 0.0);
    EXPECT_DOUBLE_EQ(r.GetRangeEnd(), 0.001);
    EXPECT_NEAR(r.GetPlaybackDuration(), 0.001, 1e-12);
}

TEST_F(CameraPath, CopiesAndReadRecordsHaveNoListener)
{
    CameraPathRecorder r(33, TestClock());
    Calls calls;
    r.SetListener(&calls);
    Record(r, 10);
    // The copy takes over the samples but not the listener, so the original's listener gets no
    // calls from a recorder it does not know.
    CameraPathRecorder copy(r);
    EXPECT_EQ(copy.GetListener(), nullptr);
    EXPECT_EQ(copy.TotalSamples(), 10);
    CameraPathRecorder read(33);
    // The listener is set before reading to show that a successful read drops it.
    read.SetListener(&calls);
    EXPECT_EQ(ReadInto(read, Written(r)), "ok");
    EXPECT_EQ(read.GetListener(), nullptr);
}

TEST_F(CameraPath, TheRecordIsLaidOutFieldByField)
{
    // One chunk with three samples at 0, 0.1 and 0.2 s: first the chunk count, then the chunk's
    // sample count and two doubles, then the samples and the tail.
    const std::string fixture = RecordBytes()
                                    .U32(1)
                                    .I32(3)
                                    .D(0.0)
                                    .D(0.2)
                                    .Sample(0.0, 0.0)
                                    .Sample(1.0, 0.1)
                                    .Sample(2.0, 0.2)
                                    .Tail(1, 0.2)
                                    .Str();
    CameraPathRecorder r(33);
    ASSERT_EQ(ReadInto(r, fixture), "ok");
    EXPECT_TRUE(r.HasPath());
    EXPECT_EQ(r.TotalSamples(), 3);
    EXPECT_EQ(r.GetFrameRate(), 30);
    // The fixture stores zeros as tangent points, so these values can only come from the reader.
    // The velocity at the middle sample is (2 - 0) / 0.2 = 10, which gives 1 - 10 = -9 and 1 + 10
    // = 11.
    const CameraPathSample& middle = r.Chunks()[0]->samples[1];
    EXPECT_DOUBLE_EQ(middle.tangentIn.x, -9.0) << "recomputed: position minus velocity 10 per second";
    EXPECT_DOUBLE_EQ(middle.tangentOut.x, 11.0);
    const std::string again = Written(r);
    // Recomputing changes values but no field sizes. From the second save on, the stored points
    // are already the computed ones, so saving again must give identical bytes.
    ASSERT_EQ(again.size(), fixture.size());
    // Only the derived tangent points differ from the fixture's zeros.
    CameraPathRecorder twice(33);
    ASSERT_EQ(ReadInto(twice, again), "ok");
    EXPECT_EQ(Written(twice), again);
}

TEST_F(CameraPath, ALongPathSurvivesSaveLoadSaveByteForByte)
{
    CameraPathRecorder r(33, TestClock());
    Record(r, 1500);
    // Settings other than the defaults show that the range and the playback speed are stored as
    // well: 56.96 s of path are played in 20 s.
    r.SetRangeStart(3.0);
    r.SetPlaybackDuration(20.0);
    const std::string first = Written(r);
    // A double takes 10 bytes and an integer 4. A sample is 22 doubles, so 220 bytes; a chunk
    // header is 4 + 2 * 10 = 24. The remaining terms are the chunk count in front and the tail,
    // 330118 bytes in total.
    EXPECT_EQ(first.size(), 4 + 2 * 24 + 1500 * 220 + 4 + 4 + 4 + 5 * 10 + 4);
    CameraPathRecorder read(33);
    ASSERT_EQ(ReadInto(read, first), "ok");
    EXPECT_EQ(Written(read), first);
    EXPECT_DOUBLE_EQ(read.GetPlaybackDuration(), 20.0);
    EXPECT_DOUBLE_EQ(read.GetFullPlaybackDuration(), r.GetFullPlaybackDuration());
}

// Derived points of samples at the ends of the double range stay numbers, so
// what is saved can be read again.
TEST_F(CameraPath, ExtremeSamplesKeepFiniteDerivedPointsAndSurviveSaveLoadSave)
{
    // Each case makes a plain formula leave the double range: the distance 3e308 overflows, the
    // square of 1e300 overflows too, and the square of 1e-300 becomes 0, so dividing by the length
    // would fail.
    const struct
    {
        const char* name;
        double x0, x1, w;
    } cases[] = {
        {"positions far apart", -1.5e308, 1.5e308, 1.0},
        {"a huge orientation", 0.0, 1.0, 1e300},
        {"a tiny orientation", 0.0, 1.0, 1e-300},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string fixture =
            RecordBytes().U32(1).I32(2).D(0.0).D(0.1).Sample(c.x0, 0.0, c.w).Sample(c.x1, 0.1, c.w).Tail(1, 0.1).Str();
        CameraPathRecorder r(33);
        ASSERT_EQ(ReadInto(r, fixture), "ok");
        for (const CameraPathSample& s : r.Chunks()[0]->samples)
        {
            // An infinite or NaN point would be saved without complaint and then refused on
            // reading, so the derived values are checked before the round trip.
            for (double v : {s.tangentIn.x, s.tangentOut.x, s.controlA.x, s.controlA.w, s.controlB.w})
                EXPECT_TRUE(std::isfinite(v));
        }
        const std::string again = Written(r);
        CameraPathRecorder twice(33);
        ASSERT_EQ(ReadInto(twice, again), "ok");
        EXPECT_EQ(Written(twice), again);
    }
}

TEST_F(CameraPath, DamagedRecordsAreRefusedAndChangeNothing)
{
    // Builds one chunk whose stated count is independent of the samples that follow, so a record
    // can claim more or fewer than it has. Without a call to Tail the data ends right after the
    // samples.
    const auto chunk = [](int count, std::vector<double> times) {
        RecordBytes b;
        b.U32(1).I32(count).D(0.0).D(0.0);
        for (std::size_t i = 0; i < times.size(); ++i)
            b.Sample(double(i), times[i]);
        return b;
    };
    // The counts come first because a reader has to refuse them before it reserves memory or loops
    // over them. The limit for a chunk is 1024 samples, so 1025 is the smallest count that is too
    // large. Data that merely ends early answers "short" instead of a damage message.
    const struct
    {
        const char* what;
        std::string bytes;
        std::string answer;
    } cases[] = {
        {"huge chunk count", RecordBytes().U32(0xFFFFFFFF).Str(), "Damaged camera path: more chunks than the data holds"},
        {"chunks beyond the data", RecordBytes().U32(1000).Str(), "Damaged camera path: more chunks than the data holds"},
        {"1025 samples in a chunk", chunk(1025, {}).Str(),
         "Damaged camera path: a chunk holds a wrong number of samples"},
        {"a negative sample count", chunk(-1, {}).Str(),
         "Damaged camera path: a chunk holds a wrong number of samples"},
        {"an empty chunk", chunk(0, {}).Str(), "Damaged camera path: a chunk holds a wrong number of samples"},
        {"times standing still", chunk(3, {0.0, 0.1, 0.1}).Tail(1, 0.1).Str(),
         "Damaged camera path: sample times do not increase"},
        {"times running back", chunk(3, {0.0, 0.2, 0.1}).Tail(1, 0.2).Str(),
         "Damaged camera path: sample times do not increase"},
        {"an infinite time", chunk(2, {0.0, INFINITY}).Tail(0, 0.1).Str(),
         "Damaged camera path: a sample holds a value that is not a number"},
        {"a path without samples", RecordBytes().U32(0).Tail(1, 1.0).Str(),
         "Damaged camera path: a path without samples"},
        {"a path of one sample", chunk(1, {0.0}).Tail(1, 1.0).Str(), "Damaged camera path: a path without samples"},
        {"an infinite duration", chunk(2, {0.0, 1.0}).Tail(1, INFINITY).Str(),
         "Damaged camera path: a time is not a number"},
        // Recording into it would give samples of one time, which no reader takes back.
        {"an interval of 0", chunk(3, {0.0, 0.1, 0.2}).Tail(1, 0.2, 0).Str(),
         "Damaged camera path: its sampling interval is 0"},
        {"the data ends in a sample", chunk(2, {0.0}).Str(), "short"},
    };
    CameraPathRecorder original(33, TestClock());
    Record(original, 50);
    const std::string before = Written(original);
    for (const auto& c : cases)
    {
        // Each case starts from a new copy of a recorder with 50 samples. A reader that filled its
        // own fields while still checking would leave traces in the saved bytes, so the new state
        // may be taken over only once the whole record has passed.
        CameraPathRecorder r(original);
        EXPECT_EQ(ReadInto(r, c.bytes), c.answer) << c.what;
        EXPECT_EQ(Written(r), before) << c.what << ": the recorder changed";
    }
}

TEST_F(CameraPath, EveryTruncationIsShortOrDamageNeverACrash)
{
    CameraPathRecorder r(33, TestClock());
    Record(r, 20);
    const std::string whole = Written(r);
    // Runs through each prefix of the record, from no bytes up to all but the last one. Both kinds
    // of refusal are accepted, because a cut may also leave a count that the remaining bytes
    // cannot hold.
    for (std::size_t n = 0; n < whole.size(); ++n)
    {
        CameraPathRecorder read(33);
        const std::string answer = ReadInto(read, whole.substr(0, n));
        EXPECT_NE(answer, "ok") << n;
        // The recorder started empty and must stay so, even when the cut lies in the tail, after
        // the last complete sample.
        EXPECT_EQ(read.TotalSamples(), 0) << n;
    }
}
