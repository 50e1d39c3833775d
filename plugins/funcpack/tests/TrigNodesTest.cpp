/*
 * Checks sine, cosine and tangent of angles in degrees. A helper evaluates a node both ways,
 * requires the two to agree, and hands the value back, so that the tests can choose an exact or a
 * tolerant comparison.
 */
#include <cmath>

#include "FCosine.h"
#include "FSine.h"
#include "FTan.h"
#include "FuncTestSupport.h"

using TrigNodesTest = FuncNodeTest;

namespace
{
// A mismatch between point and block is recorded without stopping, and the per-point value is
// returned in either case.
template <class Node, class T>
T PointOf(const T& v)
{
    Node n;
    SetInput(n, 0, v);
    const T point = EvalAs<T>(n);
    for (const T& b : BlockAs<T>(n))
        EXPECT_TRUE(Same(point, b)) << Show(point) << " per point, " << Show(b) << " per block";
    return point;
}
} // namespace

TEST_F(TrigNodesTest, AnglesInDegrees)
{
    EXPECT_DOUBLE_EQ(1.0, PointOf<FSine>(90.0));
    EXPECT_DOUBLE_EQ(0.5, PointOf<FSine>(30.0));
    EXPECT_EQ(1, PointOf<FSine>(90));
    // The sine 0.5 is cut to 0 in an int.
    EXPECT_EQ(0, PointOf<FSine>(30));
    // Pi has no exact double, so the sine of 180 degrees is a tiny remainder, and the node must
    // not snap it to 0.
    const double sin180 = PointOf<FSine>(180.0);
    EXPECT_NE(0.0, sin180);
    EXPECT_LT(std::fabs(sin180), 1e-15);

    EXPECT_EQ(1.0, PointOf<FCosine>(0.0));
    EXPECT_EQ(-1.0, PointOf<FCosine>(180.0));
    const double cos90 = PointOf<FCosine>(90.0);
    EXPECT_NE(0.0, cos90);
    EXPECT_LT(std::fabs(cos90), 1e-15);

    EXPECT_DOUBLE_EQ(1.0, PointOf<FTan>(45.0));
    // For the same reason the tangent at 90 degrees is huge but finite.
    const double pole = PointOf<FTan>(90.0);
    EXPECT_TRUE(std::isfinite(pole));
    EXPECT_GT(std::fabs(pole), 1e15);
}

TEST_F(TrigNodesTest, EveryComponentButOnlyTheScalarPartOfAQuaternion)
{
    const Vec3d v = PointOf<FCosine>(Vec3d(0, 60, 180));
    EXPECT_DOUBLE_EQ(1.0, v.x);
    EXPECT_DOUBLE_EQ(0.5, v.y);
    EXPECT_DOUBLE_EQ(-1.0, v.z);
    // Alpha is treated as an angle like the other channels.
    const ColorA c = PointOf<FCosine>(ColorA(0.0, 0.0, 0.0, 90.0));
    EXPECT_EQ(1.0, c.r);
    EXPECT_LT(std::fabs(c.a), 1e-15);
    // x and z come back as given; w = 90 becomes 1.
    const Quaternion q = PointOf<FSine>(Quaternion(10, 20, 30, 90));
    EXPECT_EQ(10.0, q.x);
    EXPECT_EQ(30.0, q.z);
    EXPECT_DOUBLE_EQ(1.0, q.w);
    EXPECT_EQ("45", PointOf<FTan>(std::string("45")));
    EXPECT_TRUE(std::isnan(PointOf<FSine>(std::nan(""))));
}
