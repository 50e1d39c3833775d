/*
 * Checks the writers for PGM, PNG, BT, Terragen and USGS DEM heights from two sides: the encoded
 * bytes against layouts put together here, and the results read back by the program's own decoders
 * or by GDAL. An ElevationGrid runs row by row from the north, while some formats want the south
 * first, so the fixtures give heights that tell rows apart. Encode works in memory and Write puts
 * the result on disk; both return false and leave a reason in the error string. Tests needing GDAL
 * are skipped where it is missing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "VornTesting/FileBytes.h"
#include "VornTesting/GdalRaster.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/BtWriter.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/HeightGrid.h"
#include "VornUtil/HeightImageWriter.h"
#include "VornUtil/TerragenWriter.h"
#include "VornUtil/UsgsDemWriter.h"

namespace
{
// Little-endian numbers for the expected bytes, built from the formats'
// layouts independently of the writers.
struct Bytes
{
    std::string text;
    // Takes a std::string, so text with zero bytes inside can be added when its length is given.
    // Returning *this lets a header be written as one chain.
    Bytes& Raw(const std::string& s)
    {
        text += s;
        return *this;
    }
    // Copies the value as it lies in memory, which is little-endian on a little-endian host. The
    // type sets the width of the field, so callers spell it out: Le<std::int16_t>(4) adds two
    // bytes, Le(1.0f) four and Le(180.0) eight.
    template <typename T> Bytes& Le(T value)
    {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &value, sizeof(T));
        text.append(reinterpret_cast<const char*>(b), sizeof(T));
        return *this;
    }
};

// The function at is called with the column first, then the row, and heights are stored row by
// row, so (c, r) lands at r * width + c. Row 0 is the northernmost. Units, origin and spacing keep
// ElevationGrid's defaults until a test sets them.
ElevationGrid Grid(int width, int height, const std::function<double(int, int)>& at)
{
    ElevationGrid grid;
    grid.width = width;
    grid.height = height;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            grid.heights.push_back(at(c, r));
    return grid;
}

// Heights with a slope, a bump and a few below zero.
ElevationGrid Hills(int width, int height)
{
    return Grid(width, height, [](int c, int r) { return 37.0 * c - 21.5 * r + 300.0 * std::sin(0.7 * c * r) - 50.0; });
}

// High byte first, the order PGM has for 16-bit samples: 258 gives the bytes 1 and 2.
std::string Bytes16(std::uint16_t s)
{
    return std::string{char(s >> 8), char(s & 0xff)};
}
} // namespace

TEST(ElevationGrid, QuantisesItsRangeAndRefusesBrokenGrids)
{
    EXPECT_EQ(QuantiseHeight(-10.0, -10.0, 30.0, 255), 0u);
    EXPECT_EQ(QuantiseHeight(30.0, -10.0, 30.0, 255), 255u);
    EXPECT_EQ(QuantiseHeight(10.0, -10.0, 30.0, 65535), 32768u);
    // Both ends of the range are equal here, and dividing by their difference would be 0 / 0.
    EXPECT_EQ(QuantiseHeight(5.0, 5.0, 5.0, 65535), 0u) << "a flat grid is all black";

    std::string why;
    ElevationGrid grid = Hills(3, 2);
    EXPECT_TRUE(grid.Check(why)) << why;
    ElevationGrid shortOne = grid;
    shortOne.heights.pop_back();
    ElevationGrid notANumber = grid;
    notANumber.heights[4] = std::nan("");
    ElevationGrid noSpacing = grid;
    noSpacing.spacingY = 0.0;
    ElevationGrid empty;
    // Four ways to be broken: too few heights, a NaN, a zero spacing and no points at all.
    for (const ElevationGrid* bad : {&shortOne, &notANumber, &noSpacing, &empty})
    {
        // Cleared so that the reason given for the grid before cannot pass for this one's.
        why.clear();
        EXPECT_FALSE(bad->Check(why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(HeightImageWriter, PgmIsP5WithTheRangeSpreadOverTheSamples)
{
    const ElevationGrid grid = Grid(3, 2, [](int c, int r) { return 10.0 * (c + 3 * r); }); // 0 .. 50
    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(HeightImageWriter::Encode(grid, HeightImageWriter::Kind::Pgm, 8, bytes, error)) << error;
    // Six heights 10 m apart over 255 levels lie 255 / 5 = 51 apart, 0x33. The length 6 is needed
    // because the first sample is a zero byte, at which a C string would end.
    const std::string expected8 = std::string("P5\n3 2\n255\n") + std::string("\x00\x33\x66\x99\xcc\xff", 6);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected8);

    ASSERT_TRUE(HeightImageWriter::Encode(grid, HeightImageWriter::Kind::Pgm, 16, bytes, error)) << error;
    std::string expected16 = "P5\n3 2\n65535\n";
    for (const std::uint16_t s : {0, 13107, 26214, 39321, 52428, 65535})
        expected16 += Bytes16(s);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected16);

    EXPECT_FALSE(HeightImageWriter::Encode(grid, HeightImageWriter::Kind::Png, 12, bytes, error));
    EXPECT_NE(error.find("12"), std::string::npos) << error;
}

TEST(HeightImageWriter, PngHeaderIsGreyOfTheAskedDepth)
{
    const ElevationGrid grid = Hills(7, 5);
    for (const int bits : {8, 16})
    {
        std::vector<unsigned char> bytes;
        std::string error;
        ASSERT_TRUE(HeightImageWriter::Encode(grid, HeightImageWriter::Kind::Png, bits, bytes, error)) << error;
        // Signature and IHDR chunk take 8 + 25 = 33 bytes, so the 29 compared below are there. The
        // last four of the 33 are the chunk's checksum and are left out.
        ASSERT_GT(bytes.size(), 33u);
        // Signature, IHDR length and tag, width, height, depth, colour type 0 (grey), no interlace.
        const std::string ihdr = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                                 std::string("\0\0\0\x07\0\0\0\x05", 8) + char(bits) + std::string("\0\0\0\0", 4);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 29), ihdr) << bits;
    }
}

TEST(HeightImageWriter, PngRoundTripsThroughOurHeightDecoder)
{
    const ElevationGrid grid = Hills(19, 11);
    double lo = 0.0;
    double hi = 0.0;
    // The writer spreads this range over the samples, so the test needs the same two ends to work
    // out what should have been stored.
    grid.Range(lo, hi);
    for (const int bits : {8, 16})
    {
        // The highest sample of the depth. The decoder returns heights as fractions of it, so
        // multiplying by top brings back the stored integer.
        const unsigned top = bits == 8 ? 255u : 65535u;
        std::vector<unsigned char> bytes;
        std::string error;
        ASSERT_TRUE(HeightImageWriter::Encode(grid, HeightImageWriter::Kind::Png, bits, bytes, error)) << error;
        HeightGrid read;
        ASSERT_TRUE(DecodePngHeights(bytes.data(), bytes.size(), read));
        ASSERT_EQ(read.width, 19);
        ASSERT_EQ(read.height, 11);
        for (std::size_t i = 0; i < grid.heights.size(); ++i)
            ASSERT_EQ(std::lround(read.values[i] * top), long(QuantiseHeight(grid.heights[i], lo, hi, top))) << i;
    }
}

TEST(HeightImageWriter, PgmRoundTripsThroughOurHeightDecoder)
{
    const ElevationGrid grid = Hills(19, 11);
    double lo = 0.0;
    double hi = 0.0;
    grid.Range(lo, hi);
    for (const int bits : {8, 16})
    {
        const unsigned top = bits == 8 ? 255u : 65535u;
        std::vector<unsigned char> bytes;
        std::string error;
        ASSERT_TRUE(HeightImageWriter::Encode(grid, HeightImageWriter::Kind::Pgm, bits, bytes, error)) << error;
        HeightGrid read;
        ASSERT_TRUE(DecodePgmHeights(bytes.data(), bytes.size(), read)) << bits;
        ASSERT_EQ(read.width, 19);
        ASSERT_EQ(read.height, 11);
        for (std::size_t i = 0; i < grid.heights.size(); ++i)
            ASSERT_EQ(std::lround(read.values[i] * top), long(QuantiseHeight(grid.heights[i], lo, hi, top))) << i;
    }
}

TEST(BtWriter, HeaderAndColumnsFollowTheLayout)
{
    // 100 * c + r + 0.25 shows the point in its digits: 201.25 is column 2, row 1. The quarter is
    // exact in a float, so the bytes can be compared.
    ElevationGrid grid = Grid(3, 2, [](int c, int r) { return 100.0 * c + r + 0.25; });
    grid.units = ElevationGrid::Units::Degrees;
    // The points lie at -120, 0 and 120 degrees of longitude and at 45 and -45 of latitude. The
    // header holds the outer edges, half a spacing further out, which gives -180 to 180 and -90 to
    // 90.
    grid.west = -120.0;
    grid.north = 45.0;
    grid.spacingX = 120.0;
    grid.spacingY = 90.0;
    std::string bytes;
    std::string error;
    ASSERT_TRUE(BtWriter::Encode(grid, bytes, error)) << error;

    Bytes expected;
    expected.Raw("binterr1.3").Le<std::int32_t>(3).Le<std::int32_t>(2);
    // The units field, 0 for degrees, follows 10 + 4 + 4 + 2 + 2 = 22 bytes, which is why the
    // metre case below looks at byte 22.
    expected.Le<std::int16_t>(4).Le<std::int16_t>(1).Le<std::int16_t>(0).Le<std::int16_t>(0).Le<std::int16_t>(6326);
    expected.Le(-180.0).Le(180.0).Le(-90.0).Le(90.0);
    expected.Le<std::int16_t>(0).Le(1.0f);
    // The header is zero-filled up to 256 bytes, where the heights begin.
    expected.text.resize(256, '\0');
    // Columns west to east, each south (row 1) to north (row 0).
    for (const float h : {1.25f, 0.25f, 101.25f, 100.25f, 201.25f, 200.25f})
        expected.Le(h);
    EXPECT_EQ(bytes, expected.text);

    grid.units = ElevationGrid::Units::Metres;
    ASSERT_TRUE(BtWriter::Encode(grid, bytes, error));
    EXPECT_EQ(bytes[22], 1) << "metres";
    // The extents stay the grid's own in metres, its two rows 90 m apart at
    // 45 and -45 m, off the whole multiples a DEM would move them to.
    expected.text[22] = 1;
    EXPECT_EQ(bytes, expected.text);
}

TEST(TerragenWriter, ChunksFollowTheLayout)
{
    // 3 x 2 points 10 m apart, heights 0 .. 50 m.
    ElevationGrid grid = Grid(3, 2, [](int c, int r) { return 10.0 * (c + 3 * r); });
    // Terragen heights count in point spacings, so 10 m makes 0 .. 50 m into 0 .. 5 units.
    grid.spacingX = grid.spacingY = 10.0;
    TerragenWriter::Scaling scaling;
    std::string error;
    ASSERT_TRUE(TerragenWriter::ChooseScaling(grid, scaling, error)) << error;
    // 0 .. 5 units around base 3 (2.5 rounded away from 0): reach 3 units.
    EXPECT_EQ(scaling.base, 3);
    // A sample s stands for base + s * scale / 65536 units and reaches at most 32767. Covering 3
    // units takes a scale of 6.0002, and rounding up to 7 keeps the lowest point inside the range.
    EXPECT_EQ(scaling.scale, int(std::ceil(3.0 * 65536.0 / 32767.0)));
    EXPECT_DOUBLE_EQ(scaling.metresPerUnit, 10.0);

    std::string bytes;
    ASSERT_TRUE(TerragenWriter::Encode(grid, bytes, error)) << error;
    Bytes expected;
    expected.Raw("TERRAGENTERRAIN ");
    // SIZE is the shorter side less one, 2 - 1 = 1. The zero after the number keeps the chunk a
    // multiple of four bytes long.
    expected.Raw("SIZE").Le<std::int16_t>(1).Le<std::int16_t>(0);
    expected.Raw("XPTS").Le<std::int16_t>(3).Le<std::int16_t>(0);
    expected.Raw("YPTS").Le<std::int16_t>(2).Le<std::int16_t>(0);
    expected.Raw("SCAL").Le(10.0f).Le(10.0f).Le(10.0f);
    // With scale 7 the lowest point is stored as -3 * 65536 / 7, rounded to -28087.
    expected.Raw("ALTW").Le<std::int16_t>(std::int16_t(scaling.scale)).Le<std::int16_t>(3);
    // Rows from the south: row 1 (30, 40, 50 m), then row 0 (0, 10, 20 m).
    for (const double units : {3.0, 4.0, 5.0, 0.0, 1.0, 2.0})
        expected.Le<std::int16_t>(std::int16_t(std::lround((units - 3.0) * 65536.0 / scaling.scale)));
    expected.Raw("EOF ");
    EXPECT_EQ(bytes, expected.text);

    // An odd number of points is padded to four bytes.
    const ElevationGrid odd = Grid(3, 3, [](int c, int r) { return double(c * r); });
    // Nine samples and the two ALTW shorts are 22 bytes, so two zeros follow before the end
    // marker.
    ASSERT_TRUE(TerragenWriter::Encode(odd, bytes, error)) << error;
    EXPECT_EQ(bytes.size() % 4, 0u);
    EXPECT_EQ(bytes.substr(bytes.size() - 6), std::string("\0\0EOF ", 6));
}

TEST(TerragenWriter, RefusesWhatItCannotHold)
{
    std::string bytes;
    std::string error;
    ElevationGrid degrees = Hills(3, 3);
    degrees.units = ElevationGrid::Units::Degrees;
    EXPECT_FALSE(TerragenWriter::Encode(degrees, bytes, error));
    EXPECT_NE(error.find("degrees"), std::string::npos) << error;

    ElevationGrid tall = Hills(3, 3);
    // Hills(3, 3) spans about 391 m, so at 1 cm a unit the reach from the middle is some 19600
    // units. The largest 16-bit scale covers 32767 * 32767 / 65536, about 16383.
    tall.spacingX = tall.spacingY = 0.01;
    EXPECT_FALSE(TerragenWriter::Encode(tall, bytes, error)) << "heights of hundreds of metres at 1 cm spacing";
    EXPECT_NE(error.find("reach further"), std::string::npos) << error;

    ElevationGrid flat = Grid(2, 2, [](int, int) { return 0.0; });
    flat.spacingX = 1e-320; // found by fuzzing: no height step can be taken of it
    EXPECT_FALSE(TerragenWriter::Encode(flat, bytes, error));
    EXPECT_NE(error.find("scale"), std::string::npos) << error;

    EXPECT_FALSE(TerragenWriter::Encode(Hills(1, 3), bytes, error));
    EXPECT_TRUE(bytes.empty());
}

TEST(UsgsDemWriter, FieldForms)
{
    EXPECT_EQ(UsgsDemWriter::I6(5), "     5");
    EXPECT_EQ(UsgsDemWriter::I6(-9999), " -9999");
    // Fortran's form: 24 wide, a mantissa from 0.1 up to 1 and a D before the exponent, so 15 is
    // 0.15 times 10^2.
    EXPECT_EQ(UsgsDemWriter::D24(15.0), "   0.150000000000000D+02");
    EXPECT_EQ(UsgsDemWriter::D24(-0.00125), "  -0.125000000000000D-02");
    EXPECT_EQ(UsgsDemWriter::D24(0.0), "   0.000000000000000D+00");
    EXPECT_EQ(UsgsDemWriter::D24(-648000.0), "  -0.648000000000000D+06");
    EXPECT_EQ(UsgsDemWriter::E12(15.0), "0.150000E+02");
    // 1265.625 lies exactly between two six-digit values and goes to the even one, 0.126562.
    EXPECT_EQ(UsgsDemWriter::E12(1265.625), "0.126562E+04");
    EXPECT_EQ(UsgsDemWriter::E12(1.0), "0.100000E+01");
}

TEST(UsgsDemWriter, RecordsSitInBlocksAtTheirColumns)
{
    // 2 profiles of 200 heights: each takes two blocks (146 + 54 heights).
    ElevationGrid grid = Grid(2, 200, [](int c, int r) { return double(1000 * c + r); });
    // Heights are the row number, with 1000 added in the second column. The rows reach from 3000
    // down to 3000 - 199 * 30 = -2970.
    grid.spacingX = 30.0;
    grid.spacingY = 30.0;
    grid.west = -15.0;
    grid.north = 3000.0;
    std::string bytes;
    std::string error;
    ASSERT_TRUE(UsgsDemWriter::Encode(grid, bytes, error)) << error;
    ASSERT_EQ(bytes.size(), 5u * 1024u);

    const std::string a = bytes.substr(0, 1024);
    EXPECT_EQ(a.substr(0, 21), "Arvelle height export");
    EXPECT_EQ(a.substr(144, 24), "     1     1     2     0") << "level, pattern, a plane, no zone";
    EXPECT_EQ(a.substr(528, 18), "     2     2     4") << "ground and height units metres, four sides";
    // The grid's own coordinates; the edges a hair inside the outermost rows.
    EXPECT_EQ(a.substr(546, 48), UsgsDemWriter::D24(-15.0) + UsgsDemWriter::D24(-2970.0 + 30e-9))
        << "south-west corner";
    EXPECT_EQ(a.substr(570 + 48, 24), UsgsDemWriter::D24(3000.0 - 30e-9)) << "north-east corner";
    EXPECT_EQ(a.substr(738, 48), UsgsDemWriter::D24(0.0) + UsgsDemWriter::D24(1199.0)) << "height range";
    EXPECT_EQ(a.substr(816, 36), "0.300000E+020.300000E+020.100000E+01");
    EXPECT_EQ(a.substr(852, 12), "     1     2");
    EXPECT_EQ(a.find_first_not_of(' ', 864), std::string::npos) << "the rest of the block is blank";

    const std::string b = bytes.substr(1024, 2048);
    EXPECT_EQ(b.substr(0, 24), "     1     1   200     1");
    // The profile starts at the plain -2970, without the hair that the header's corner has.
    EXPECT_EQ(b.substr(24, 48), UsgsDemWriter::D24(-15.0) + UsgsDemWriter::D24(-2970.0));
    EXPECT_EQ(b.substr(96, 48), UsgsDemWriter::D24(0.0) + UsgsDemWriter::D24(199.0)) << "the profile's range";
    // South to north: the grid's last row (199) first.
    EXPECT_EQ(b.substr(144, 12), "   199   198");
    // The heights begin at column 144, and 146 of them end at 144 + 146 * 6 = 1020. The last one
    // there is 199 - 145 = 54.
    EXPECT_EQ(b.substr(144 + 145 * 6, 6), "    54");
    EXPECT_EQ(b.substr(1020, 4), "    ") << "the 147th height does not fit and starts the next block";
    // The remaining 54 heights start at column 0 of the next block, without a header of their own.
    EXPECT_EQ(b.substr(1024, 12), "    53    52");
    EXPECT_EQ(b.substr(1024 + 53 * 6, 6), "     0");
    EXPECT_EQ(b.find_first_not_of(' ', 1024 + 54 * 6), std::string::npos) << "the profile's last block is blank after it";
    EXPECT_EQ(bytes.substr(3072, 24), "     1     2   200     1");
    EXPECT_EQ(bytes.substr(3072 + 24, 24), UsgsDemWriter::D24(15.0)) << "the second profile's x";
}

TEST(UsgsDemWriter, GeographicGridsGoInArcSecondsAndHighHeightsAreRefused)
{
    ElevationGrid grid = Hills(4, 2);
    grid.units = ElevationGrid::Units::Degrees;
    // Written in arc-seconds: -135 * 3600 = -486000, and the southern row at 45 - 90 = -45 degrees
    // gives -162000.
    grid.west = -135.0;
    grid.north = 45.0;
    grid.spacingX = 90.0;
    grid.spacingY = 90.0;
    std::string bytes;
    std::string error;
    ASSERT_TRUE(UsgsDemWriter::Encode(grid, bytes, error)) << error;
    EXPECT_EQ(bytes.substr(156, 6), "     0") << "geographic";
    EXPECT_EQ(bytes.substr(528, 6), "     3") << "arc-seconds";
    EXPECT_EQ(bytes.substr(546, 48), UsgsDemWriter::D24(-486000.0) + UsgsDemWriter::D24(-162000.0));

    grid.heights[3] = 40000.0;
    EXPECT_FALSE(UsgsDemWriter::Encode(grid, bytes, error));
    EXPECT_NE(error.find("32767"), std::string::npos) << error;

    // A spacing whose exponent would not fit the fields (found by fuzzing).
    grid.heights[3] = 0.0;
    grid.spacingX = 1e-120;
    EXPECT_FALSE(UsgsDemWriter::Encode(grid, bytes, error));
    EXPECT_NE(error.find("spacing"), std::string::npos) << error;
    // The first Encode filled this string; a refusal must not leave those bytes for a caller to
    // save.
    EXPECT_TRUE(bytes.empty());
}

TEST(UsgsDemWriter, GdalReadsAPlaneInMetresWithTheSamplesWhereTheGridAndTheBtPutThem)
{
    if (!GdalRaster::Available())
        GTEST_SKIP() << "gdal_translate is not installed (scripts/setup.sh puts it in for the test suite)";
    ScratchFolder scratch;
    // As an area's export samples: the columns centred on the origin, the
    // rows on whole multiples of the spacing (centred for an odd count, half
    // a spacing north of that for an even one).
    for (const auto& [columns, rows] : {std::pair{9, 7}, std::pair{6, 8}, std::pair{128, 128}})
    {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        ElevationGrid grid = Hills(columns, rows);
        grid.spacingX = 1000.0 / (columns - 1);
        grid.spacingY = 1000.0 / (rows - 1);
        grid.west = -500.0;
        // For 8 rows 500 m is 3.5 spacings, and half a spacing more makes it 4. For 7 rows it is 3
        // already.
        grid.north = 500.0 + (rows % 2 == 0 ? 0.5 * grid.spacingY : 0.0);
        std::string error;
        ASSERT_TRUE(UsgsDemWriter::Write(grid, scratch.File("area.dem"), error)) << error;
        ASSERT_TRUE(BtWriter::Write(grid, scratch.File("area.bt"), error)) << error;
        GdalRaster dem;
        GdalRaster bt;
        ASSERT_TRUE(GdalRaster::Read(scratch.File("area.dem"), dem, error)) << error;
        ASSERT_TRUE(GdalRaster::Read(scratch.File("area.bt"), bt, error)) << error;
        ASSERT_EQ(dem.width, columns);
        ASSERT_EQ(dem.height, rows);
        ASSERT_EQ(bt.width, columns);
        ASSERT_EQ(bt.height, rows);
        // Within what the spacing's six digits in the DEM carry.
        for (int c = 0; c < columns; ++c)
        {
            EXPECT_NEAR(dem.columnX[std::size_t(c)], grid.west + c * grid.spacingX, 1e-2) << c;
            EXPECT_NEAR(bt.columnX[std::size_t(c)], grid.west + c * grid.spacingX, 1e-2) << c;
        }
        for (int r = 0; r < rows; ++r)
        {
            // With 7 rows the spacing 166.6667 is written as 166.667, an error that grows to 0.002
            // m over six steps, well inside 1e-2.
            EXPECT_NEAR(dem.rowY[std::size_t(r)], grid.north - r * grid.spacingY, 1e-2) << r;
            EXPECT_NEAR(bt.rowY[std::size_t(r)], grid.north - r * grid.spacingY, 1e-2) << r;
            for (int c = 0; c < columns; ++c)
            {
                // The DEM stores whole metres, so half a metre is its rounding error; BT holds
                // floats.
                EXPECT_NEAR(dem.At(c, r), grid.At(c, r), 0.5);
                EXPECT_NEAR(bt.At(c, r), grid.At(c, r), 1e-3);
            }
        }
        std::string system;
        ASSERT_TRUE(GdalRaster::CoordinateSystem(scratch.File("area.dem"), system, error)) << error;
        EXPECT_NE(system.find("engcrs"), std::string::npos) << "a local plane: " << system;
        EXPECT_NE(system.find("lengthunit[\"meter\",1]"), std::string::npos) << system;
        EXPECT_EQ(system.find("geogcrs"), std::string::npos) << "not latitude and longitude: " << system;
    }
}

TEST(ElevationWriters, WriteBesideTheNameAndKeepAnExistingFileOnFailure)
{
    ScratchFolder scratch;
    // Holds known bytes, so a writer that opened the target before checking the grid would destroy
    // them visibly.
    const std::string existing = scratch.Write("old.dem", "old bytes");
    ElevationGrid broken = Hills(3, 3);
    broken.heights[0] = std::nan("");
    std::string error;
    EXPECT_FALSE(UsgsDemWriter::Write(broken, existing, error));
    EXPECT_FALSE(BtWriter::Write(broken, existing, error));
    EXPECT_FALSE(TerragenWriter::Write(broken, existing, error));
    EXPECT_FALSE(HeightImageWriter::Write(broken, HeightImageWriter::Kind::Png, 16, existing, error));
    EXPECT_EQ(FileBytes(existing), "old bytes");

    EXPECT_FALSE(BtWriter::Write(Hills(3, 3), scratch.File("none/x.bt"), error));
    EXPECT_NE(error.find("x.bt"), std::string::npos) << error;
    EXPECT_FALSE(HeightImageWriter::Write(Hills(3, 3), HeightImageWriter::Kind::Pgm, 8, scratch.File("none/x.pgm"),
                                          error));
    EXPECT_NE(error.find("x.pgm"), std::string::npos) << error;
    // The one entry is old.dem; a half-written or temporary file would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1) << "nothing left behind";
}

// Every format read back by GDAL matches the heights within one quantum.
TEST(ElevationWriters, GdalReadsEveryFormatBack)
{
    if (!GdalRaster::Available())
        GTEST_SKIP() << "gdal_translate is not installed (scripts/setup.sh puts it in for the test suite)";
    ScratchFolder scratch;
    ElevationGrid grid = Hills(23, 17);
    grid.spacingX = 25.0;
    grid.spacingY = 20.0;
    grid.west = -275.0;
    grid.north = 160.0;
    double lo = 0.0;
    double hi = 0.0;
    grid.Range(lo, hi);

    // Needed here for Quantum(), the height step that the Terragen file can resolve.
    TerragenWriter::Scaling terragen;
    std::string error;
    ASSERT_TRUE(TerragenWriter::ChooseScaling(grid, terragen, error)) << error;
    // One format: write makes the file, height turns a value read by GDAL back into metres, and
    // quantum is the largest error allowed.
    struct Case
    {
        const char* name;
        std::function<bool(const std::string&, std::string&)> write;
        // A value GDAL reads back, as a height.
        std::function<double(double)> height;
        double quantum;
    };
    const auto image = [&](HeightImageWriter::Kind kind, int bits) {
        // The kind and the bits are copied because the inner function outlives this call; grid
        // lives until the test ends and is taken by reference.
        return [=, &grid](const std::string& path, std::string& why) {
            return HeightImageWriter::Write(grid, kind, bits, path, why);
        };
    };
    // The reverse of QuantiseHeight: sample 0 gives lo and sample top gives hi.
    const auto level = [lo, hi](double top) { return [=](double v) { return lo + v * (hi - lo) / top; }; };
    const auto same = [](double v) { return v; };
    const Case cases[] = {
        {"h8.png", image(HeightImageWriter::Kind::Png, 8), level(255), (hi - lo) / 255},
        {"h16.png", image(HeightImageWriter::Kind::Png, 16), level(65535), (hi - lo) / 65535},
        {"h8.pgm", image(HeightImageWriter::Kind::Pgm, 8), level(255), (hi - lo) / 255},
        {"h16.pgm", image(HeightImageWriter::Kind::Pgm, 16), level(65535), (hi - lo) / 65535},
        {"h.bt", [&](const std::string& p, std::string& why) { return BtWriter::Write(grid, p, why); }, same, 1e-3},
        {"h.dem", [&](const std::string& p, std::string& why) { return UsgsDemWriter::Write(grid, p, why); }, same,
         1.0},
        {"h.ter", [&](const std::string& p, std::string& why) { return TerragenWriter::Write(grid, p, why); }, same,
         terragen.Quantum()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.File(c.name);
        ASSERT_TRUE(c.write(path, error)) << error;
        GdalRaster raster;
        ASSERT_TRUE(GdalRaster::Read(path, raster, error)) << error;
        ASSERT_EQ(raster.width, grid.width);
        ASSERT_EQ(raster.height, grid.height);
        // The worst error is gathered first, so a bad format reports one number and not up to 23 *
        // 17 failures.
        double worst = 0.0;
        for (int r = 0; r < grid.height; ++r)
            for (int col = 0; col < grid.width; ++col)
                worst = std::max(worst, std::fabs(c.height(raster.At(col, r)) - grid.At(col, r)));
        EXPECT_LE(worst, c.quantum);
    }
}
