// Whole curve files as the curve editor's load command reads them: the file
// (compressed or not, a current library item or a 1.X curve file) through
// the header reader, then the body into a curve holder. A refused body
// leaves the holder as it was; an accepted one reads back equal from what
// it saves.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

#include "VornCore/CurveHolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"

namespace
{
constexpr int CurveCode = 14;

const std::string& CurvePath()
{
    static const std::string path = "/tmp/vorn_curve_file_fuzz_" + std::to_string(getpid()) + ".crv";
    return path;
}

bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFile(CurvePath(), data, size))
        return 0;
    LibraryInputHandler handler(CurvePath(), LibraryTypeTag(CurveCode));
    if (!handler.HoldsRequestedKind())
        return 0;
    VornInputStream* body = handler.OpenStream();
    if (body == nullptr)
        return 0;
    CurveHolder holder(2, "before");
    const CurveHolder before = holder;
    if (!holder.Load(*body))
    {
        if (holder != before)
            std::abort();
        return 0;
    }
    std::stringstream saved(std::ios::in | std::ios::out | std::ios::binary);
    VornOutputStream out(saved);
    holder.Save(out);
    VornInputStream back(saved);
    CurveHolder again;
    if (!again.Load(back) || again != holder)
        std::abort();
    return 0;
}
