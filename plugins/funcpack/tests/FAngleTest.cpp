/*
 * Checks a node that gives the direction of the difference between two vectors in degrees,
 * measured in the x-y plane from +y towards +x. The z parts have no effect, and the inputs stay
 * Vec3d whatever type is asked for.
 */
#include "FAngle.h"
#include "FuncTestSupport.h"

using FAngleTest = FuncNodeTest;

TEST_F(FAngleTest, DirectionOfTheDifferenceInDegrees)
{
    struct Case
    {
        Vec3d a, b;
        double degrees;
    };
    // The first case has the difference (1, 0) and gives 90; the fifth has (-1, -1) and gives
    // -135. Equal vectors have no direction and give 0.
    const Case cases[] = {
        {{3, 0, 7}, {2, 0, -5}, 90.0},
        {{0, 1, 4}, {0, 0, 0}, 0.0},
        {{0, -1, 0}, {0, 0, 9}, 180.0},
        {{-1, 0, 0}, {0, 0, 0}, -90.0},
        {{-1, -1, 0}, {0, 0, 0}, -135.0},
        {{2, 2, 2}, {2, 2, 2}, 0.0},
    };
    for (const Case& c : cases)
    {
        FAngle n;
        SetInput(n, FAngle::Vector1, c.a);
        SetInput(n, FAngle::Vector2, c.b);
        ExpectPointAndBlock(n, c.degrees);
        ExpectPointAndBlock(n, static_cast<int>(c.degrees));
        // Colours carry the angle in all three channels with an alpha of 1, while a quaternion
        // carries it in its last component alone.
        ExpectPointAndBlock(n, ColorA(c.degrees, c.degrees, c.degrees, 1.0));
        ExpectPointAndBlock(n, Quaternion(0.0, 0.0, 0.0, c.degrees));
        ExpectPointAndBlock(n, Vec2d(c.degrees));
    }
}

TEST_F(FAngleTest, EqualInputsGiveZeroEverywhereButAlphaAndText)
{
    FAngle n;
    ExpectPointAndBlock(n, Vec4d(0.0));
    ExpectPointAndBlock(n, Color(0.0));
    ExpectPointAndBlock(n, ColorA(0.0, 0.0, 0.0, 1.0));
    ExpectPointAndBlock(n, std::string("0.000000"));
}

TEST_F(FAngleTest, FixedVectorInputs)
{
    FAngle n;
    ASSERT_EQ(2, n.NumParams());
    const char* names[] = {"Vector 1", "Vector 2"};
    for (int i = 0; i < 2; ++i)
    {
        auto* p = dynamic_cast<SParam<Vec3d>*>(n.GetParam(i));
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(names[i], p->GetName());
        EXPECT_EQ(1, p->IsVisible());
        EXPECT_EQ(Vec3d(0.0), p->Value());
        EXPECT_EQ(Vec3d(-1e50), p->minimum);
        EXPECT_EQ(Vec3d(1e50), p->maximum);
    }
    // The request for a double must leave the input a Vec3d.
    n.CreateDefaultParameter(0, PT_DOUBLE);
    EXPECT_EQ(PT_VEC3D, n.GetParam(0)->Type());
    EXPECT_EQ("Angle", n.Name());
}
