// The material-preview sample, vorndata/preview.dat, read as the program
// reads it at start-up. A refused file leaves the table as it was; an
// accepted one holds a full grid of finite numbers over a positive side.
// Only a file of the sample's exact size is parsed, so an odd first byte
// lays the rest of the input over a sound sample made once (at its start,
// or with bit 1 set at its end) instead of handing it over as the whole
// file; the sample's untouched records then read as they always do.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "VornUtil/Extended80.h"
#include "materialeditors/MaterialPreviewTable.h"

namespace
{
constexpr std::size_t SampleBytes = std::size_t(MaterialPreviewTable::Points) * MaterialPreviewTable::RecordBytes;

// A gently sloping patch: record i at (row, column, height) with an upward
// normal, as the shipped sample lays its grid out.
std::string SoundSample()
{
    std::string bytes;
    bytes.reserve(SampleBytes);
    const double step = MaterialPreviewTable::ShippedSide / MaterialPreviewTable::GridSide;
    for (int i = 0; i < MaterialPreviewTable::Points; ++i)
    {
        const double u = (i / MaterialPreviewTable::GridSide) * step;
        const double v = (i % MaterialPreviewTable::GridSide) * step;
        for (const double value : {u, v, 0.01 * (u + v), 0.0, 0.0, 1.0})
        {
            const Extended80::Bytes stored = Extended80::Encode(value);
            bytes.append(reinterpret_cast<const char*>(stored.data()), stored.size());
        }
    }
    return bytes;
}

bool AllFinite(const std::vector<float>& values)
{
    for (const float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// One table for the whole run, and what it must still hold after a refusal.
struct Reader
{
    MaterialPreviewTable table;
    std::vector<float> points = table.GetPoints();
    std::vector<float> normals = table.GetNormals();
    double side = table.GetSide();

    void Check(std::string_view file)
    {
        if (!table.ReadBytes(file))
        {
            if (table.GetPoints() != points || table.GetNormals() != normals || table.GetSide() != side)
                std::abort();
            return;
        }
        constexpr std::size_t floats = 3 * MaterialPreviewTable::Points;
        if (table.GetPoints().size() != floats || table.GetNormals().size() != floats || !(table.GetSide() > 0.0) ||
            !AllFinite(table.GetPoints()) || !AllFinite(table.GetNormals()))
            std::abort();
        points = table.GetPoints();
        normals = table.GetNormals();
        side = table.GetSide();
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Reader reader;
    static const std::string sound = SoundSample();
    static std::string laid = sound;
    if (size < 1)
        return 0;
    const char* input = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;
    if ((data[0] & 1) == 0)
    {
        reader.Check(std::string_view(input, length));
        return 0;
    }
    const std::size_t covered = length < SampleBytes ? length : SampleBytes;
    const std::size_t at = (data[0] & 2) != 0 ? SampleBytes - covered : 0;
    std::memcpy(&laid[at], input, covered);
    reader.Check(laid);
    std::memcpy(&laid[at], &sound[at], covered);
    return 0;
}
