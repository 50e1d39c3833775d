/*
 * Compares the crater's height with hand-worked values at distances from the centre, then checks
 * the joins between its pieces, extreme scales and radii that are not positive. The first test
 * goes through the node and its defaults; the others call the static Profile directly.
 */
#include "FCrater.h"
#include "FuncTestSupport.h"

using FCraterTest = FuncNodeTest;

TEST_F(FCraterTest, ProfileFollowsTheTableOfDistances)
{
    FCrater node;
    const struct
    {
        Vec2d p;
        double expected;
    } cases[] = {
        {Vec2d(0.0, 0.0), 0.08 - 0.2},
        {Vec2d(0.1, 0.0), 0.08 * 0.421875 - 0.2},
        {Vec2d(0.2, 0.0), -0.2},
        {Vec2d(1.0, 0.0), 0.15},
        {Vec2d(0.6, 0.8), 0.15},
        {Vec2d(1.35, 0.0), 0.0},
        {Vec2d(2.0, 0.0), 0.0},
    };
    for (const auto& c : cases)
    {
        SetInput(node, FCrater::Position, c.p);
        EXPECT_NEAR(EvalAs<double>(node), c.expected, 1e-15) << c.p.x << ", " << c.p.y;
    }
    SetInput(node, FCrater::Position, Vec2d(1.0, 0.0));
    ExpectPointAndBlock(node, ColorA(0.15, 0.15, 0.15, 1.0));
}

TEST_F(FCraterTest, PiecesMeetWithoutJumps)
{
    for (const double edge : {0.2, 1.0, 1.35})
    {
        const double below = FCrater::Profile(Vec2d(edge - 1e-9, 0.0), 1.0, 0.2, 0.15, 0.08);
        const double above = FCrater::Profile(Vec2d(edge + 1e-9, 0.0), 1.0, 0.2, 0.15, 0.08);
        EXPECT_NEAR(below, above, 1e-6) << edge;
    }
}

// Distances whose squares underflow or overflow keep the crater's shape.
TEST_F(FCraterTest, TinyAndHugeCratersKeepTheirShape)
{
    // 1e-200 squared becomes 0 and 1e200 squared becomes infinity in a double. Point and radius
    // are scaled together, so the height must not change.
    for (const double scale : {1e-200, 1e200})
        for (const Vec2d p : {Vec2d(0.1, 0.0), Vec2d(0.6, 0.8), Vec2d(1.2, 0.0)})
            EXPECT_NEAR(FCrater::Profile(p * scale, scale, 0.2, 0.15, 0.08), FCrater::Profile(p, 1.0, 0.2, 0.15, 0.08),
                        1e-12)
                << scale << " at " << p.x << ", " << p.y;
}

TEST_F(FCraterTest, NoRadiusGivesNothingAnywhere)
{
    for (const double radius : {0.0, -2.0})
        for (const double x : {0.0, 0.5, 3.0})
            EXPECT_EQ(FCrater::Profile(Vec2d(x, 0.0), radius, 0.2, 0.15, 0.08), 0.0);
}
