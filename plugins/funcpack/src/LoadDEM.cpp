/*
 * Parses the text of a USGS DEM into a grid with one row per profile. LoadDEM reads the file and
 * reports failures, ReadUsgsDem turns exceptions into an error text, and ReadDem does the parsing:
 * header first, then the profiles, then the grid once the longest profile is known. The reader
 * only moves forward, so fields must be read in file order, even those whose values are dropped.
 */
#include "LoadDEM.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "ElevationFiles.h"

namespace
{
constexpr std::size_t headerLineLimit = 1023;
constexpr int realWidth = 24;
// Four integers of a profile header take one character each at least, and
// its five reals 24 each.
constexpr std::size_t profileHeaderMinimum = 4 + 5 * realWidth;
// The number of cells that decides whether a short profile lies at the north.
constexpr int northernOffset = 6;

// Thrown by the parsing steps and caught in ReadUsgsDem; what is a clause that completes "The DEM
// file is damaged: ".
struct DemDamage
{
    std::string what;
};

// Reads the fixed-width fields of a DEM from one span of text.
class DemFieldReader
{
public:
    // The text is not copied, so it must outlive the reader.
    DemFieldReader(const char* begin, const char* end) : at(begin), end(end) {}

    // Skips white space, then an optionally signed decimal that fits an int.
    int Integer(const char* field)
    {
        while (at < end && IsSpace(*at))
            ++at;
        const char* start = at;
        if (at < end && (*at == '+' || *at == '-'))
            ++at;
        const char* digits = at;
        while (at < end && *at >= '0' && *at <= '9')
            ++at;
        // A sign without digits also ends here, since digits is set after the sign.
        if (at == digits)
            throw DemDamage{at == end ? std::string("it ends before its ") + field
                                      : std::string("its ") + field + " is not a number"};
        long long value = 0;
        for (const char* c = digits; c < at; ++c)
        {
            value = value * 10 + (*c - '0');
            // Stopping early keeps a long run of digits from overflowing value. The bound is one
            // above the largest int because the smallest int has that magnitude; the range test
            // below, made after the sign is applied, rejects it when positive.
            if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
                break;
        }
        if (*start == '-')
            value = -value;
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            throw DemDamage{std::string("its ") + field + " is out of range"};
        return static_cast<int>(value);
    }

    // Exactly 24 characters with Fortran's 'D' exponent read as 'E', converted
    // as far as they form a number (0 when they form none).
    double Real(const char* field)
    {
        // Skip checks that 24 characters remain and moves past them, which is why the copy below
        // indexes backwards from at. "1.5D+02" becomes "1.5E+02", that is 150.
        Skip(realWidth, field);
        char text[realWidth];
        for (int i = 0; i < realWidth; ++i)
            text[i] = at[i - realWidth] == 'D' ? 'E' : at[i - realWidth];
        const char* c = text;
        const char* const stop = text + realWidth;
        while (c < stop && IsSpace(*c))
            ++c;
        // from_chars accepts a leading minus but no leading plus.
        if (c < stop && *c == '+')
            ++c;
        double value = 0.0;
        std::from_chars(c, stop, value);
        return value;
    }

    void Skip(std::size_t count, const char* field)
    {
        // Comparing with the remaining length avoids forming a pointer beyond the end.
        if (static_cast<std::size_t>(end - at) < count)
            throw DemDamage{std::string("it ends before its ") + field};
        at += count;
    }

    std::size_t Left() const { return static_cast<std::size_t>(end - at); }

private:
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    const char* at;
    const char* const end;
};

struct Profile
{
    std::vector<int> elevations;
    double y = 0.0;
};

struct DemHeader
{
    // Four corners as x, y pairs, in file order.
    double corners[8] = {};
    int profiles = 0;
};

// Record A is read from the first line, of at most 1023 characters.
std::size_t HeaderLength(const char* data, std::size_t size)
{
    std::size_t length = 0;
    while (length < size && length < headerLineLimit && data[length] != '\n')
        ++length;
    return length;
}

DemHeader ReadHeader(const char* data, std::size_t length)
{
    DemFieldReader header(data, data + length);
    DemHeader result;
    header.Skip(144, "file name");
    // The values are dropped; the calls move the reader on and reject a header whose fields are
    // not numbers.
    for (const char* field : {"level code", "elevation pattern", "reference system", "zone"})
        header.Integer(field);
    for (int i = 0; i < 15; ++i)
        header.Real("projection parameters");
    for (const char* field : {"ground unit", "elevation unit", "polygon sides"})
        header.Integer(field);
    for (double& corner : result.corners)
        corner = header.Real("corners");
    for (int i = 0; i < 3; ++i)
        header.Real("elevation range");
    header.Skip(6 + 36, "resolution");
    header.Integer("profile rows");
    result.profiles = header.Integer("profile count");
    return result;
}

// Offset of a profile's first elevation from the first corner, in cells.
bool LiesNorth(double y, const DemHeader& header, int longest)
{
    const double* c = header.corners;
    // The mean of two opposite edges, first to second corner and fourth to third, gives the south
    // to north extent even when the corners form a skewed quadrilateral.
    const double ex = 0.5 * ((c[2] - c[0]) + (c[4] - c[6]));
    const double ey = 0.5 * ((c[3] - c[1]) + (c[5] - c[7]));
    const double extent = std::sqrt(ex * ex + ey * ey);
    if (extent == 0.0)
        return false;
    // The distance in y from the first corner, scaled to cells and rounded. With longest 10 and an
    // extent of 300, a y 180 away gives 6.5, so 6 cells and north; 150 away gives 5 and stays
    // south.
    const double k = longest * std::fabs(y - c[1]) / extent + 0.5;
    // Converting a double outside int's range is undefined, so the range is tested before the
    // cast.
    return std::isfinite(k) && k < static_cast<double>(std::numeric_limits<int>::max()) &&
           static_cast<int>(k) >= northernOffset;
}

void ReadDem(const char* data, std::size_t size, HeightGrid& grid)
{
    const std::size_t headerLength = HeaderLength(data, size);
    const DemHeader header = ReadHeader(data, headerLength);
    // Starts at the header's newline, if there is one, which the first Integer skips as white
    // space.
    DemFieldReader file(data + headerLength, data + size);
    if (header.profiles < 0)
        throw DemDamage{"its profile count is negative"};
    // Tested before the vector is allocated, so a false count cannot demand huge memory. Each
    // profile takes at least 124 characters: 1240 left allow at most 10.
    if (static_cast<std::size_t>(header.profiles) > file.Left() / profileHeaderMinimum)
        throw DemDamage{"it ends before its " + std::to_string(header.profiles) + " profiles"};

    std::vector<Profile> profiles(static_cast<std::size_t>(header.profiles));
    int longest = 0;
    for (Profile& profile : profiles)
    {
        file.Integer("profile row");
        file.Integer("profile column");
        // Only the count and y are kept from the profile header.
        const int count = file.Integer("elevation count");
        file.Integer("profile columns");
        file.Real("profile x");
        profile.y = file.Real("profile y");
        for (int i = 0; i < 3; ++i)
            file.Real("profile elevations");
        if (count < 0)
            throw DemDamage{"a profile's elevation count is negative"};
        // Each elevation takes at least one character, so a larger count cannot be met and is
        // refused before the resize.
        if (static_cast<std::size_t>(count) > file.Left())
            throw DemDamage{"it ends before a profile's " + std::to_string(count) + " elevations"};
        longest = std::max(longest, count);
        profile.elevations.resize(static_cast<std::size_t>(count));
        for (int& elevation : profile.elevations)
            elevation = file.Integer("elevations");
    }

    const std::size_t cells = static_cast<std::size_t>(header.profiles) * static_cast<std::size_t>(longest);
    if (cells > HeightGrid::kMaxValues)
        throw DemDamage{"its grid is too large"};
    // make_unique sets the cells to zero, and those that a short profile does not cover keep that
    // value.
    std::unique_ptr<float[]> values = std::make_unique<float[]>(cells);
    for (std::size_t row = 0; row < profiles.size(); ++row)
    {
        const std::vector<int>& elevations = profiles[row].elevations;
        float* cell = values.get() + row * static_cast<std::size_t>(longest);
        // A northern profile is pushed against the row's end: 4 elevations in a row of 10 start at
        // cell 6. Others start at cell 0.
        const std::size_t start = LiesNorth(profiles[row].y, header, longest) ? longest - elevations.size() : 0;
        for (std::size_t i = 0; i < elevations.size(); ++i)
            cell[start + i] = static_cast<float>(elevations[i]);
    }
    grid.values = std::move(values);
    grid.width = longest;
    grid.height = header.profiles;
}
} // namespace

bool ReadUsgsDem(const char* data, std::size_t size, HeightGrid& grid, std::string& error)
{
    try
    {
        // Read into a local grid, so that a failure leaves the caller's grid untouched.
        HeightGrid read;
        ReadDem(data, size, read);
        grid = std::move(read);
        return true;
    }
    catch (const DemDamage& damage)
    {
        error = "The DEM file is damaged: " + damage.what + ".";
    }
    catch (const std::bad_alloc&)
    {
        error = "There is not enough memory to read the DEM file.";
    }
    return false;
}

bool LoadDEM(const std::string& path, HeightGrid& grid)
{
    std::string bytes;
    std::string error;
    if (!ReadRegularFile(path, bytes, error))
    {
        ReportElevationFailure(error);
        return false;
    }
    if (!ReadUsgsDem(bytes.data(), bytes.size(), grid, error))
    {
        ReportElevationFailure(error + "\n" + path);
        return false;
    }
    return true;
}
