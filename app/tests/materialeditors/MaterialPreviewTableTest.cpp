// The material previews' sample: a file of exactly 22500 position and
// normal records fills the table; any other file leaves it as it was.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornTesting/ScratchFolder.h"
#include "VornUtil/VornOutputStream.h"
#include "materialeditors/MaterialPreviewTable.h"

namespace
{
using Table = MaterialPreviewTable;

// Record i: position (i, 2i, -i), normal (0, 0, 1); the value at index
// poison, when given, replaced by infinity (the encoding holds no NaN).
std::string Sample(int records, int poison = -1)
{
    // The six values of a record follow one another with no header, so the length of the result
    // depends only on the number of records.
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    // Counts single values over all records, so poison is 6 * record + field, with fields 0 to 2
    // the position and 3 to 5 the normal. The default -1 matches no index.
    int index = 0;
    for (int i = 0; i < records; ++i)
        for (double v : {double(i), 2.0 * i, -double(i), 0.0, 0.0, 1.0})
            out << (index++ == poison ? HUGE_VAL : v);
    return bytes.str();
}
} // namespace

TEST(MaterialPreviewTable, ReadsTheSampleRecordByRecord)
{
    ScratchFolder folder;
    Table table;
    EXPECT_EQ(table.GetPoints().size(), 3u * Table::Points);
    // Element 3 is the x of point 1, which the sample sets to 1, so a zero here can only be the
    // state before reading.
    EXPECT_EQ(table.GetPoints()[3], 0.0f) << "zeros before a sample";
    const std::string bytes = Sample(Table::Points);
    ASSERT_EQ(bytes.size(), std::size_t(Table::Points) * Table::RecordBytes);
    ASSERT_TRUE(table.Read(folder.Write("preview.dat", bytes)));
    const int last = Table::Points - 1;
    // Element 22 is the y of record 7, that is 2 * 7 = 14.
    EXPECT_EQ(table.GetPoints()[3 * 7 + 1], 14.0f);
    EXPECT_EQ(table.GetPoints()[3 * last + 2], -float(last));
    EXPECT_EQ(table.GetNormals()[3 * last + 2], 1.0f);
    EXPECT_EQ(table.GetNormals()[3 * last], 0.0f);
    // The file holds positions and normals only, so this side does not come from its data.
    EXPECT_DOUBLE_EQ(table.GetSide(), 100000.0);
}

TEST(MaterialPreviewTable, RefusesAnyOtherFileAndKeepsWhatItHeld)
{
    ScratchFolder folder;
    Table table;
    // A good sample goes in first, so that a refused file has something it could spoil.
    ASSERT_TRUE(table.Read(folder.Write("good.dat", Sample(Table::Points))));
    std::string longer = Sample(Table::Points);
    longer += '\0';
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"short", Sample(Table::Points - 1)},
        {"longer", longer},
        {"empty", ""},
        {"infinite", Sample(Table::Points, 6 * 500 + 4)},
        {"too large for a float", [] {
             // The encoded 1e300 takes the place of the sample's first ten bytes. It is finite as
             // a double but beyond the largest float, about 3.4e38, so a check for infinity on the
             // double alone would let it through.
             std::string b = Sample(Table::Points);
             std::ostringstream big(std::ios::binary);
             VornOutputStream out(big);
             out << 1e300;
             return big.str() + b.substr(10);
         }()},
    };
    for (const auto& c : cases)
    {
        EXPECT_FALSE(table.Read(folder.Write("bad.dat", c.bytes))) << c.name;
        EXPECT_EQ(table.GetPoints()[3 * 7 + 1], 14.0f) << c.name;
        // This is the y of normal 500, the very value the infinite case replaces (6 * 500 + 4). It
        // would show a table that was filled before the whole file had been checked.
        EXPECT_EQ(table.GetNormals()[3 * 500 + 1], 0.0f) << c.name;
    }
    EXPECT_FALSE(table.Read(folder.File("missing.dat")));
    EXPECT_EQ(table.GetPoints()[3 * 7 + 1], 14.0f);
}

TEST(MaterialPreviewTable, TakesASampleOfItsOwnSizeOnly)
{
    Table table;
    const std::vector<float> points(3 * Table::Points, 2.5f);
    const std::vector<float> normals(3 * Table::Points, 0.5f);
    ASSERT_TRUE(table.Set(points, normals, 25000.0));
    EXPECT_EQ(table.GetPoints()[77], 2.5f);
    EXPECT_EQ(table.GetSide(), 25000.0);
    // Each case spoils one argument and keeps the others valid, so each check has to refuse on its
    // own.
    const struct
    {
        const char* name;
        std::vector<float> points, normals;
        double side;
    } cases[] = {
        {"short points", std::vector<float>(3), normals, 1000.0},
        {"long normals", points, std::vector<float>(3 * Table::Points + 3), 1000.0},
        {"zero side", points, normals, 0.0},
        {"negative side", points, normals, -5.0},
        {"side not a number", points, normals, std::nan("")},
    };
    for (const auto& c : cases)
    {
        EXPECT_FALSE(table.Set(c.points, c.normals, c.side)) << c.name;
        // A refused call must leave the side of the accepted one, even where the side it passed,
        // 1000, was valid.
        EXPECT_EQ(table.GetSide(), 25000.0) << c.name;
        EXPECT_EQ(table.GetPoints().size(), 3u * Table::Points) << c.name;
    }
}
