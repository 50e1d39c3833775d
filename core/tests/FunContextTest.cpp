#include <algorithm>

#include <gtest/gtest.h>

#include "VornCore/FunContext.h"

TEST(FunContext, FreshContextEvaluatesAtTheOrigin)
{
    FunContext c;
    EXPECT_EQ(c.evaluate, 1);
    EXPECT_EQ(c.position, Vec3d(0.0, 0.0, 0.0));
    EXPECT_EQ(c.dP, 1.0);
    EXPECT_EQ(c.camera, nullptr);
    EXPECT_EQ(c.lights, nullptr);
}

// A 3 x 2 block, positions in feature units: x steps 0.5 along a row, rows
// 2.0 apart (in z, as a 3-D position in the first components).
TEST(FunContext, FindBestdPTakesTheLargerNeighbourDistance)
{
    FunContext block[6];
    Vec4d positions[6];
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            positions[y * 3 + x] = Vec4d(0.5 * x, 0.0, 2.0 * y, 0.0);

    const struct
    {
        int column, nx, row, ny;
        double expected;
    } cases[] = {
        {0, 3, 0, 2, 2.0}, {2, 3, 1, 2, 2.0},  // right or left neighbour 0.5, lower or upper 2.0
        {1, 3, 0, 1, 0.5},                     // one row: only the row step
        {0, 1, 0, 2, 0.5},                     // one column: the next element is the one below
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FunContext::FindBestdP(c.column, c.nx, c.row, c.ny, positions, block), c.expected);

    block[0].dP = 0.125;
    EXPECT_EQ(FunContext::FindBestdP(0, 1, 0, 1, positions, block), 0.125) << "a single element keeps its dP";

    Vec2d coords[4] = {Vec2d(0.0, 0.0), Vec2d(3.0, 4.0), Vec2d(0.0, 1.0), Vec2d(3.0, 5.0)};
    EXPECT_DOUBLE_EQ(FunContext::FindBestdP(1, 2, 0, 2, coords, block), 5.0);
    EXPECT_DOUBLE_EQ(FunContext::FindBestdP(0, 2, 1, 2, coords, block), std::max(1.0, 5.0));
}
