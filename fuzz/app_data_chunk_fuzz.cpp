// One application-data chunk at a time: the first byte picks the chunk (scene
// states, time, log entries, camera path, render jobs, author), the rest is
// its payload, framed by the magic and the end marker.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzRoundTrip.h"
#include "SilentUIServices.h"
#include "shell/ApplicationData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const unsigned chunks[] = {ApplicationData::SceneStateChunk, ApplicationData::TimeChunk,
                                      ApplicationData::LogChunk,        ApplicationData::CameraPathChunk,
                                      ApplicationData::RenderJobChunk,  ApplicationData::AuthorChunk};
    std::ostringstream framed(std::ios::binary);
    VornOutputStream out(framed);
    out << ApplicationData::Magic << chunks[data[0] % 6];
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<unsigned>(size - 1));
    out << ApplicationData::EndChunk;

    SilentUIServices ui;
    SetGlobalUIServices(&ui);
    ApplicationData app;
    if (FuzzRead(framed.str(), [&](VornInputStream& in) { return app.ReadAppData(in); }) == "ok")
    {
        const std::string first = FuzzWritten([&](VornOutputStream& o) { return app.WriteAppData(o); });
        ApplicationData again;
        if (FuzzRead(first, [&](VornInputStream& in) { return again.ReadAppData(in); }) != "ok" ||
            FuzzWritten([&](VornOutputStream& o) { return again.WriteAppData(o); }) != first)
            std::abort();
    }
    SetGlobalUIServices(nullptr);
    return 0;
}
