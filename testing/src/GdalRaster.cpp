/*
 * Reads a raster's values, coordinates and coordinate system by running the GDAL command line
 * tools and parsing the text they write into a scratch folder. When a tool fails, Read and
 * CoordinateSystem answer false, put its messages into why and leave the result argument
 * untouched. The scratch folder goes when the call returns.
 */
#include "VornTesting/GdalRaster.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "VornTesting/ScratchFolder.h"

namespace
{
// The shell takes everything between single quotes literally except the quote itself, so a'b
// becomes 'a'\''b': close, escaped quote, reopen.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Contents(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

bool GdalRaster::Available()
{
    return std::system("gdal_translate --version > /dev/null 2>&1") == 0;
}

bool GdalRaster::Read(const std::string& path, GdalRaster& raster, std::string& why)
{
    ScratchFolder scratch;
    const std::string points = scratch.File("read.xyz");
    const std::string messages = scratch.File("messages.txt");
    const std::string command = "gdal_translate -q -of XYZ -ot Float64 -unscale " + Quoted(path) + " " +
                                Quoted(points) + " > " + Quoted(messages) + " 2>&1";
    if (std::system(command.c_str()) != 0)
    {
        why = "gdal_translate refused " + path + ": " + Contents(messages);
        return false;
    }
    std::istringstream text(Contents(points));
    GdalRaster read;
    double x = 0.0;
    double y = 0.0;
    double value = 0.0;
    double firstY = 0.0;
    // The first row is the run of points sharing the first point's y.
    while (text >> x >> y >> value)
    {
        if (read.values.empty())
            firstY = y;
        // Width grows only while all values so far belong to the first row. In a 3 by 2 raster it
        // stops at 3; the fourth point finds 3 values, a multiple of 3, and so opens the second
        // row.
        if (y == firstY && read.width == int(read.values.size()))
        {
            ++read.width;
            read.columnX.push_back(x);
        }
        if (read.width > 0 && read.values.size() % std::size_t(read.width) == 0)
            read.rowY.push_back(y);
        read.values.push_back(value);
    }
    if (read.width > 0)
        read.height = int(read.values.size()) / read.width;
    // The division drops a partial last row: 7 values at width 3 give height 2, and 6 is not 7, so
    // the text is refused.
    if (read.width <= 0 || read.values.size() != std::size_t(read.width) * std::size_t(read.height))
    {
        why = "GDAL's text of " + path + " is not a whole grid (" + std::to_string(read.values.size()) + " values).";
        return false;
    }
    raster = std::move(read);
    return true;
}

bool GdalRaster::CoordinateSystem(const std::string& path, std::string& system, std::string& why)
{
    ScratchFolder scratch;
    const std::string text = scratch.File("srs.txt");
    const std::string command = "gdalsrsinfo -o wkt2 " + Quoted(path) + " > " + Quoted(text) + " 2>&1";
    if (std::system(command.c_str()) != 0)
    {
        why = "gdalsrsinfo refused " + path + ": " + Contents(text);
        return false;
    }
    system = Contents(text);
    for (char& c : system)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return true;
}
