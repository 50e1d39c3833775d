/*
 * Encodes a made-up height grid as a USGS DEM in memory, decodes the bytes with the pack's own
 * reader and compares the heights, once in metres and once in degrees. The grid that is read is
 * turned: its rows are the columns of the one written.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LoadDEM.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/UsgsDemWriter.h"

namespace
{
ElevationGrid Slope(int width, int height, ElevationGrid::Units units)
{
    ElevationGrid grid;
    grid.width = width;
    grid.height = height;
    grid.units = units;
    // The cosine of c * r breaks the symmetry of the plane, so mirrored axes would not match.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            grid.heights.push_back(12.6 * c - 7.3 * r + 40.0 * std::cos(0.3 * c * r) - 500.0);
    return grid;
}
} // namespace

// Our own DEM reader takes what the exporter writes: one row per profile
// (west to east), each from south to north, the heights in whole metres.
TEST(DemWriterReadBack, OurReaderGetsTheWrittenHeights)
{
    for (const auto units : {ElevationGrid::Units::Metres, ElevationGrid::Units::Degrees})
    {
        ElevationGrid grid = Slope(9, 300, units);
        if (units == ElevationGrid::Units::Degrees)
        {
            // At these spacings column 8 lies at 160 and row 299 at -89.7.
            grid.west = -160.0;
            grid.north = 89.7;
            grid.spacingX = 40.0;
            grid.spacingY = 0.6;
        }
        std::string bytes;
        std::string error;
        ASSERT_TRUE(UsgsDemWriter::Encode(grid, bytes, error)) << error;
        HeightGrid read;
        ASSERT_TRUE(ReadUsgsDem(bytes.data(), bytes.size(), read, error)) << error;
        ASSERT_EQ(read.width, grid.height);
        ASSERT_EQ(read.height, grid.width);
        double worst = 0.0;
        for (int profile = 0; profile < grid.width; ++profile)
            for (int i = 0; i < grid.height; ++i)
            {
                const float value = read.values[std::size_t(profile) * read.width + i];
                // A profile starts in the south while grid row 0 is north, so i = 0 is compared
                // with row 299.
                worst = std::max(worst, std::fabs(value - grid.At(profile, grid.height - 1 - i)));
            }
        EXPECT_LE(worst, 0.5) << "whole metres";
    }
}
