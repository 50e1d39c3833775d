/*
 * Checks the double and float 2D boxes and the double 3D box on point tests, growth, intersection,
 * corners and size. Boxes whose min lies above their max play two parts: they are what Empty()
 * reports, and they are the start from which Include grows a box. Results are compared exactly,
 * which works because the inputs pass through min and max choices and simple differences.
 */
#include "ValueTestSupport.h"

TEST(BBox, TwoDimensionalBoxes)
{
    const BBox2d box(Vec2d(0, 0), Vec2d(1, 1));
    struct Case
    {
        Vec2d p;
        int inside;
        int fudgeInside;
    };
    // Points on the border count as inside. With a margin of 0.001, 1.0001 and -0.0009 are near
    // enough, while 1.002 and -0.01 are not.
    const Case cases[] = {
        {{1, 1}, 1, 1},
        {{0, 0}, 1, 1},
        {{0.5, 0.5}, 1, 1},
        {{1.0001, 0}, 0, 1},
        {{0, -0.0009}, 0, 1},
        {{0, 1.002}, 0, 0},
        {{-0.01, 0.5}, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.p));
        EXPECT_EQ(box.Inside(c.p), c.inside);
        EXPECT_EQ(box.FudgeInside(c.p, 0.001), c.fudgeInside);
        // The float box must agree on the same points; 1.0001 is still distinct from 1 in float.
        const fBBox2d fbox(fVec2d(0, 0), fVec2d(1, 1));
        EXPECT_EQ(fbox.Inside(fVec2d(c.p)), c.inside);
        EXPECT_EQ(fbox.FudgeInside(fVec2d(c.p), 0.001f), c.fudgeInside);
    }

    EXPECT_EQ(box.Empty(), 0);
    // One inverted axis is enough: x runs from 2 to 1 here while y is in order.
    EXPECT_EQ(BBox2d(Vec2d(2, 0), Vec2d(1, 1)).Empty(), 1);
    EXPECT_EQ(BBox2d(Vec2d(0, 2), Vec2d(1, 1)).Empty(), 1);
    EXPECT_EQ(fBBox2d(fVec2d(0, 2), fVec2d(1, 1)).Empty(), 1);

    // With min far above max, the first point included replaces both ends.
    BBox2d grown(Vec2d(1e50), Vec2d(-1e50));
    grown.Include(Vec2d(1, 2));
    EXPECT_EQ(grown.min, Vec2d(1, 2));
    EXPECT_EQ(grown.max, Vec2d(1, 2));
    grown.Include(Vec2d(-1, 5));
    EXPECT_EQ(grown.min, Vec2d(-1, 2));
    EXPECT_EQ(grown.max, Vec2d(1, 5));
    // The sides are 2 and 3.
    EXPECT_EQ(grown.MaxDimension(), 3.0);
    EXPECT_EQ(BBox2d(Vec2d(0, 0), Vec2d(4, 3)).MaxDimension(), 4.0);

    // 1e50 does not fit a float, so the float box starts from 1e30.
    fBBox2d fgrown(fVec2d(1e30f), fVec2d(-1e30f));
    fgrown.Include(Vec2d(0.1, 2));
    EXPECT_EQ(fgrown.min, fVec2d(0.1f, 2));
    fgrown.Include(fVec2d(3, -1));
    EXPECT_EQ(fgrown.max, fVec2d(3, 2));
    EXPECT_EQ(fgrown.MaxDimension(), 3.0f);

    const BBox2d other(Vec2d(0.5, -1), Vec2d(2, 0.5));
    // Takes the larger min and the smaller max on each axis: x from 0.5 to 1, y from 0 to 0.5.
    const BBox2d both = box.Intersection(other);
    EXPECT_EQ(both.min, Vec2d(0.5, 0));
    EXPECT_EQ(both.max, Vec2d(1, 0.5));
    // Apart, the same rule gives min (3, 3) and max (1, 1), which is an inverted and so empty box.
    EXPECT_EQ(box.Intersection(BBox2d(Vec2d(3, 3), Vec2d(4, 4))).Empty(), 1);
    const fBBox2d fboth = fBBox2d(fVec2d(0, 0), fVec2d(1, 1)).Intersection(fBBox2d(fVec2d(0.5, -1), fVec2d(2, 0.5)));
    EXPECT_EQ(fboth.min, fVec2d(0.5, 0));
    EXPECT_EQ(fboth.max, fVec2d(1, 0.5));
}

TEST(BBox, ThreeDimensionalBoxes)
{
    BBox3d box(Vec3d(1e50), Vec3d(-1e50));
    EXPECT_EQ(box.Empty(), 1);
    box.Include(Vec3d(1, 2, 3));
    EXPECT_EQ(box.min, Vec3d(1, 2, 3));
    EXPECT_EQ(box.max, Vec3d(1, 2, 3));
    EXPECT_EQ(box.Empty(), 0);
    box.Include(Vec3d(0, 5, 3));
    EXPECT_EQ(box.min, Vec3d(0, 2, 3));
    EXPECT_EQ(box.max, Vec3d(1, 5, 3));

    const BBox3d b(Vec3d(0, 0, 0), Vec3d(1, 2, 3));
    Vec3d corners[8];
    b.GetCorners(corners);
    // The index bits pick the low side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is low x,
    // high y, low z: (0, 2, 0).
    const Vec3d want[8] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {0, 0, 3}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(corners[i], want[i]) << "corner " << i;

    EXPECT_EQ(b.MaxDimension(), 3.0);
    EXPECT_EQ(BBox3d(Vec3d(0), Vec3d(5, 1, 2)).MaxDimension(), 5.0);
    EXPECT_EQ(BBox3d(Vec3d(0), Vec3d(1, 6, 2)).MaxDimension(), 6.0);

    EXPECT_EQ(b.Inside(Vec3d(1, 2, 3)), 1);
    EXPECT_EQ(b.Inside(Vec3d(0.5, 2.1, 1)), 0);
    EXPECT_EQ(b.Inside(Vec3d(0.5, 1, -0.1)), 0);
    // A box is inside when both its ends are; sharing the max corner is allowed.
    EXPECT_EQ(b.Inside(BBox3d(Vec3d(0.5), Vec3d(1, 2, 3))), 1);
    EXPECT_EQ(b.Inside(BBox3d(Vec3d(0.5), Vec3d(1, 2, 3.5))), 0);

    const BBox3d other(Vec3d(0.5, -1, 1), Vec3d(4, 1, 2));
    const BBox3d both = b.Intersection(other);
    EXPECT_EQ(both.min, Vec3d(0.5, 0, 1));
    EXPECT_EQ(both.max, Vec3d(1, 1, 2));
    // The sum is the smallest box around both.
    const BBox3d all = b + other;
    EXPECT_EQ(all.min, Vec3d(0, -1, 0));
    EXPECT_EQ(all.max, Vec3d(4, 2, 3));

    const BBox3d disjoint = b.Intersection(BBox3d(Vec3d(5), Vec3d(6)));
    EXPECT_EQ(disjoint.Empty(), 1);
}
