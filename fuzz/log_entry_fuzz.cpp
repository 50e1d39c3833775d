// Log-entry records with their snapshot, camera path and thumbnail. An
// accepted record writes bytes that read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzRoundTrip.h"
#include "browse/VornLogEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    VornLogEntry entry;
    if (FuzzRead(bytes, [&](VornInputStream& in) { return entry.Read(in, false); }) != "ok")
        return 0;
    const std::string first = FuzzWritten([&](VornOutputStream& out) { return entry.Write(out); });
    VornLogEntry again;
    if (FuzzRead(first, [&](VornInputStream& in) { return again.Read(in, false); }) != "ok" ||
        FuzzWritten([&](VornOutputStream& out) { return again.Write(out); }) != first)
        std::abort();
    const VornLogEntry copy(again);
    if (FuzzWritten([&](VornOutputStream& out) { return copy.Write(out); }) != first)
        std::abort();
    return 0;
}
