/*
 * Tests three nodes that build a vector from numbers, pick one component out of a vector, and
 * scale a vector to a given length. Each node is then read as several types, which fixes how its
 * result converts. The scaling tests go on to zero, subnormal and very large vectors, where a
 * plain sum of squares would fail.
 */
#include "FDeMultiplex.h"
#include "FMultiplex.h"
#include "FSetVecLength.h"
#include "FuncTestSupport.h"

using VectorNodesTest = FuncNodeTest;

TEST_F(VectorNodesTest, CombineFourNumbersIntoAVector)
{
    FMultiplex n;
    ASSERT_EQ(4, n.NumParams());
    const char* names[] = {"X component", "Y component", "Z component", "W component"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(names[i], n.GetParam(i)->GetName());
        EXPECT_EQ(PT_DOUBLE, n.GetParam(i)->Type());
        // The double sum matters: it keeps the input a PT_DOUBLE parameter, where a plain i + 1
        // would pass an int.
        SetInput(n, i, i + 1.0);
    }
    ExpectPointAndBlock(n, Vec4d(1, 2, 3, 4));
    // Shorter types take the leading components, and a single number takes X.
    ExpectPointAndBlock(n, Vec2d(1, 2));
    ExpectPointAndBlock(n, Color(1.0, 2.0, 3.0));
    ExpectPointAndBlock(n, ColorA(1.0, 2.0, 3.0, 4.0));
    ExpectPointAndBlock(n, Quaternion(1, 2, 3, 4));
    ExpectPointAndBlock(n, 1.0);
    ExpectPointAndBlock(n, std::string("1.000000 2.000000 3.000000 4.000000"));
    SetInput(n, 0, -2.7);
    // Conversion to int cuts towards zero, so -2.7 gives -2 and not -3.
    ExpectPointAndBlock(n, -2);
    EXPECT_EQ("Vector combine", n.Name());
}

TEST_F(VectorNodesTest, PickOneComponentByTheLowTwoBits)
{
    FDeMultiplex n;
    SetInput(n, FDeMultiplex::VectorIndex, Vec4d(10, 20, 30, 40));
    // The index is taken modulo 4 through its low bits: 6 is binary 110 and picks 2, while -1 has
    // all bits set and picks 3.
    const std::pair<int, double> picks[] = {{0, 10}, {3, 40}, {4, 10}, {6, 30}, {-1, 40}, {-2, 30}};
    for (const auto& [component, value] : picks)
    {
        SetInput(n, FDeMultiplex::ComponentIndex, component);
        ExpectPointAndBlock(n, value);
    }
    auto* component = dynamic_cast<SParam<int>*>(n.GetParam(FDeMultiplex::ComponentIndex));
    ASSERT_NE(nullptr, component);
    // These limits are far wider than 0 to 3, so the parameter does not keep the index in range;
    // the node's own masking does.
    EXPECT_EQ(-715827882, component->minimum);
    EXPECT_EQ(715827882, component->maximum);
}

// A quaternion of a number is (0, 0, 0, v) per point and per block alike.
TEST_F(VectorNodesTest, ElementAsQuaternionAndColour)
{
    FDeMultiplex n;
    SetInput(n, FDeMultiplex::VectorIndex, Vec4d(7.5, 0, 0, 0));
    ExpectPointAndBlock(n, Quaternion(0, 0, 0, 7.5));
    // The number fills the three colour channels and alpha becomes 1, not 7.5.
    ExpectPointAndBlock(n, ColorA(7.5, 7.5, 7.5, 1.0));
    ExpectPointAndBlock(n, std::string("7.500000"));
}

TEST_F(VectorNodesTest, SetLengthScalesTheVector)
{
    FSetVecLength n;
    // A new node has no "Vector" input, while "Length" is already there with the value 1.
    ASSERT_EQ(nullptr, n.GetParam(FSetVecLength::VectorIndex));
    // Numbers and text answer "Length" without a "Vector".
    ExpectPointAndBlock(n, 1.0);
    ExpectPointAndBlock(n, 1);
    ExpectPointAndBlock(n, std::string("1.000000"));
    auto* length = dynamic_cast<SParam<double>*>(n.GetParam(FSetVecLength::LengthIndex));
    ASSERT_NE(nullptr, length);
    EXPECT_EQ(0.0, length->minimum);
    EXPECT_EQ(1e50, length->maximum);

    // "Length" stays the same double parameter even when a vector type is asked for.
    n.CreateDefaultParameter(FSetVecLength::LengthIndex, PT_VEC2D);
    EXPECT_EQ(length, n.GetParam(FSetVecLength::LengthIndex));
    SetInput(n, FSetVecLength::VectorIndex, Vec2d(3, 4));
    EXPECT_EQ("Vector", n.GetParam(FSetVecLength::VectorIndex)->GetName());
    SetInput(n, FSetVecLength::LengthIndex, 10.0);
    // (3, 4) has length 5, so a length of 10 doubles it.
    ExpectPointAndBlock(n, Vec2d(6, 8));
    SetInput(n, FSetVecLength::LengthIndex, 0.0);
    ExpectPointAndBlock(n, Vec2d(0, 0));
}

// Squares of tiny components underflow to zero and of huge ones overflow:
// the length is measured apart from the largest component, so the vector
// keeps its direction.
TEST_F(VectorNodesTest, SetLengthOfTinyAndHugeVectors)
{
    {
        FSetVecLength n;
        SetInput(n, FSetVecLength::LengthIndex, 10.0);
        // The square of 1e-300 is 0 in a double, so a naive length would be 0 and the direction
        // lost.
        SetInput(n, FSetVecLength::VectorIndex, Vec2d(1e-300, 0.0));
        ExpectPointAndBlock(n, Vec2d(10.0, 0.0));
        SetInput(n, FSetVecLength::VectorIndex, Vec2d(3e-320, -4e-320));
        ExpectPointAndBlockNear(n, Vec2d(6.0, -8.0), 1e-3);  // subnormals carry few digits
        // The squares would be about 1e401, beyond the largest double of about 1.8e308.
        SetInput(n, FSetVecLength::VectorIndex, Vec2d(3e200, 4e200));
        ExpectPointAndBlockNear(n, Vec2d(6.0, 8.0), 1e-14);
    }
    {
        FSetVecLength n;
        // "Length" is not set here and keeps its default 1, so two equal components end at √0.5
        // each.
        SetInput(n, FSetVecLength::VectorIndex, Quaternion(0.0, 2e-170, 0.0, 2e-170));
        ExpectPointAndBlockNear(n, Quaternion(0.0, std::sqrt(0.5), 0.0, std::sqrt(0.5)), 1e-15);
        // Alpha counts towards the length: four equal components have twice the length of one, so
        // each becomes 0.5.
        SetInput(n, FSetVecLength::VectorIndex, ColorA(1e300, 1e300, 1e300, 1e300));
        ExpectPointAndBlockNear(n, ColorA(0.5, 0.5, 0.5, 0.5), 1e-15);
    }
}

TEST_F(VectorNodesTest, SetLengthOfColoursAndOfNothing)
{
    {
        FSetVecLength n;
        SetInput(n, FSetVecLength::VectorIndex, Color(3.0, 4.0, 0.0));
        ExpectPointAndBlockNear(n, Color(0.6, 0.8, 0.0), 1e-15);
    }
    {
        FSetVecLength n;
        SetInput(n, FSetVecLength::VectorIndex, ColorA(1.0, 1.0, 1.0, 1.0));
        ExpectPointAndBlock(n, ColorA(0.5, 0.5, 0.5, 0.5));
    }
    {
        // No direction to scale along: zero, not not-a-number.
        FSetVecLength n;
        SetInput(n, FSetVecLength::VectorIndex, Vec3d(0, 0, 0));
        ExpectPointAndBlock(n, Vec3d(0, 0, 0));
        SetInput(n, FSetVecLength::VectorIndex, Quaternion(0.0));
        ExpectPointAndBlock(n, Quaternion(0.0));
    }
}
