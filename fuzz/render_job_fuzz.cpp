// Render-job records of chunk versions 1 to 3 (the first byte picks one),
// with their render-settings records in every stored layout. An accepted
// record writes bytes that read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzRoundTrip.h"
#include "render/RenderJobRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned version = 1 + data[0] % 3;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    RenderJobRecord job;
    if (FuzzRead(bytes, [&](VornInputStream& in) { return job.Read(in, version); }) != "ok")
        return 0;
    const std::string first = FuzzWritten([&](VornOutputStream& out) { return job.Write(out); });
    RenderJobRecord again;
    if (FuzzRead(first, [&](VornInputStream& in) { return again.Read(in, 3); }) != "ok" ||
        FuzzWritten([&](VornOutputStream& out) { return again.Write(out); }) != first)
        std::abort();
    return 0;
}
