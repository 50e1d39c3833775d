/*
 * Turns a height grid in metres into the bytes of a Terragen terrain file and saves them. Write
 * calls Encode, which has ChooseScaling pick a base and a scale that fit the heights into 16-bit
 * samples, then appends the header, the samples and the end marker in a fixed order. Heights are
 * counted in units of the point spacing throughout. A step that fails returns false before the
 * file on disk is touched.
 */
#include "VornUtil/TerragenWriter.h"

#include <algorithm>
#include <cmath>

#include "LittleEndianBytes.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/ReplacingFile.h"

namespace
{
constexpr int Int16Top = 32767;
// Scales a float holds and a height step can be taken of.
constexpr double MinimumSpacing = 1e-6;
constexpr double MaximumSpacing = 1e12;

// The two zero bytes fill the chunk to eight, so the next tag starts on a 4-byte boundary.
void Chunk16(LittleEndianBytes& out, const char* tag, int value)
{
    out.Text(tag);
    out.Int16(std::int16_t(value));
    out.Zeros(2);
}
} // namespace

bool TerragenWriter::ChooseScaling(const ElevationGrid& grid, Scaling& scaling, std::string& error)
{
    if (!grid.Check(error))
        return false;
    if (grid.units != ElevationGrid::Units::Metres)
    {
        error = "A Terragen file holds terrain in metres, not a map in degrees.";
        return false;
    }
    if (!(grid.spacingX >= MinimumSpacing && grid.spacingX <= MaximumSpacing))
    {
        error = "A Terragen file cannot scale terrain " + std::to_string(grid.spacingX) + " metres a point.";
        return false;
    }
    double lowest = 0.0;
    double highest = 0.0;
    grid.Range(lowest, highest);
    Scaling chosen;
    chosen.metresPerUnit = grid.spacingX;
    const double low = lowest / chosen.metresPerUnit;
    const double high = highest / chosen.metresPerUnit;
    // The base is stored as a whole number, so the middle is rounded before the reach is taken
    // from it. With 10 metre spacing and heights of 0 to 1000, the middle is 50, the reach 50 and
    // the scale 101.
    const double middle = std::round(0.5 * (low + high));
    // Samples reach from -32768 to 32767 scale/65536 steps around the base.
    const double reach = std::max(high - middle, middle - low);
    const double scale = std::ceil(reach * 65536.0 / 32767.0);
    // Written so that a spacing too fine to divide by (NaN here) is refused too.
    if (!(std::fabs(middle) <= Int16Top) || !(scale <= Int16Top))
    {
        error = "The heights (" + std::to_string(lowest) + " to " + std::to_string(highest) +
                " metres) reach further than a Terragen file can hold at a spacing of " +
                std::to_string(grid.spacingX) + " metres.";
        return false;
    }
    chosen.base = int(middle);
    // A flat grid can have a reach of zero; a scale of at least 1 keeps the step Encode divides by
    // above zero.
    chosen.scale = std::max(1, int(scale));
    scaling = chosen;
    return true;
}

bool TerragenWriter::Encode(const ElevationGrid& grid, std::string& bytes, std::string& error)
{
    bytes.clear();
    Scaling scaling;
    if (!ChooseScaling(grid, scaling, error))
        return false;
    if (grid.width < 2 || grid.height < 2 || grid.width > MaxPoints || grid.height > MaxPoints)
    {
        error = "A Terragen file holds 2 to " + std::to_string(MaxPoints) + " points a side, not " +
                std::to_string(grid.width) + " x " + std::to_string(grid.height) + ".";
        return false;
    }
    const std::size_t count = grid.heights.size();
    bytes.reserve(100 + 2 * count);
    LittleEndianBytes out(bytes);
    out.Text("TERRAGENTERRAIN ");
    Chunk16(out, "SIZE", std::min(grid.width, grid.height) - 1);
    Chunk16(out, "XPTS", grid.width);
    Chunk16(out, "YPTS", grid.height);
    out.Text("SCAL");
    for (int axis = 0; axis < 3; ++axis)
        out.Float(float(scaling.metresPerUnit));
    out.Text("ALTW");
    out.Int16(std::int16_t(scaling.scale));
    out.Int16(std::int16_t(scaling.base));
    const double step = scaling.scale / 65536.0 * scaling.metresPerUnit;
    const double base = scaling.base * scaling.metresPerUnit;
    for (int row = grid.height - 1; row >= 0; --row)
        for (int column = 0; column < grid.width; ++column)
        {
            // Steps away from the base: in the 10 metre example a height of 1000 gives 500 /
            // 0.01541, stored as 32444.
            const double s = std::round((grid.At(column, row) - base) / step);
            out.Int16(std::int16_t(std::clamp(s, -32768.0, 32767.0)));
        }
    // An odd number of 2-byte samples would leave the end marker off the 4-byte boundary.
    if (count % 2 != 0)
        out.Zeros(2);
    out.Text("EOF ");
    return true;
}

bool TerragenWriter::Write(const ElevationGrid& grid, const std::string& path, std::string& error)
{
    std::string bytes;
    return Encode(grid, bytes, error) && WriteFileReplacing(path, bytes, error) == FileWriteStatus::Written;
}
