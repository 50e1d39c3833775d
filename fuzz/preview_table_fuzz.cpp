// The material-preview sample, vorndata/preview.dat, read as the program
// reads it at start-up. A refused file leaves the table as it was; an
// accepted one holds a full grid of numbers over a positive side. Only a
// file of the sample's exact size is parsed, so an odd first byte repeats
// the rest of the input to that size.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

#include "materials/MaterialPreviewTable.h"

namespace
{
const std::string& TablePath()
{
    static const std::string path = "/tmp/vorn_preview_table_fuzz_" + std::to_string(getpid()) + ".dat";
    return path;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

std::string FileBytes(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || (data[0] & 1) == 0)
        return std::string(reinterpret_cast<const char*>(data), size);
    const std::string pattern(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t whole = static_cast<std::size_t>(MaterialPreviewTable::Points) * MaterialPreviewTable::RecordBytes;
    std::string bytes;
    bytes.reserve(whole);
    while (bytes.size() < whole)
        bytes += pattern.substr(0, whole - bytes.size());
    return bytes;
}

bool AllFinite(const std::vector<float>& values)
{
    for (const float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFile(TablePath(), FileBytes(data, size)))
        return 0;
    MaterialPreviewTable table;
    const std::vector<float> before = table.GetPoints();
    const double side = table.GetSide();
    if (!table.Read(TablePath()))
    {
        if (table.GetPoints() != before || table.GetSide() != side)
            std::abort();
        return 0;
    }
    constexpr std::size_t floats = 3 * MaterialPreviewTable::Points;
    if (table.GetPoints().size() != floats || table.GetNormals().size() != floats || !(table.GetSide() > 0.0) ||
        !AllFinite(table.GetPoints()) || !AllFinite(table.GetNormals()))
        std::abort();
    return 0;
}
