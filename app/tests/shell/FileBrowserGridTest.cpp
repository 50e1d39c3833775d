// The library browser's cell geometry: columns, content height, hit tests on
// cell borders, and the scroll offset drawing and hit testing share.
#include <gtest/gtest.h>

#include "shell/FileBrowserGrid.h"

TEST(FileBrowserGrid, ColumnsFollowTheWidthWithOneAtLeast)
{
    // Each cell is 100 wide and a column that only partly fits is not counted, so 459 gives 4. Any
    // width below 200, even 0, still gives one column.
    const struct
    {
        int width;
        int columns;
    } cases[] = {{0, 1}, {60, 1}, {99, 1}, {100, 1}, {199, 1}, {200, 2}, {459, 4}, {1000, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(FileBrowserGrid(c.width, 0).Columns(), c.columns) << c.width;
}

TEST(FileBrowserGrid, CellsFillRowsFromTheLeft)
{
    // At 320 wide three columns fit, so entry 3 wraps to x 0 in the second row, one icon row of 85
    // down.
    const FileBrowserGrid icons(320, 0);
    EXPECT_EQ(icons.CellX(0), 0);
    EXPECT_EQ(icons.CellX(2), 200);
    EXPECT_EQ(icons.CellX(3), 0);
    EXPECT_EQ(icons.CellY(3), 85);
    const FileBrowserGrid names(320, 1);
    // Mode 1 has rows 20 high: entry 7 is in row 7 / 3 = 2, at y 40.
    EXPECT_EQ(names.CellY(7), 40);
    EXPECT_EQ(names.CellHeight(), 20);
}

TEST(FileBrowserGrid, ContentHeightCountsRowsWithOneEmptyRow)
{
    // Four columns fit in 450, so the fifth entry opens a second row and the height goes from 85
    // to 170.
    EXPECT_EQ(FileBrowserGrid(450, 0).ContentHeight(0), 85);
    EXPECT_EQ(FileBrowserGrid(450, 0).ContentHeight(4), 85);
    EXPECT_EQ(FileBrowserGrid(450, 0).ContentHeight(5), 170);
    EXPECT_EQ(FileBrowserGrid(50, 1).ContentHeight(3), 60);
}

TEST(FileBrowserGrid, HitsOnlyStrictlyInsideACell)
{
    // Two columns and three entries: the second row has an entry on its left only, which makes
    // (150, 120) a miss.
    const FileBrowserGrid grid(250, 0);
    const struct
    {
        int x;
        int y;
        int index;
    } cases[] = {
        {50, 40, 0},   {150, 40, 1},  {50, 120, 2},   // inside
        {100, 40, -1}, {50, 85, -1},  {0, 40, -1},    // border lines belong to no cell
        {220, 40, -1},                                 // right of the last column
        {150, 120, -1},                                // past the last entry
        {1, 1, 0},     {99, 84, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.HitTest(c.x, c.y, 3), c.index) << c.x << "," << c.y;
}

TEST(FileBrowserGrid, ScrollOffsetIsTheSlidersShareOfWhatDoesNotFit)
{
    EXPECT_EQ(FileBrowserGrid::ScrollOffset(false, 1.0, 500, 200), 0);
    EXPECT_EQ(FileBrowserGrid::ScrollOffset(true, 0.0, 500, 200), 0);
    EXPECT_EQ(FileBrowserGrid::ScrollOffset(true, 1.0, 500, 200), 300);
    // Half of the 301 that does not fit is 150.5, which must come out as 151, not cut to 150.
    EXPECT_EQ(FileBrowserGrid::ScrollOffset(true, 0.5, 501, 200), 151);
}
