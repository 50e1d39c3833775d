// The application data after a planet body, whole. An accepted stream must
// write bytes that read back to the same bytes; a refused one must take
// nothing in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzRoundTrip.h"
#include "SilentUIServices.h"
#include "shell/ApplicationData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilentUIServices ui;
    SetGlobalUIServices(&ui);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ApplicationData app;
    app.SetAuthor("before");
    if (FuzzRead(bytes, [&](VornInputStream& in) { return app.ReadAppData(in); }) != "ok")
    {
        if (app.Author() != "before" || !app.SceneStates().empty() || !app.LogEntries().empty())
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
    SetGlobalUIServices(nullptr);
    return 0;
}
