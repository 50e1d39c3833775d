// Render-job records of chunk versions 1 to 3 (the first byte picks one),
// with their render-settings records in every stored layout. An accepted
// record writes bytes that read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzRoundTrip.h"
#include "renderroom/VornUplinkEntry.h"

namespace
{
void ReadJob(VornUplinkEntry& job, VornInputStream& in, unsigned version)
{
    switch (version)
    {
    case 1:
        job.ReadV1(in);
        break;
    case 2:
        job.ReadV2(in, true);
        break;
    default:
        job.ReadV3(in);
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned version = 1 + data[0] % 3;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    VornUplinkEntry job;
    if (FuzzRead(bytes, [&](VornInputStream& in) { return ReadJob(job, in, version), true; }) != "ok")
        return 0;
    const std::string first = FuzzWritten([&](VornOutputStream& out) { return job.Write(out); });
    VornUplinkEntry again;
    if (FuzzRead(first, [&](VornInputStream& in) { return ReadJob(again, in, 3), true; }) != "ok" ||
        FuzzWritten([&](VornOutputStream& out) { return again.Write(out); }) != first)
        std::abort();
    return 0;
}
