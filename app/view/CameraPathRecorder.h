#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "view/CameraPathSample.h"

class AnimationCallBack;
class Camera;
class VornInputStream;
class VornOutputStream;

// Records a flight by sampling the current camera at a fixed interval, plays
// it back (Hermite curves for the position, squad for the orientation),
// places any camera at any moment of it, and stores it as a camera-path
// record. The main window's idle step drives recording and playback; times
// come from a stopwatch on an injectable clock.
//
// Path time runs over the recorded samples; playback time runs from 0 to the
// playback duration and maps linearly onto the played range of path time.
class CameraPathRecorder
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Limits of a stored record: more chunks than this is damage (it would
    // be days of flight).
    static constexpr std::uint32_t MaxStoredChunks = 65536;
    // The sampling interval of the program's flights, about 30 per second.
    static constexpr unsigned DefaultIntervalMs = 33;

    // A null clock means std::chrono::steady_clock.
    explicit CameraPathRecorder(unsigned intervalMs, Clock clock = nullptr);
    // Copies have no listener and are neither recording nor playing.
    CameraPathRecorder(const CameraPathRecorder& other);
    CameraPathRecorder& operator=(const CameraPathRecorder& other);
    ~CameraPathRecorder();

    // Frees the samples; current time 0 (the listener is told); no path. The
    // duration, range and playback duration stay.
    void Clear();

    void StartRecording();
    // Takes a sample of the camera when the interval has passed.
    void RecordSample(Camera* camera);
    void StopRecording();

    // False (and AnimationStopped) without a path or at the end of the range.
    bool StartPlayback();
    // Moves the camera along the path; false once playback has ended.
    bool PlaybackStep(Camera* camera);
    void StopPlaying() { playing = false; }

    // Places the camera at a playback time; the listener is not told.
    void ApplyCameraAt(Camera* camera, double playbackTime) const;
    // Makes the time current and places the core's current camera there.
    void SeekTo(double playbackTime);

    void SetPlaybackDuration(double seconds);
    void SetRangeStart(double start);
    void SetRangeEnd(double end);
    // Path time of a playback time.
    double MapPlaybackTime(double playbackTime) const;

    void SetListener(AnimationCallBack* l) { listener = l; }
    AnimationCallBack* GetListener() const { return listener; }

    bool IsRecording() const { return recording; }
    bool IsPlaying() const { return playing; }
    bool HasPath() const { return hasPath; }
    double GetCurrentTime() const { return currentTime; }
    double GetDuration() const { return duration; }
    double GetPlaybackDuration() const { return playbackDuration; }
    double GetFullPlaybackDuration() const { return fullPlaybackDuration; }
    double GetRangeStart() const { return rangeStart; }
    double GetRangeEnd() const { return rangeEnd; }
    int GetFrameRate() const { return frameRate; }
    void SetFrameRate(int rate) { frameRate = rate; }
    unsigned GetInterval() const { return interval; }
    // Samples taken in the last recording.
    int GetSampleCount() const { return sampleCount; }
    // Samples held in all chunks.
    int TotalSamples() const;
    const std::vector<std::unique_ptr<CameraPathChunk>>& Chunks() const { return chunks; }

    // The camera-path record. Read replaces the path only when the whole
    // record is sound: false when the data ends early, and a thrown message
    // (const char*) for damage; the recorder is unchanged in both cases.
    bool Read(VornInputStream& in);
    bool Write(VornOutputStream& out) const;

private:
    struct Cursor
    {
        int chunk = 0;
        int sample = 0;
    };

    const CameraPathSample& At(const Cursor& c) const { return chunks[c.chunk]->samples[c.sample]; }
    // False at the last sample.
    bool Advance(Cursor& c) const;
    const CameraPathSample* LastSample() const;
    void AddSample(CameraPathChunk& chunk, Camera* camera, double time);
    void ComputeAllTangents();
    // Camera placement between two samples at path time u; the orientation
    // fraction uses f (the same time, except for ApplyCameraAt's clamp).
    static void Interpolate(const CameraPathSample& s0, const CameraPathSample& s1, double u, double f,
                            Camera* camera);

    long StopwatchMs() const;
    void RestartStopwatch(long offsetMs);
    static void SetAnimationTime(double seconds);

    double fullPlaybackDuration = 0.0;
    std::vector<std::unique_ptr<CameraPathChunk>> chunks;
    unsigned interval;
    unsigned lastSampleTime = 0;
    Cursor previous;
    Cursor next;
    int sampleCount = 0;
    bool hasPath = false;
    bool recording = false;
    bool playing = false;
    double duration = 0.0;
    double rangeStart = 0.0;
    double rangeEnd = 0.0;
    double currentTime = 0.0;
    double playbackDuration = 0.0;
    int frameRate = 30;
    Clock clock;
    std::chrono::steady_clock::time_point stopwatchStart;
    long stopwatchOffset = 0;
    AnimationCallBack* listener = nullptr;
};
