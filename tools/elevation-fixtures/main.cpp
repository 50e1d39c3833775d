// Writes small elevation files from a grid: a USGS ASCII DEM, or the module
// files of an SDTS raster transfer; optionally cut short, to make damaged
// files on purpose.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "../../testing/include/VornTesting/ElevationFixtures.h"

namespace
{
const char* const usage =
    "Usage: elevation-fixtures dem OUTPUT.dem [options]\n"
    "       elevation-fixtures sdts FOLDER [options]\n"
    "\n"
    "Writes a USGS ASCII DEM file, or the five module files of an SDTS raster\n"
    "elevation transfer (PREFIXCATD.DDF, ...DDOM, ...LDEF, ...RSDF, ...CEL0)\n"
    "into FOLDER, from a grid of integer elevations.\n"
    "\n"
    "Options:\n"
    "  --grid FILE      elevations as text, one grid row per line (for a DEM\n"
    "                   each row is one profile, south to north)\n"
    "  --size RxC       without --grid: a synthetic hill of R rows, C columns\n"
    "                   (default 16x16)\n"
    "  --prefix TEXT    SDTS module name prefix (default TEST)\n"
    "  --no-breaks      DEM records without line breaks\n"
    "  --cut BYTES      keep only the first BYTES bytes of the DEM, or of the\n"
    "                   CEL0 module\n"
    "  --help           this text\n";

// Fills rows with one inner vector per line that starts with an integer, so rows may differ in
// length and other lines are skipped. False means the file did not open or gave no row at all.
bool ReadGrid(const std::string& path, std::vector<std::vector<int>>& rows)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream values(line);
        std::vector<int> row;
        int v = 0;
        // Reading stops at the first text that is not an integer: the line "12 15 x 9" gives 12
        // and 15.
        while (values >> v)
            row.push_back(v);
        if (!row.empty())
            rows.push_back(row);
    }
    return !rows.empty();
}

// Dividing the offsets by the grid's size keeps the shape the same at any size. In a 16x16 grid
// the peak of 1000 is at row 8, column 8; at row 0, column 0 both offsets are -0.5, and 1000 *
// exp(-4) is truncated to 18.
std::vector<std::vector<int>> Hill(int rows, int columns)
{
    std::vector<std::vector<int>> grid(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            const double dx = (c - columns / 2.0) / columns;
            const double dy = (r - rows / 2.0) / rows;
            grid[r].push_back(static_cast<int>(1000.0 * std::exp(-8.0 * (dx * dx + dy * dy))));
        }
    return grid;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps line-break bytes unchanged on Windows, so a length chosen with --cut also
    // holds on disk.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string Cut(const std::string& bytes, long long cut)
{
    // A negative cut, the default in main, keeps everything, as does one at or past the end; 0
    // leaves an empty string.
    return cut >= 0 && cut < static_cast<long long>(bytes.size()) ? bytes.substr(0, static_cast<std::size_t>(cut))
                                                                   : bytes;
}
} // namespace

// Exit status is 2 for a wrong command line or size, 1 when a file cannot be read or written, and
// 0 otherwise.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args)
        if (a == "--help" || a == "-h")
        {
            std::cout << usage;
            return 0;
        }
    if (args.size() < 2 || (args[0] != "dem" && args[0] != "sdts"))
    {
        std::cerr << usage;
        return 2;
    }
    std::string gridFile;
    std::string prefix = "TEST";
    int rows = 16;
    int columns = 16;
    bool breaks = true;
    long long cut = -1;
    for (std::size_t i = 2; i < args.size(); ++i)
    {
        // An option that needs a value but comes last matches no branch below and ends as an
        // unknown option.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--grid" && hasValue)
            gridFile = args[++i];
        else if (args[i] == "--prefix" && hasValue)
            prefix = args[++i];
        else if (args[i] == "--size" && hasValue && std::sscanf(args[i + 1].c_str(), "%dx%d", &rows, &columns) == 2)
            ++i;
        else if (args[i] == "--cut" && hasValue)
            cut = std::atoll(args[++i].c_str());
        else if (args[i] == "--no-breaks")
            breaks = false;
        else
        {
            std::cerr << "elevation-fixtures: unknown option " << args[i] << "\n" << usage;
            return 2;
        }
    }
    std::vector<std::vector<int>> grid;
    if (!gridFile.empty() && !ReadGrid(gridFile, grid))
    {
        std::cerr << "elevation-fixtures: cannot read a grid from " << gridFile << "\n";
        return 1;
    }
    if (gridFile.empty())
    {
        // Checked before Hill, which turns the row count into an unsigned vector size and divides
        // by both counts. A grid read from a file does not use --size.
        if (rows < 1 || columns < 1 || rows > 10000 || columns > 10000)
        {
            std::cerr << "elevation-fixtures: sizes run from 1 to 10000\n";
            return 2;
        }
        grid = Hill(rows, columns);
    }

    if (args[0] == "dem")
    {
        std::vector<ElevationFixtures::DemProfile> profiles;
        // Each grid row becomes one profile, 3 units further along x than the one before, so row 2
        // starts at -323994; all start at the same y.
        for (std::size_t p = 0; p < grid.size(); ++p)
            profiles.push_back({-324000.0 + 3.0 * static_cast<double>(p), 165600.0, grid[p]});
        // Four x, y pairs, clockwise from the lower left, where the first profile starts.
        const double corners[8] = {-324000, 165600, -324000, 169200, -320400, 169200, -320400, 165600};
        if (!WriteFile(args[1], Cut(ElevationFixtures::UsgsDem(corners, profiles, breaks), cut)))
        {
            std::cerr << "elevation-fixtures: cannot write " << args[1] << "\n";
            return 1;
        }
        return 0;
    }
    // The first row sets the width: longer rows are cut and shorter ones filled with 0, so rows "5
    // 6 7" and "8" become 5 6 7 8 0 0. ReadGrid or Hill has supplied at least one row by now, so
    // grid[0] exists.
    std::vector<int> cells;
    for (const std::vector<int>& row : grid)
        for (std::size_t c = 0; c < grid[0].size(); ++c)
            cells.push_back(c < row.size() ? row[c] : 0);
    auto files = ElevationFixtures::SdtsTransfer(static_cast<int>(grid.size()), static_cast<int>(grid[0].size()), cells,
                                                 prefix);
    // Only this module is shortened; the others are written whole. The folder has to exist, since
    // opening an output stream does not create it.
    files[prefix + "CEL0.DDF"] = Cut(files[prefix + "CEL0.DDF"], cut);
    for (const auto& [name, bytes] : files)
        if (!WriteFile(args[1] + "/" + name, bytes))
        {
            std::cerr << "elevation-fixtures: cannot write " << args[1] << "/" << name << "\n";
            return 1;
        }
    return 0;
}
