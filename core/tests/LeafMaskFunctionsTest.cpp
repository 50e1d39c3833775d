// The leaf-mask chain: a leaf-mask blend (5) whose mask is a leaf evaluator
// (19) reading a leaf, scaled by a mask strength function (2).
#include <cmath>

#include "TextureTestSupport.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Param.h"

namespace
{
class LeafMask : public TextureTest
{
protected:
    // Builds the chain on a fresh blend of inputs of that type.
    Function* MaskedBlend(MUITextureFunction* leaf, PTYPE type)
    {
        auto* blend = dynamic_cast<Function*>(core->Create(LeafFunctionIds::MaskBlend));
        blend->CreateDefaultParameter(0, type);
        blend->CreateDefaultParameter(1, type);
        evaluator = dynamic_cast<Function*>(core->Create(LeafFunctionIds::LeafEvaluator));
        strength = dynamic_cast<Function*>(core->Create(LeafFunctionIds::MaskInput));
        // The strength goes into the evaluator's parameter and the evaluator into the blend's mask
        // at 4; SetFunction answers nonzero when it takes the plug.
        EXPECT_NE(evaluator->GetParam(0)->SetFunction(strength), 0);
        evaluator->SetSubPlug(0, leaf);
        EXPECT_NE(blend->GetParam(4)->SetFunction(evaluator), 0);
        return blend;
    }
    // Kept from the last MaskedBlend call so that a test can set the strength or read the mask
    // alone.
    Function* evaluator = nullptr;
    Function* strength = nullptr;
};
} // namespace

TEST_F(LeafMask, BlendTakesTheLeafsShareOfTheSecondInput)
{
    MUITextureLeaf* leaf = FixedLeaf(0.25);
    Function* blend = MaskedBlend(leaf, PT_COLOR);
    EXPECT_EQ(blend->GetParam(0)->Type(), PT_COLOR);
    blend->GetParam(0)->Set(Color(1.0, 0.0, 0.0), Ctx());
    blend->GetParam(1)->Set(Color(0.0, 0.0, 1.0), Ctx());
    Color c;
    blend->Eval(c, Ctx());
    // The leaf's 0.25 is the share of blue and the remaining 0.75 stays red, with the strength at
    // its default.
    EXPECT_DOUBLE_EQ(c.r, 0.75);
    EXPECT_DOUBLE_EQ(c.b, 0.25);

    strength->GetParam(0)->Set(2.0, Ctx());
    blend->Eval(c, Ctx());
    EXPECT_DOUBLE_EQ(c.b, 0.5) << "the strength scales the mask";
    // 0.25 times 10 is 2.5, which has to be cut to 1; otherwise blue would overshoot and red go
    // negative.
    strength->GetParam(0)->Set(10.0, Ctx());
    blend->Eval(c, Ctx());
    EXPECT_DOUBLE_EQ(c.b, 1.0) << "the mask stays within 0..1";
}

TEST_F(LeafMask, EvaluatorReadsColourLeavesByLuminanceAndGivesZeroWithoutALeaf)
{
    MUITextureLeaf* leaf = FixedLeaf(0.4);
    leaf->SetIsColor(true);
    Function* blend = MaskedBlend(leaf, PT_DOUBLE);
    EXPECT_NEAR(ValueOf(*evaluator, Ctx()), 0.4, 1e-12);
    blend->GetParam(0)->Set(10.0, Ctx());
    blend->GetParam(1)->Set(20.0, Ctx());
    // The mask moves the result 0.4 of the way from 10 to 20.
    EXPECT_NEAR(ValueOf(*blend, Ctx()), 14.0, 1e-9);

    // Deleting the leaf has to clear the evaluator's plug, or the next evaluation would read a
    // dead object.
    core->Delete(leaf);
    EXPECT_EQ(evaluator->GetSubPlug(0), nullptr);
    EXPECT_EQ(ValueOf(*evaluator, Ctx()), 0.0);
    EXPECT_DOUBLE_EQ(ValueOf(*blend, Ctx()), 10.0) << "a deleted leaf masks nothing";
}

TEST_F(LeafMask, UndefinedMaskCountsAsNone)
{
    // A mask that is no number would make the whole blend no number, so it has to count as 0 and
    // let the first input, 3, through.
    MUITextureLeaf* leaf = FixedLeaf(std::nan(""));
    Function* blend = MaskedBlend(leaf, PT_DOUBLE);
    blend->GetParam(0)->Set(3.0, Ctx());
    blend->GetParam(1)->Set(5.0, Ctx());
    EXPECT_DOUBLE_EQ(ValueOf(*blend, Ctx()), 3.0);
}
