#include <algorithm>
#include <vector>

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

// A skipped element holds zeros, not a place: the other neighbour on its axis
// stands in, and an element with no evaluated neighbour keeps its own dP.
TEST(FunContext, FindBestdPLooksPastSkippedNeighbours)
{
    const struct
    {
        std::vector<int> skipped;
        int column, row;
        double expected;
        bool measured;
    } cases[] = {
        {{}, 0, 0, 2.0, true},
        {{3}, 0, 0, 0.5, true},            // lower skipped, no upper: the row step alone
        {{7}, 1, 1, 2.0, true},            // lower skipped: the upper one
        {{8}, 1, 2, 2.0, true},            // right skipped: the left one, and the upper
        {{3, 5}, 1, 1, 2.0, true},         // both across skipped: the lower one alone
        {{1, 3}, 0, 0, 0.125, false},      // both neighbours skipped, none on the other side
        {{1, 3, 5, 7}, 1, 1, 0.125, false},
    };
    for (const auto& c : cases)
    {
        // 3 x 3, x steps 0.5 along a row, rows 2.0 apart, far from the origin.
        FunContext block[9];
        Vec4d positions[9];
        for (int e = 0; e < 9; ++e)
        {
            positions[e] = Vec4d(10.0 + 0.5 * (e % 3), 0.0, 2.0 * (e / 3), 0.0);
            block[e].dP = 0.125;
        }
        for (const int s : c.skipped)
        {
            block[s].evaluate = 0;
            positions[s] = Vec4d(0.0);
        }
        EXPECT_DOUBLE_EQ(FunContext::FindBestdP(c.column, 3, c.row, 3, positions, block), c.expected)
            << c.column << ", " << c.row << " with " << c.skipped.size() << " skipped";
        EXPECT_EQ(FunContext::HasEvaluatedNeighbour(c.column, 3, c.row, 3, block), c.measured);
    }
    const FunContext lone[1];
    EXPECT_FALSE(FunContext::HasEvaluatedNeighbour(0, 1, 0, 1, lone)) << "a single element has no neighbour";
}
