/*
 * Records a camera's position and rotation at timed steps, then flies a camera along the smoothed
 * path. Samples sit in chunks; StopRecording or Read derives the tangents and control orientations
 * that Interpolate needs. Three time scales meet here: the stopwatch in milliseconds, playback
 * time in seconds, and path time, which MapPlaybackTime derives from playback time and the chosen
 * range. StartPlayback must place the two cursors before PlaybackStep moves them forward, while
 * ApplyCameraAt searches the chunks afresh and can be used at any moment.
 */
#include "view/CameraPathRecorder.h"

#include <algorithm>
#include <cmath>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "services/CoreAccess.h"
#include "view/AnimationCallBack.h"

namespace
{
// Playback stops this far before the end of the range, so the last frame is
// still inside the path.
constexpr double EndMargin = 0.00001;
// In seconds. The range setters keep the two ends from coming closer than this, so the range does
// not shrink to nothing.
constexpr double MinRangeLength = 0.001;
// About 24 days: far beyond any flight, well inside a long.
constexpr double MaxStopwatchMs = 2.0e9;

// Stored sizes: a chunk's count and two times, and one sample.
constexpr std::uint64_t ChunkHeadBytes = 4 + 2 * 10;
// Read multiplies these sizes by the stored counts to refuse an impossible count before it
// allocates memory for it.
constexpr std::uint64_t SampleBytes = CameraPathSample::StoredDoubles * 10;

double Dot4(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// A quaternion of length zero, or one whose length is not a number, fails the test and becomes the
// identity rotation instead of being divided by zero.
Quaternion Normalised(Quaternion q)
{
    const double l = q.Length();
    return l > 0.0 ? q * (1.0 / l) : Quaternion(0.0, 0.0, 0.0, 1.0);
}

// Spherical cubic blend: the inner weight 2t(1-t) is 0 at both ends, so the curve passes exactly
// through q0 and q1, and at t = 0.5 it reaches 0.5, where the control points a and b pull hardest.
Quaternion Squad(const Quaternion& q0, const Quaternion& a, const Quaternion& b, const Quaternion& q1, double t)
{
    return Normalised(Slerp(Slerp(q0, q1, t), Slerp(a, b, t), 2.0 * t * (1.0 - t)));
}

bool Finite(const Quaternion& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

bool Finite(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Tangent points from the neighbours' velocity, and the squad control point;
// a next orientation on the far side of the sphere is flipped first. Where
// extreme samples overflow either, the path keeps to the sample itself, so
// playback and the saved record never hold a value that is not a number.
void ComputeTangents(CameraPathSample& s, const CameraPathSample& previous, CameraPathSample& next)
{
    // The floor keeps the division defined when previous and next are the same sample, as in a
    // path of one.
    const double dt = std::max(next.time - previous.time, 1e-10);
    const Vec3d velocity = (next.position - previous.position) / dt;
    s.tangentIn = s.position - velocity;
    s.tangentOut = s.position + velocity;
    if (!Finite(s.tangentIn) || !Finite(s.tangentOut))
        s.tangentIn = s.tangentOut = s.position;
    // q and -q are the same rotation, but blending between opposite signs would turn the long way
    // round. The flip changes the stored neighbour, so samples must be handled from first to last
    // for the sign to carry on.
    if (Dot4(s.orientation, next.orientation) < 0.0)
        next.orientation = next.orientation * -1.0;
    const Quaternion qi = Invert(s.orientation);
    const Quaternion l = log(qi * next.orientation) + log(qi * previous.orientation);
    const Quaternion control = Normalised(s.orientation * exp(l * -0.25));
    s.controlA = s.controlB = Finite(control) ? control : s.orientation;
}

// Returns false when the stream ends early, but throws when the data is there and not finite. The
// field order must match WriteSample.
bool ReadSample(VornInputStream& in, CameraPathSample& s)
{
    in >> s.orientation >> s.position >> s.time >> s.controlA >> s.controlB >> s.tangentIn >> s.tangentOut;
    if (!in.good())
        return false;
    if (!Finite(s.orientation) || !Finite(s.position) || !std::isfinite(s.time) || !Finite(s.controlA) ||
        !Finite(s.controlB) || !Finite(s.tangentIn) || !Finite(s.tangentOut))
        throw "Damaged camera path: a sample holds a value that is not a number";
    return true;
}

void WriteSample(VornOutputStream& out, const CameraPathSample& s)
{
    out << s.orientation << s.position << s.time << s.controlA << s.controlB << s.tangentIn << s.tangentOut;
}
} // namespace

CameraPathRecorder::CameraPathRecorder(unsigned intervalMs, Clock c) : interval(intervalMs), clock(std::move(c))
{
    RestartStopwatch(0);
}

CameraPathRecorder::CameraPathRecorder(const CameraPathRecorder& other)
    : interval(other.interval), clock(other.clock)
{
    *this = other;
}

// Copies the path and its settings with chunks of its own, but neither the listener nor a running
// recording or playback. The cursors stay reset, so the copy needs StartPlayback before it can be
// stepped.
CameraPathRecorder& CameraPathRecorder::operator=(const CameraPathRecorder& other)
{
    if (this == &other)
        return *this;
    // Dropped before Clear, which would otherwise report time 0 to it.
    listener = nullptr;
    Clear();
    fullPlaybackDuration = other.fullPlaybackDuration;
    interval = other.interval;
    lastSampleTime = other.lastSampleTime;
    sampleCount = other.sampleCount;
    hasPath = other.hasPath;
    duration = other.duration;
    rangeStart = other.rangeStart;
    rangeEnd = other.rangeEnd;
    currentTime = other.currentTime;
    playbackDuration = other.playbackDuration;
    frameRate = other.frameRate;
    clock = other.clock;
    stopwatchStart = other.stopwatchStart;
    stopwatchOffset = other.stopwatchOffset;
    recording = false;
    playing = false;
    for (const auto& chunk : other.chunks)
        chunks.push_back(std::make_unique<CameraPathChunk>(*chunk));
    return *this;
}

CameraPathRecorder::~CameraPathRecorder()
{
    listener = nullptr;
    Clear();
}

// Empties the path and resets the cursors, which would otherwise point into removed chunks. The
// range, durations and the recording and playing flags keep their values, so callers set those
// themselves.
void CameraPathRecorder::Clear()
{
    chunks.clear();
    currentTime = 0.0;
    if (listener != nullptr)
        listener->SetTime(0.0);
    hasPath = false;
    previous = next = Cursor{};
}

int CameraPathRecorder::TotalSamples() const
{
    int total = 0;
    for (const auto& chunk : chunks)
        total += chunk->Count();
    return total;
}

// Elapsed time plus the offset given at the last restart: restarted with 1500, it reads 1700 after
// 200 ms. An empty clock function falls back to the steady clock, and both methods must use the
// same source for the difference to mean anything.
long CameraPathRecorder::StopwatchMs() const
{
    const auto now = clock ? clock() : std::chrono::steady_clock::now();
    return stopwatchOffset +
           static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(now - stopwatchStart).count());
}

void CameraPathRecorder::RestartStopwatch(long offsetMs)
{
    stopwatchStart = clock ? clock() : std::chrono::steady_clock::now();
    stopwatchOffset = offsetMs;
}

void CameraPathRecorder::SetAnimationTime(double seconds)
{
    if (FunContext* ctx = BaseContext())
        ctx->time = seconds;
}

void CameraPathRecorder::AddSample(CameraPathChunk& chunk, Camera* camera, double time)
{
    CameraPathSample s;
    if (camera != nullptr)
    {
        s.orientation = camera->GetRotation();
        camera->GetPosition(s.position, BaseContext());
    }
    s.time = time;
    chunk.samples.push_back(s);
}

// Discards the old path and takes the first sample at time 0 at once, without waiting for an
// interval. The stopwatch restarts last, so the time spent on this setup is not counted.
void CameraPathRecorder::StartRecording()
{
    Clear();
    lastSampleTime = 0;
    auto chunk = std::make_unique<CameraPathChunk>();
    chunk->samples.reserve(CameraPathChunk::Capacity);
    chunks.push_back(std::move(chunk));
    recording = true;
    sampleCount = 1;
    AddSample(*chunks.back(), CurrentCamera(), 0.0);
    if (listener != nullptr)
        listener->SetTime(0.0);
    RestartStopwatch(0);
}

void CameraPathRecorder::RecordSample(Camera* camera)
{
    if (!recording || chunks.empty())
        return;
    // A supplied clock may run backwards; a negative reading is raised to 0 before it becomes
    // unsigned.
    const unsigned t = static_cast<unsigned>(std::max(0L, StopwatchMs()));
    // With an interval of 40 and the last sample at 100 ms, a call at 139 is ignored and one at
    // 140 is recorded as 0.14 s. The real reading is stored, so late calls leave wider gaps but
    // correct times.
    if (t - lastSampleTime < interval)
        return;
    ++sampleCount;
    lastSampleTime = t;
    const double seconds = t * 0.001;
    if (listener != nullptr)
        listener->SetTime(seconds);
    // Set before AddSample, which hands the same context to the camera when it asks for the
    // position.
    SetAnimationTime(seconds);
    if (chunks.back()->IsFull())
    {
        auto chunk = std::make_unique<CameraPathChunk>();
        chunk->samples.reserve(CameraPathChunk::Capacity);
        chunks.push_back(std::move(chunk));
    }
    AddSample(*chunks.back(), camera, seconds);
}

// Makes the whole recording the range and plays it at its original speed. The current time is left
// just before the end, so a recording of 5 s stands at 4.99999.
void CameraPathRecorder::StopRecording()
{
    recording = false;
    const CameraPathSample* last = LastSample();
    const double t = last != nullptr ? last->time : 0.0;
    rangeStart = 0.0;
    duration = t;
    playbackDuration = t;
    fullPlaybackDuration = t;
    rangeEnd = t;
    currentTime = t - EndMargin;
    if (listener != nullptr)
    {
        listener->SetTime(currentTime);
        listener->SetDuration(currentTime);
        listener->SetPosition(1.0);
    }
    // Looking at the first chunk is enough, because RecordSample opens another one only when the
    // last is full. Two samples or fewer do not count as a path.
    if (chunks.empty() || chunks.front()->Count() <= 2)
    {
        hasPath = false;
        return;
    }
    hasPath = true;
    ComputeAllTangents();
}

const CameraPathSample* CameraPathRecorder::LastSample() const
{
    for (auto it = chunks.rbegin(); it != chunks.rend(); ++it)
        if (!(*it)->samples.empty())
            return &(*it)->samples.back();
    return nullptr;
}

// Moves to the next sample, stepping over chunk borders and empty chunks: from the last sample of
// chunk 0 it goes to sample 0 of chunk 1. At the end of the path it returns false and leaves the
// cursor untouched, which the playback loops rely on.
bool CameraPathRecorder::Advance(Cursor& c) const
{
    Cursor n = c;
    ++n.sample;
    while (n.chunk < static_cast<int>(chunks.size()) && n.sample >= chunks[n.chunk]->Count())
    {
        ++n.chunk;
        n.sample = 0;
    }
    if (n.chunk >= static_cast<int>(chunks.size()))
        return false;
    c = n;
    return true;
}

// Collects pointers across the chunks so that neighbours on both sides of a border are treated
// alike. The first and last samples stand in for their own missing neighbour, which gives them a
// one-sided velocity.
void CameraPathRecorder::ComputeAllTangents()
{
    std::vector<CameraPathSample*> path;
    path.reserve(static_cast<std::size_t>(TotalSamples()));
    for (auto& chunk : chunks)
        for (auto& s : chunk->samples)
            path.push_back(&s);
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i)
        ComputeTangents(*path[i], *path[i == 0 ? 0 : i - 1], *path[i + 1 < n ? i + 1 : i]);
}

// Stretches playback time linearly over the range: with a range from 2 to 6 and a playback
// duration of 8, playback time 4 gives path time 4 and 8 gives 6. A zero duration gives the range
// start and avoids a division by zero.
double CameraPathRecorder::MapPlaybackTime(double p) const
{
    if (playbackDuration == 0.0)
        return rangeStart;
    return rangeStart + (rangeEnd - rangeStart) * p / playbackDuration;
}

// Takes the path time u for the position and the fraction f between the two samples for the
// rotation.
void CameraPathRecorder::Interpolate(const CameraPathSample& s0, const CameraPathSample& s1, double u, double f,
                                     Camera* camera)
{
    if (camera == nullptr)
        return;
    FunContext* ctx = BaseContext();
    const double h = s1.time - s0.time;
    // The same sample on both sides (the end of the path): stay on it.
    if (!(h > 0.0))
    {
        camera->SetPosition(s0.position, ctx);
        camera->SetRotation(s0.orientation);
        return;
    }
    const double dt = u - s0.time;
    // Subtracting the position turns the tangent points back into the velocities that
    // ComputeTangents added to it.
    const Vec3d m0 = s0.tangentOut - s0.position;
    const Vec3d m1 = s1.tangentOut - s1.position;
    const Vec3d delta = s1.position - s0.position;
    // Coefficients of the cubic that meets both positions and both velocities. With h = 2, zero
    // velocities and a delta of 4, a3 is -1 and a2 is 3, so the offset is 2 at dt = 1 and 4 at dt
    // = 2.
    const Vec3d a3 = ((m0 + m1) * h - delta * 2.0) / (h * h * h);
    const Vec3d a2 = (m1 - m0 - a3 * (3.0 * h * h)) / (2.0 * h);
    camera->SetPosition(s0.position + m0 * dt + a2 * (dt * dt) + a3 * (dt * dt * dt), ctx);
    camera->SetRotation(Squad(s0.orientation, s0.controlB, s1.controlA, s1.orientation, f));
}

// Starts from the current time and returns false if there is no path or that time is already at
// the range end. It does not rewind: SeekTo has to move the time back first. A refusal is also
// reported through AnimationStopped.
bool CameraPathRecorder::StartPlayback()
{
    lastSampleTime = 0;
    previous = next = Cursor{};
    if (!hasPath || chunks.empty())
    {
        if (listener != nullptr)
            listener->AnimationStopped();
        return false;
    }
    playing = true;
    const double x = MapPlaybackTime(currentTime);
    if (x >= rangeEnd - EndMargin)
    {
        playing = false;
        if (listener != nullptr)
            listener->AnimationStopped();
        return false;
    }
    next = previous;
    Advance(next);
    // Leaves x between the two cursors: with samples at 0, 1 and 2 and x = 1.5, previous stops at
    // 1 and next at 2. If the samples run out, both rest on the last one and Interpolate holds
    // there.
    while (At(next).time <= x)
    {
        previous = next;
        if (!Advance(next))
            break;
    }
    // A stored current time may be anything finite.
    RestartStopwatch(static_cast<long>(std::clamp(currentTime * 1000.0, 0.0, MaxStopwatchMs)));
    SetAnimationTime(currentTime);
    return true;
}

// Takes the time from the stopwatch, not from a frame count, so slow drawing skips ahead instead
// of slowing the flight. Returns false once playback is over.
bool CameraPathRecorder::PlaybackStep(Camera* camera)
{
    if (!hasPath || chunks.empty())
    {
        playing = false;
        return false;
    }
    const double p = StopwatchMs() * 0.001;
    SetAnimationTime(p);
    currentTime = p;
    const double u = MapPlaybackTime(p);
    if (playbackDuration <= currentTime || playbackDuration <= 0.0)
    {
        currentTime = playbackDuration - 1e-6;
        // However late the last step comes, the flight ends where the range ends.
        ApplyCameraAt(camera, currentTime);
        if (listener != nullptr)
            listener->SetPosition(playbackDuration > 0.0 ? currentTime / playbackDuration : 1.0);
        // Cleared before the listener is told, so that a listener which starts playback again from
        // AnimationStopped does not have its new state overwritten.
        playing = false;
        if (listener != nullptr)
            listener->AnimationStopped();
        return false;
    }
    // Past the last sample the cursor holds there.
    while (u > At(next).time)
    {
        Cursor after = next;
        previous = next;
        if (!Advance(after))
            break;
        next = after;
    }
    const CameraPathSample& s0 = At(previous);
    const CameraPathSample& s1 = At(next);
    const double h = s1.time - s0.time;
    Interpolate(s0, s1, u, h > 0.0 ? (u - s0.time) / h : 0.0, camera);
    if (listener != nullptr)
        listener->SetPosition(currentTime / playbackDuration);
    return true;
}

// Places the camera for a playback time without touching the cursors or the current time.
void CameraPathRecorder::ApplyCameraAt(Camera* camera, double t) const
{
    if (!hasPath || chunks.empty() || camera == nullptr)
        return;
    if (t >= playbackDuration)
        t = playbackDuration - 1e-6;
    // Comes after the upper limit because that can go below zero: a playback duration of 0 gives
    // -0.000001, which is raised to 0 here.
    if (t < 0.0)
        t = 0.0;
    const double u = MapPlaybackTime(t);
    const double d = std::max(rangeStart, std::min(u, rangeEnd - EndMargin));
    SetAnimationTime(d);

    std::size_t c = 0;
    // Finds the first chunk that ends after d. When d equals a chunk's last time, the next chunk
    // is chosen and the gap case below blends from that last sample with fraction 0.
    while (c < chunks.size() && !(chunks[c]->LastTime() > d))
        ++c;
    if (c == chunks.size())
    {
        // Beyond the last sample: stay on it.
        const CameraPathSample* last = LastSample();
        Interpolate(*last, *last, u, 0.0, camera);
        return;
    }
    const auto& samples = chunks[c]->samples;
    if (d < chunks[c]->FirstTime())
    {
        if (c == 0)
        {
            Interpolate(samples.front(), samples.front(), u, 0.0, camera);
            return;
        }
        // The time falls between two chunks, so the pair is taken from both. The divisor is
        // positive, since the earlier chunk ends at or before d and this one starts after it.
        const CameraPathSample& s0 = chunks[c - 1]->samples.back();
        const CameraPathSample& s1 = samples.front();
        Interpolate(s0, s1, u, (d - s0.time) / (s1.time - s0.time), camera);
        return;
    }
    std::size_t lo = 0;
    std::size_t hi = samples.size();
    // Halves the interval until lo and hi are neighbours around d. With times 0, 1, 2, 3 and d =
    // 1.5, hi becomes 2, then lo becomes 1, and the fraction is 0.5.
    while (hi - lo > 1)
    {
        const std::size_t mid = (lo + hi) / 2;
        if (d > samples[mid].time)
            lo = mid;
        else
            hi = mid;
    }
    hi = std::min(hi, samples.size() - 1);
    const CameraPathSample& s0 = samples[lo];
    const CameraPathSample& s1 = samples[hi];
    const double h = s1.time - s0.time;
    Interpolate(s0, s1, u, h > 0.0 ? (d - s0.time) / h : 0.0, camera);
}

// Moves the current time and shows the camera there. The stopwatch and cursors are not changed;
// StartPlayback sets them from the new time.
void CameraPathRecorder::SeekTo(double playbackTime)
{
    currentTime = playbackTime;
    if (Camera* camera = CurrentCamera())
    {
        ApplyCameraAt(camera, currentTime);
        camera->Invalidate();
    }
    if (listener != nullptr)
        listener->SetTime(currentTime);
}

void CameraPathRecorder::SetPlaybackDuration(double seconds)
{
    playbackDuration = seconds;
    // The share of the recording that lies in the range. With a duration of 10 and a range from 2
    // to 7 it is 0.5, so 4 seconds for the range means 8 for the full recording, from which the
    // range setters derive later durations.
    const double e = duration != 0.0 ? (rangeEnd - rangeStart) / duration : 1.0;
    fullPlaybackDuration = e > 0.0 && e < 1.0 ? seconds / e : seconds;
}

void CameraPathRecorder::SetRangeStart(double s)
{
    rangeStart = s;
    // An end of 5 and a requested start of 4.9995 are too close, so the start becomes 4.999.
    if (std::fabs(s - rangeEnd) < MinRangeLength)
        rangeStart = rangeEnd - MinRangeLength;
    if (rangeStart > duration)
    {
        rangeStart = duration;
        rangeEnd = duration + MinRangeLength;
    }
    // Keeps the playback speed when the range changes: 8 seconds for a full recording of 10 gives
    // 4 for a range of length 5.
    playbackDuration = duration != 0.0 ? fullPlaybackDuration * (rangeEnd - rangeStart) / duration : 0.0;
    if (listener != nullptr)
    {
        listener->SetDuration(playbackDuration);
        listener->SetTime(currentTime);
    }
}

void CameraPathRecorder::SetRangeEnd(double e)
{
    rangeEnd = e;
    if (std::fabs(e - rangeStart) < MinRangeLength)
        rangeEnd = rangeStart + MinRangeLength;
    // A range wholly before the recording is replaced by the shortest one at its beginning.
    if (rangeEnd < 0.0)
    {
        rangeEnd = MinRangeLength;
        rangeStart = 0.0;
    }
    playbackDuration = duration != 0.0 ? fullPlaybackDuration * (rangeEnd - rangeStart) / duration : 0.0;
    if (listener != nullptr)
        listener->SetDuration(playbackDuration);
}

// Reads into locals and changes members only after the checks have passed, so a false return or a
// throw leaves the present path as it was. False means the stream gave out; a thrown text means
// the contents are damaged.
bool CameraPathRecorder::Read(VornInputStream& in)
{
    const unsigned chunkCount = in.Read32();
    if (!in.good())
        return false;
    if (chunkCount > MaxStoredChunks || !in.CanHold(std::uint64_t(chunkCount) * (ChunkHeadBytes + SampleBytes)))
        throw "Damaged camera path: more chunks than the data holds";

    std::vector<std::unique_ptr<CameraPathChunk>> read;
    double lastTime = 0.0;
    bool first = true;
    for (unsigned c = 0; c < chunkCount; ++c)
    {
        int count = 0;
        // The stored times repeat the samples'; the samples are what count.
        double firstStored = 0.0, lastStored = 0.0;
        in >> count >> firstStored >> lastStored;
        if (!in.good())
            return false;
        if (count < 1 || count > CameraPathChunk::Capacity)
            throw "Damaged camera path: a chunk holds a wrong number of samples";
        if (!in.CanHold(std::uint64_t(count) * SampleBytes))
            throw "Damaged camera path: more samples than the data holds";
        auto chunk = std::make_unique<CameraPathChunk>();
        chunk->samples.resize(static_cast<std::size_t>(count));
        for (CameraPathSample& s : chunk->samples)
        {
            if (!ReadSample(in, s))
                return false;
            // Times must rise strictly, across chunk borders too, because the searches and the
            // divisions by a time difference depend on it. The first sample may have any finite
            // time.
            if (!first && !(s.time > lastTime))
                throw "Damaged camera path: sample times do not increase";
            lastTime = s.time;
            first = false;
        }
        read.push_back(std::move(chunk));
    }

    unsigned storedInterval = 0, storedHasPath = 0;
    int storedSampleCount = 0, storedFrameRate = 0;
    double storedDuration = 0.0, storedPlayback = 0.0, storedStart = 0.0, storedEnd = 0.0, storedCurrent = 0.0;
    in >> storedInterval >> storedSampleCount >> storedHasPath >> storedDuration >> storedPlayback >> storedStart >>
        storedEnd >> storedCurrent >> storedFrameRate;
    if (!in.good())
        return false;
    // Recording takes a sample at most once per interval, so 0 would give
    // samples that share a time.
    if (storedInterval == 0)
        throw "Damaged camera path: its sampling interval is 0";
    for (double v : {storedDuration, storedPlayback, storedStart, storedEnd, storedCurrent})
        if (!std::isfinite(v))
            throw "Damaged camera path: a time is not a number";
    std::size_t total = 0;
    for (const auto& chunk : read)
        total += chunk->samples.size();
    if (storedHasPath != 0 && total < 2)
        throw "Damaged camera path: a path without samples";

    // The members change from here on. The listener is dropped, so the caller has to attach it
    // again after loading.
    listener = nullptr;
    recording = false;
    playing = false;
    chunks = std::move(read);
    previous = next = Cursor{};
    interval = storedInterval;
    sampleCount = storedSampleCount;
    hasPath = storedHasPath != 0;
    duration = storedDuration;
    rangeStart = storedStart;
    rangeEnd = storedEnd;
    currentTime = storedCurrent;
    frameRate = storedFrameRate;
    // Needs the duration and range set above, from which it works out the full playback duration
    // that Write does not store.
    SetPlaybackDuration(storedPlayback);
    if (!chunks.empty())
        ComputeAllTangents();
    return in.good();
}

// The order and types of the fields must stay in step with Read. The result is the state of the
// stream after the last field.
bool CameraPathRecorder::Write(VornOutputStream& out) const
{
    out.Write32(static_cast<unsigned>(chunks.size()));
    for (const auto& chunk : chunks)
    {
        out << chunk->Count() << chunk->FirstTime() << chunk->LastTime();
        for (const CameraPathSample& s : chunk->samples)
            WriteSample(out, s);
    }
    out << interval << sampleCount << unsigned(hasPath ? 1 : 0) << duration << playbackDuration << rangeStart
        << rangeEnd << currentTime << frameRate;
    return out.good();
}
