#include "VornUtil/UsgsDemWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "VornUtil/ElevationGrid.h"
#include "VornUtil/ReplacingFile.h"

namespace
{
constexpr int ProfileHeaderWidth = 144;
// There is no code for a local plane. State plane with no zone is one that
// readers take as plain east and north metres.
constexpr int PlaneReference = 2;
constexpr int NoZone = 0;
constexpr int ArcSeconds = 3;
constexpr int MetresUnit = 2;
// Spacings and coordinates in the file's units that its fields carry
// faithfully.
constexpr double MinimumDemSpacing = 1e-6;
constexpr double MaximumReach = 1e15;

std::string RightJustified(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// "0." then digits of the mantissa, the exponent letter and a signed two
// digit exponent: the Fortran E/D form.
std::string FortranReal(double value, int digits, char letter, std::size_t width)
{
    // Below this the two exponent digits run out; such a value is noise here.
    if (std::fabs(value) < 1e-90 || !std::isfinite(value))
        return RightJustified("0." + std::string(digits, '0') + letter + "+00", width);
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.*E", digits - 1, std::fabs(value));
    std::string mantissa(1, scientific[0]);
    if (digits > 1)
        mantissa += std::string(scientific + 2, std::size_t(digits - 1));
    const int exponent = std::atoi(scientific + digits + 2) + 1;
    char tail[16];
    std::snprintf(tail, sizeof tail, "%c%c%02d", letter, exponent < 0 ? '-' : '+', std::abs(exponent));
    return RightJustified(std::string(value < 0.0 ? "-" : "") + "0." + mantissa + tail, width);
}

// What a reader gets back from an E12.6 field.
double AsRead(const std::string& field)
{
    return std::strtod(field.c_str(), nullptr);
}

// Fields go block after block; a field that would cross the end of a block
// starts the next one, and a record ends with its block filled with blanks.
class BlockText
{
public:
    explicit BlockText(std::string& out) : bytes(out) {}

    void Field(const std::string& field)
    {
        const std::size_t used = bytes.size() % UsgsDemWriter::BlockSize;
        if (used != 0 && used + field.size() > std::size_t(UsgsDemWriter::BlockSize))
            EndBlock();
        bytes += field;
    }
    void Blanks(std::size_t count) { bytes.append(count, ' '); }
    void EndBlock()
    {
        const std::size_t used = bytes.size() % UsgsDemWriter::BlockSize;
        if (used != 0)
            Blanks(UsgsDemWriter::BlockSize - used);
    }

private:
    std::string& bytes;
};

struct Placement
{
    double x0 = 0.0;     // first profile
    double y0 = 0.0;     // south end of every profile
    double yTop = 0.0;   // north end
    double dx = 1.0;     // as the file states them
    double dy = 1.0;
    // The outline's south and north edges, a hair inside the samples where
    // readers round them outwards.
    double southEdge = 0.0;
    double northEdge = 0.0;
};

Placement Place(const ElevationGrid& grid, const std::string& dxField, const std::string& dyField)
{
    Placement p;
    p.dx = AsRead(dxField);
    p.dy = AsRead(dyField);
    if (grid.units == ElevationGrid::Units::Degrees)
    {
        p.x0 = grid.west * 3600.0;
        p.y0 = (grid.north - (grid.height - 1) * grid.spacingY) * 3600.0;
        p.yTop = grid.north * 3600.0;
        p.southEdge = p.y0;
        p.northEdge = p.yTop;
        return p;
    }
    // The grid's own plane coordinates. Readers put the rows on whole
    // multiples of the spacing: a grid sampled there keeps its rows, any
    // other's go to the nearest multiples.
    const double southRow = grid.SouthRowOnSpacing(p.dy);
    p.x0 = grid.west;
    p.y0 = southRow * p.dy;
    p.yTop = (southRow + grid.height - 1) * p.dy;
    // Readers round the edges outwards to whole cells; a hair inside keeps
    // them from gaining a row.
    const double hair = p.dy * 1e-9;
    p.southEdge = p.y0 + hair;
    p.northEdge = p.yTop - hair;
    return p;
}

void RecordA(BlockText& out, const ElevationGrid& grid, const Placement& p, int lowest, int highest,
             const std::string& dxField, const std::string& dyField)
{
    const bool geographic = grid.units == ElevationGrid::Units::Degrees;
    std::string name = "Arvelle height export";
    name.resize(ProfileHeaderWidth, ' ');
    out.Field(name);
    out.Field(UsgsDemWriter::I6(1)); // level code
    out.Field(UsgsDemWriter::I6(1)); // regular elevation pattern
    out.Field(UsgsDemWriter::I6(geographic ? 0 : PlaneReference));
    out.Field(UsgsDemWriter::I6(NoZone));
    for (int i = 0; i < 15; ++i)
        out.Field(UsgsDemWriter::D24(0.0));
    out.Field(UsgsDemWriter::I6(geographic ? ArcSeconds : MetresUnit));
    out.Field(UsgsDemWriter::I6(MetresUnit)); // elevations in metres
    out.Field(UsgsDemWriter::I6(4)); // sides of the outline
    const double east = p.x0 + (grid.width - 1) * (geographic ? grid.spacingX * 3600.0 : p.dx);
    // South-west, north-west, north-east, south-east.
    const double corners[4][2] = {
        {p.x0, p.southEdge}, {p.x0, p.northEdge}, {east, p.northEdge}, {east, p.southEdge}};
    for (const auto& corner : corners)
    {
        out.Field(UsgsDemWriter::D24(corner[0]));
        out.Field(UsgsDemWriter::D24(corner[1]));
    }
    out.Field(UsgsDemWriter::D24(lowest));
    out.Field(UsgsDemWriter::D24(highest));
    out.Field(UsgsDemWriter::D24(0.0)); // angle
    out.Field(UsgsDemWriter::I6(0)); // accuracy code
    out.Field(dxField);
    out.Field(dyField);
    out.Field(UsgsDemWriter::E12(1.0));
    out.Field(UsgsDemWriter::I6(1));
    out.Field(UsgsDemWriter::I6(grid.width));
    out.EndBlock();
}

void RecordB(BlockText& out, const std::vector<int>& column, int index, double x, double y)
{
    int lowest = column.front();
    int highest = column.front();
    for (const int h : column)
    {
        lowest = std::min(lowest, h);
        highest = std::max(highest, h);
    }
    out.Field(UsgsDemWriter::I6(1));
    out.Field(UsgsDemWriter::I6(index + 1));
    out.Field(UsgsDemWriter::I6(int(column.size())));
    out.Field(UsgsDemWriter::I6(1));
    out.Field(UsgsDemWriter::D24(x));
    out.Field(UsgsDemWriter::D24(y));
    out.Field(UsgsDemWriter::D24(0.0)); // datum elevation
    out.Field(UsgsDemWriter::D24(lowest));
    out.Field(UsgsDemWriter::D24(highest));
    for (const int h : column)
        out.Field(UsgsDemWriter::I6(h));
    out.EndBlock();
}
} // namespace

std::string UsgsDemWriter::I6(int value)
{
    return RightJustified(std::to_string(value), 6);
}

std::string UsgsDemWriter::D24(double value)
{
    return FortranReal(value, 15, 'D', 24);
}

std::string UsgsDemWriter::E12(double value)
{
    return FortranReal(value, 6, 'E', 12);
}

bool UsgsDemWriter::Encode(const ElevationGrid& grid, std::string& bytes, std::string& error)
{
    bytes.clear();
    if (!grid.Check(error))
        return false;
    double low = 0.0;
    double high = 0.0;
    grid.Range(low, high);
    if (std::round(low) < -HighestHeight || std::round(high) > HighestHeight)
    {
        error = "A DEM file holds heights from " + std::to_string(-HighestHeight) + " to " +
                std::to_string(HighestHeight) + " metres; these reach from " + std::to_string(low) + " to " +
                std::to_string(high) + ".";
        return false;
    }
    const bool geographic = grid.units == ElevationGrid::Units::Degrees;
    const double unit = geographic ? 3600.0 : 1.0;
    const std::string dxField = E12(grid.spacingX * unit);
    const std::string dyField = E12(grid.spacingY * unit);
    const Placement p = Place(grid, dxField, dyField);
    const double reach = std::max({std::fabs(p.x0), std::fabs(p.y0), std::fabs(p.yTop), p.dx, p.dy,
                                   std::fabs(p.x0 + (grid.width - 1) * p.dx)});
    if (!(p.dx >= MinimumDemSpacing && p.dy >= MinimumDemSpacing) || !(reach <= MaximumReach))
    {
        error = "A DEM file cannot place these samples: their spacing (" + std::to_string(grid.spacingX) + " x " +
                std::to_string(grid.spacingY) + ") or placement is beyond what its fields hold.";
        return false;
    }

    const std::size_t profileBlocks = 1 + (std::size_t(grid.height) + 23) / 170;
    bytes.reserve(BlockSize * (1 + profileBlocks * std::size_t(grid.width)));
    BlockText out(bytes);
    RecordA(out, grid, p, int(std::round(low)), int(std::round(high)), dxField, dyField);
    std::vector<int> column(std::size_t(grid.height));
    for (int c = 0; c < grid.width; ++c)
    {
        for (int r = 0; r < grid.height; ++r)
            column[std::size_t(grid.height - 1 - r)] = int(std::round(grid.At(c, r)));
        const double x = geographic ? p.x0 + c * grid.spacingX * 3600.0 : p.x0 + c * p.dx;
        RecordB(out, column, c, x, p.y0);
    }
    return true;
}

bool UsgsDemWriter::Write(const ElevationGrid& grid, const std::string& path, std::string& error)
{
    std::string bytes;
    return Encode(grid, bytes, error) && WriteFileReplacing(path, bytes, error) == FileWriteStatus::Written;
}
