#include "VornUtil/BtWriter.h"

#include "LittleEndianBytes.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/ReplacingFile.h"

namespace
{
constexpr std::int16_t DegreesUnit = 0;
constexpr std::int16_t MetresUnit = 1;
constexpr std::int16_t Wgs84Datum = 6326;
} // namespace

bool BtWriter::Encode(const ElevationGrid& grid, std::string& bytes, std::string& error)
{
    bytes.clear();
    if (!grid.Check(error))
        return false;
    bytes.reserve(HeaderSize + grid.heights.size() * 4);
    LittleEndianBytes out(bytes);
    out.Text("binterr1.3");
    out.Int32(grid.width);
    out.Int32(grid.height);
    out.Int16(4); // bytes a sample
    out.Int16(1); // samples are floats
    out.Int16(grid.units == ElevationGrid::Units::Degrees ? DegreesUnit : MetresUnit);
    out.Int16(0); // no UTM zone
    out.Int16(Wgs84Datum);
    // The extents are the outer edges of the cells around the samples.
    out.Double(grid.west - 0.5 * grid.spacingX);
    out.Double(grid.west + (grid.width - 0.5) * grid.spacingX);
    out.Double(grid.north - (grid.height - 0.5) * grid.spacingY);
    out.Double(grid.north + 0.5 * grid.spacingY);
    out.Int16(0); // no projection file beside it
    out.Float(1.0f); // metres a height unit
    out.Zeros(HeaderSize - bytes.size());
    for (int column = 0; column < grid.width; ++column)
        for (int row = grid.height - 1; row >= 0; --row)
            out.Float(float(grid.At(column, row)));
    return true;
}

bool BtWriter::Write(const ElevationGrid& grid, const std::string& path, std::string& error)
{
    std::string bytes;
    return Encode(grid, bytes, error) && WriteFileReplacing(path, bytes, error) == FileWriteStatus::Written;
}
