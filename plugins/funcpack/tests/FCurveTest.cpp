/*
 * Checks that the curve node sends its input through a curve it owns, and that a clone gets an
 * equal but separate curve.
 */
#include <memory>

#include "FCurve.h"
#include "FuncTestSupport.h"
#include "VornCore/Devidarezid.h"

using FCurveTest = FuncNodeTest;

TEST_F(FCurveTest, MapsItsInputThroughItsCurve)
{
    FCurve node;
    ASSERT_EQ(node.NumCurves(), 1);
    CurveHolder* curve = node.GetCurve(0);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(node.GetCurve(1), nullptr);
    EXPECT_EQ(curve->GetNumCurves(), 1);
    EXPECT_EQ(curve->GetName(), "Curve");
    // A single result lands in the last component of a quaternion, the others stay 0.
    ExpectPointAndBlock(node, Quaternion(0.0, 0.0, 0.0, curve->EvalGrey(0.0)));

    curve->SetOutputRange(10.0, 20.0);
    SetInput(node, FCurve::Position, 0.25);
    // 10 + 0.25 * (20 - 10) = 12.5; the integer result drops the fraction.
    ExpectPointAndBlock(node, 12.5);
    ExpectPointAndBlock(node, 12);
    ExpectPointAndBlock(node, Vec3d(12.5));
}

TEST_F(FCurveTest, ClonesKeepTheirOwnCurve)
{
    core->Registry().Register(std::make_unique<FCurvePlug>());
    FCurve node;
    // Changed before cloning, so equality cannot come from two untouched default curves.
    node.GetCurve(0)->SetOutputRange(-1.0, 1.0);
    std::unique_ptr<Plugged> copy(node.Clone(1, 1));
    auto* cloned = dynamic_cast<FCurve*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(*cloned->GetCurve(0), *node.GetCurve(0));
    EXPECT_NE(cloned->GetCurve(0), node.GetCurve(0));
}
