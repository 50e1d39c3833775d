// Camera-path records. A refused record leaves the recorder as it was; an
// accepted one reads back to the same bytes, and seeking and playing it on a
// camera never runs off the path or divides by zero.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzRoundTrip.h"
#include "VornCore/Camera.h"
#include "view/CameraPathRecorder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    long now = 0;
    CameraPathRecorder path(33, [&] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now)); });
    const std::string empty = FuzzWritten([&](VornOutputStream& out) { return path.Write(out); });
    if (FuzzRead(bytes, [&](VornInputStream& in) { return path.Read(in); }) != "ok")
    {
        if (FuzzWritten([&](VornOutputStream& out) { return path.Write(out); }) != empty)
            std::abort();
        return 0;
    }
    const std::string first = FuzzWritten([&](VornOutputStream& out) { return path.Write(out); });
    CameraPathRecorder again(33);
    if (FuzzRead(first, [&](VornInputStream& in) { return again.Read(in); }) != "ok" ||
        FuzzWritten([&](VornOutputStream& out) { return again.Write(out); }) != first)
        std::abort();

    Camera camera;
    for (double t : {-1.0, 0.0, 0.5, path.GetPlaybackDuration() * 0.5, path.GetPlaybackDuration(), 1e9})
        path.ApplyCameraAt(&camera, t);
    if (path.StartPlayback())
        for (int step = 0; step < 64 && path.PlaybackStep(&camera); ++step)
            now += 1 + step * step * 50;
    return 0;
}
