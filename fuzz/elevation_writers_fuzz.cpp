// Builds a small height grid from one input and hands it to every height
// file writer: each either refuses it with a message and no bytes, or
// writes a file that reads back to the grid (the DEM through our DEM
// reader, PNG through our PNG height decoder, the binary formats by their
// layouts).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "LoadDEM.h"
#include "VornUtil/BtWriter.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/HeightGrid.h"
#include "VornUtil/HeightImageWriter.h"
#include "VornUtil/TerragenWriter.h"
#include "VornUtil/UsgsDemWriter.h"

namespace
{
// Deals out the fuzz bytes in order. Running out is no error: reads then give zero, so an input of
// any length describes some grid.
class Input
{
public:
    Input(const std::uint8_t* d, std::size_t s) : data(d), size(s) {}
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    // Takes any bit pattern, NaN and infinity included. With fewer than eight bytes left it
    // returns 0.0 and consumes nothing.
    double Real()
    {
        double v = 0.0;
        if (size - at >= sizeof v)
        {
            std::memcpy(&v, data + at, sizeof v);
            at += sizeof v;
        }
        return v;
    }
    bool Empty() const { return at >= size; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// Traps in every build, whereas an assert would vanish under NDEBUG.
void Require(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void CheckRefusal(bool written, const std::string& error, std::size_t bytes)
{
    if (!written)
        Require(!error.empty() && bytes == 0);
}

// Puts the value together from its lowest byte up, whatever the host's byte order: 00 00 80 3F
// becomes 0x3F800000, which is 1.0. The caller must make sure that four bytes remain.
float LittleFloat(const std::string& bytes, std::size_t at)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= std::uint32_t(std::uint8_t(bytes[at + i])) << (8 * i);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    ElevationGrid grid;
    // Sizes run from 0 to 39, so empty grids are tried too.
    grid.width = in.Byte() % 40;
    grid.height = in.Byte() % 40;
    const std::uint8_t mode = in.Byte();
    grid.units = (mode & 1) ? ElevationGrid::Units::Degrees : ElevationGrid::Units::Metres;
    grid.spacingX = (mode & 2) ? in.Real() : 1.0 + in.Byte();
    grid.spacingY = (mode & 4) ? in.Real() : 1.0 + in.Byte();
    // Byte heights run from -128 to 127, or from -128000 to 127000 with the larger scale.
    const double scale = (mode & 8) ? 1000.0 : 1.0;
    // The size limit is needed as well as Empty: Real does not advance over a last few bytes, so
    // only a full grid ends the loop then. Short input leaves fewer heights than width * height,
    // and the writers get the grid like that.
    while (!in.Empty() && grid.heights.size() < std::size_t(grid.width) * std::size_t(grid.height))
        grid.heights.push_back((mode & 16) ? in.Real() : (int(in.Byte()) - 128) * scale);

    std::string why;
    const bool valid = grid.Check(why);
    double lowest = 0.0;
    double highest = 0.0;
    grid.Range(lowest, highest);

    std::string bytes;
    std::string error;
    bool written = UsgsDemWriter::Encode(grid, bytes, error);
    CheckRefusal(written, error, bytes.size());
    if (written)
    {
        // One-sided on purpose: a writer may refuse a grid that passes Check, but must not write
        // one that fails it.
        Require(valid && bytes.size() % UsgsDemWriter::BlockSize == 0);
        HeightGrid read;
        Require(ReadUsgsDem(bytes.data(), bytes.size(), read, error));
        Require(read.width == grid.height && read.height == grid.width);
        // The DEM comes back turned, each column of the grid as a row running from the bottom up.
        // In a grid 3 wide and 2 high, column 1 of row 0 is value 1 * 2 + (2 - 1 - 0) = 3. Heights
        // may be off by up to 0.5.
        for (int c = 0; c < grid.width; ++c)
            for (int r = 0; r < grid.height; ++r)
                Require(std::fabs(read.values[std::size_t(c) * read.width + (grid.height - 1 - r)] -
                                  grid.At(c, r)) <= 0.5);
    }

    // Only the message is cleared. bytes may still hold the DEM, so a writer that refuses has to
    // empty it to pass CheckRefusal.
    error.clear();
    written = BtWriter::Encode(grid, bytes, error);
    CheckRefusal(written, error, bytes.size());
    if (written)
    {
        // Checked first, because the loop below reads four bytes for each height without looking
        // at the length.
        Require(bytes.size() == BtWriter::HeaderSize + 4 * grid.heights.size());
        std::size_t at = BtWriter::HeaderSize;
        // Columns in order, each from the bottom row up. The match is exact once the height is
        // narrowed to float, and a NaN would trap since it equals nothing.
        for (int c = 0; c < grid.width; ++c)
            for (int r = grid.height - 1; r >= 0; --r, at += 4)
                Require(LittleFloat(bytes, at) == float(grid.At(c, r)));
    }

    error.clear();
    written = TerragenWriter::Encode(grid, bytes, error);
    CheckRefusal(written, error, bytes.size());
    // Checks only the framing. The order matters: the signature must match before size() - 4 is
    // used as a position, which a shorter string would make invalid.
    if (written)
        Require(bytes.size() % 4 == 0 && bytes.compare(0, 16, "TERRAGENTERRAIN ") == 0 &&
                bytes.compare(bytes.size() - 4, 4, "EOF ") == 0);

    for (const int bits : {8, 16})
    {
        std::vector<unsigned char> image;
        error.clear();
        written = HeightImageWriter::Encode(grid, HeightImageWriter::Kind::Png, bits, image, error);
        CheckRefusal(written, error, image.size());
        if (!written)
            continue;
        HeightGrid read;
        Require(DecodePngHeights(image.data(), image.size(), read));
        Require(read.width == grid.width && read.height == grid.height);
        const double top = bits == 8 ? 255.0 : 65535.0;
        // Decoded heights are fractions of full scale, so multiplying by top and rounding recovers
        // the stored level: 128 / 255 * 255 gives 128 again. That level must equal the one
        // QuantiseHeight gives for the grid's own range.
        for (std::size_t i = 0; i < grid.heights.size(); ++i)
            Require(std::lround(read.values[i] * top) == long(QuantiseHeight(grid.heights[i], lowest, highest, unsigned(top))));
    }
    return 0;
}
