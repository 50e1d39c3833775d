// Render-settings records in every stored layout. A refused record leaves
// the stream where it began; an accepted one writes bytes that read back to
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzRoundTrip.h"
#include "renderroom/VornRenderEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    VornRenderEntry entry;
    const std::string outcome = FuzzRead(bytes, [&](VornInputStream& in) {
        const unsigned start = in.tellg();
        const bool read = entry.Read(in);
        if (!read && in.good() && in.tellg() != start)
            std::abort();
        return read;
    });
    if (outcome != "ok")
        return 0;
    const std::string first = FuzzWritten([&](VornOutputStream& out) { return entry.Write(out); });
    VornRenderEntry again;
    if (FuzzRead(first, [&](VornInputStream& in) { return again.Read(in); }) != "ok" ||
        FuzzWritten([&](VornOutputStream& out) { return again.Write(out); }) != first)
        std::abort();
    return 0;
}
