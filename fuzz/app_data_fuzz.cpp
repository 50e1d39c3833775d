// The application data after a planet body, whole, with a core (which keeps
// the time of day and year). Whatever was taken in, from a sound stream or
// from before the damage in a refused one, must write bytes that read back
// to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzRoundTrip.h"
#include "shell/ApplicationData.h"
// Last: see there.
#include "FuzzCore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core& core = FuzzCore();
    core.SetBUISunPosition(0.5f);
    core.SetBUIYearTime(0.25f);
    core.SetRelativeRotationPosition(0.25f, false);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ApplicationData app;
    app.SetAuthor("before");
    FuzzRead(bytes, [&](VornInputStream& in) { return app.ReadAppData(in); });
    const std::string first = FuzzWritten([&](VornOutputStream& out) { return app.WriteAppData(out); });
    ApplicationData again;
    if (FuzzRead(first, [&](VornInputStream& in) { return again.ReadAppData(in); }) != "ok" ||
        FuzzWritten([&](VornOutputStream& out) { return again.WriteAppData(out); }) != first)
        std::abort();
    return 0;
}
