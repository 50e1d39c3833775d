// The application data after a planet body, whole, with a core (which keeps
// the time of day and year). An accepted stream must write bytes that read
// back to the same bytes; a refused one must take nothing in.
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
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ApplicationData app;
    app.SetAuthor("before");
    if (FuzzRead(bytes, [&](VornInputStream& in) { return app.ReadAppData(in); }) != "ok")
    {
        if (app.Author() != "before" || !app.SceneStates().empty() || !app.LogEntries().empty() ||
            core.GetBUISunPosition() != 0.5f || core.GetBUIYearTime() != 0.25f)
            std::abort();
    }
    else
    {
        const std::string first = FuzzWritten([&](VornOutputStream& out) { return app.WriteAppData(out); });
        ApplicationData again;
        if (FuzzRead(first, [&](VornInputStream& in) { return again.ReadAppData(in); }) != "ok" ||
            FuzzWritten([&](VornOutputStream& out) { return again.WriteAppData(out); }) != first)
            std::abort();
    }
    return 0;
}
