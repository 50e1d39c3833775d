// Texture trees: the chain and balanced shapes, their slot parameters and
// values, growing and shrinking, switched-off leaves, colour trees,
// procedural and band blends, deep copies and evaluation on several threads.
#include <cmath>
#include <thread>

#include "TextureTestSupport.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/TextureBlends.h"

namespace
{
// Builds trees of up to four leaves with known values and checks both the wiring and the number at
// the root. In a chain, a blend takes its own leaf first and the next blend second, with the last
// blend taking two leaves; in the balanced shape, blend 1 joins the results of blends 0 and 2.
// Leaves and blends are set on the tree, which links them to the inputs of the blend functions,
// and evaluation then runs through those functions. Switching a leaf on or off needs a RebuildTree
// before it shows. Most trees come from Build, which also refills the fixture's leaf array.
constexpr unsigned Add = 0x10003;
constexpr unsigned Subtract = 0x10004;
constexpr unsigned Multiply = 0x10005;
constexpr unsigned Max = 0x1000A;

class TextureTree : public TextureTest
{
protected:
    // A tree of the given blends whose leaves answer 1, 2, 4 and 8.
    MUITexture* Build(const std::vector<unsigned>& blends, bool balanced)
    {
        auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
        tree->AddFirstTexture();
        for (unsigned type : blends)
            EXPECT_TRUE(tree->AddBlend(type));
        // Comes after the blends because the third AddBlend makes the tree balanced by itself; a
        // chain of four leaves has to be switched back here.
        tree->SetTreeMode(balanced);
        const double values[] = {1.0, 2.0, 4.0, 8.0};
        for (int k = 0; k < tree->GetNumLeafs(); ++k)
        {
            // Replaces the procedural leaf that the tree made for this slot with a fixed one, so
            // that results can be worked out by hand.
            leaves[k] = FixedLeaf(values[k]);
            tree->SetLeaf(k, leaves[k]);
        }
        return tree;
    }
    // The leaves of the latest Build. Another call overwrites them from the front, so a test with
    // two trees must save or check the first tree's leaves before building the second.
    MUITextureLeaf* leaves[4] = {};
};
} // namespace

TEST_F(TextureTree, ShapesCombineTheirLeavesAsTheLayoutSays)
{
    struct Case
    {
        std::vector<unsigned> blends;
        bool balanced;
        double want;
    };
    // The last two rows use the same blends and leaves and differ in shape alone: the chain gives
    // 1 + 2 * (4 - 8) = -7, the balanced tree (1 + 2) * (4 - 8) = -12.
    const Case cases[] = {
        {{}, false, 1.0},
        {{Add}, false, 1.0 + 2.0},
        {{Add, Multiply}, false, 1.0 + 2.0 * 4.0},
        {{Add, Multiply, Subtract}, false, 1.0 + 2.0 * (4.0 - 8.0)},
        {{Add, Multiply, Subtract}, true, (1.0 + 2.0) * (4.0 - 8.0)},
    };
    for (const Case& c : cases)
    {
        MUITexture* tree = Build(c.blends, c.balanced);
        SCOPED_TRACE(testing::Message() << c.blends.size() << " blends, balanced " << c.balanced);
        EXPECT_EQ(tree->GetNumBlends(), static_cast<int>(c.blends.size()));
        EXPECT_EQ(tree->GetNumLeafs(), static_cast<int>(c.blends.size()) + 1);
        EXPECT_DOUBLE_EQ(ValueOf(*tree, Ctx()), c.want);
        for (int b = 0; b < tree->GetNumBlends(); ++b)
            EXPECT_EQ(tree->GetBlend(b)->GetFunction()->ObjectID(), c.blends[static_cast<std::size_t>(b)]);
    }
}

TEST_F(TextureTree, ANewBlendReadsItsInputsAtOnceInValueAndColourTrees)
{
    // The arithmetic nodes make their inputs only when they first drive
    // something; the root's used to be made after the tree had linked them.
    for (const bool colour : {false, true})
    {
        auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
        tree->SetIsColor(colour);
        tree->AddFirstTexture();
        ASSERT_TRUE(tree->AddBlend(Add));
        // The second blend goes below the first, whose second input must then change from a leaf
        // to the new blend's function.
        ASSERT_TRUE(tree->AddBlend(Max));
        for (int b = 0; b < tree->GetNumBlends(); ++b)
        {
            const SimpleTexBlend* blend = tree->GetBlend(b);
            for (int i = 0; i < 2; ++i)
            {
                const Param* input = blend->GetFunction()->GetParam(i);
                ASSERT_NE(input, nullptr) << "colour " << colour << " blend " << b << " input " << i;
                EXPECT_NE(input->GetFunction(), nullptr) << "colour " << colour << " blend " << b << " input " << i;
                // BlendInput tells what the tree means to feed in, the parameter what is really
                // linked. Comparing them catches a node that made its inputs too late to be
                // linked.
                EXPECT_EQ(input->GetFunction(), tree->BlendInput(blend, i))
                    << "colour " << colour << " blend " << b << " input " << i;
                EXPECT_EQ(input->Type(), colour ? PT_COLOR : PT_DOUBLE);
            }
        }
    }
}

TEST_F(TextureTree, SlotParametersFollowTheLayoutRules)
{
    MUITexture* one = Build({}, false);
    // Without a blend there is no blend input to hold the leaf, so it sits directly in the tree's
    // own parameter.
    EXPECT_EQ(one->LeafSlotParam(0), one->GetParam(0));
    EXPECT_EQ(one->LeafSlotParam(1), nullptr);

    MUITexture* chain = Build({Add, Multiply, Subtract}, false);
    auto fn = [](MUITexture* t, int b) { return t->GetBlend(b)->GetFunction(); };
    EXPECT_EQ(chain->LeafSlotParam(0), fn(chain, 0)->GetParam(0));
    EXPECT_EQ(chain->LeafSlotParam(1), fn(chain, 1)->GetParam(0));
    EXPECT_EQ(chain->LeafSlotParam(2), fn(chain, 2)->GetParam(0));
    // The last leaf takes the second input of the last blend, the place where the other blends of
    // the chain hold their successor.
    EXPECT_EQ(chain->LeafSlotParam(3), fn(chain, 2)->GetParam(1));
    EXPECT_EQ(chain->GetBlend(0)->GetInput(1), fn(chain, 1));
    EXPECT_EQ(chain->GetBlend(2)->GetInput(1), leaves[3]);

    // Refills the leaf array, so the check of the chain against leaves[3] has to stand above this
    // line.
    MUITexture* balanced = Build({Add, Multiply, Subtract}, true);
    EXPECT_EQ(balanced->LeafSlotParam(1), fn(balanced, 0)->GetParam(1));
    EXPECT_EQ(balanced->LeafSlotParam(2), fn(balanced, 2)->GetParam(0));
    EXPECT_EQ(balanced->GetBlend(1)->GetInput(0), fn(balanced, 0));
    EXPECT_EQ(balanced->GetBlend(1)->GetInput(1), fn(balanced, 2));
    // The tree's output comes from blend 1, not blend 0 as in a chain: leaves 0 and 1 meet in
    // blend 0, leaves 2 and 3 in blend 2.
    EXPECT_EQ(balanced->GetParam(0)->GetFunction(), fn(balanced, 1));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(balanced->LeafSlotParam(k)->GetFunction(), leaves[k]) << "leaf " << k;
}

TEST_F(TextureTree, GrowsToFourLeavesAndRefusesMore)
{
    auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    EXPECT_FALSE(tree->AddBlend(Max)) << "an empty tree has nothing to blend";
    tree->AddFirstTexture();
    // A second call on a tree that already has its first leaf changes nothing.
    tree->AddFirstTexture();
    EXPECT_EQ(tree->GetNumLeafs(), 1);
    EXPECT_FALSE(tree->AddBlend(0x7E57DEAD)) << "no blend function of that id";
    EXPECT_EQ(tree->GetNumBlends(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(tree->AddBlend(Max));
    EXPECT_TRUE(tree->IsBalanced()) << "the third blend makes the tree balanced";
    // Counted before the refused call, because a leaf made ahead of the size check would stay
    // behind in the world with no slot.
    const int leavesBefore = core->TextureLeaves().Count();
    EXPECT_FALSE(tree->AddBlend(Max));
    EXPECT_EQ(tree->GetNumBlends(), 3);
    EXPECT_EQ(core->TextureLeaves().Count(), leavesBefore) << "a refused blend makes no leaf";
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(tree->GetLeaf(k) && tree->GetLeaf(k)->IsProcedural()) << "new slot " << k << " holds a new leaf";
}

TEST_F(TextureTree, RemovingLeavesShrinksTheTreeButKeepsTheLastLeaf)
{
    MUITexture* tree = Build({Add, Multiply, Subtract}, false);
    // Leaf 1 goes together with blend 1, and the later leaves move up one slot. What remains is 1
    // + (4 - 8) = -3.
    ASSERT_TRUE(tree->RemoveLeaf(1));
    EXPECT_EQ(tree->GetNumBlends(), 2);
    EXPECT_EQ(tree->GetLeaf(1), leaves[2]);
    EXPECT_EQ(tree->GetLeaf(2), leaves[3]);
    EXPECT_EQ(tree->GetLeaf(3), nullptr);
    EXPECT_DOUBLE_EQ(ValueOf(*tree, Ctx()), 1.0 + (4.0 - 8.0)) << "blends 0 and 2 remain: Add over Subtract";
    EXPECT_TRUE(core->TextureLeaves().Contains(leaves[1])) << "removing a leaf from a tree never deletes it";
    EXPECT_FALSE(tree->RemoveLeaf(5));
    // The slots hold 1, 4 and 8 at this point. Dropping slot 2 and then slot 0 leaves the 4, which
    // was leaves[2] at the start.
    ASSERT_TRUE(tree->RemoveLeaf(2));
    ASSERT_TRUE(tree->RemoveLeaf(0));
    EXPECT_EQ(tree->GetNumLeafs(), 1);
    EXPECT_FALSE(tree->RemoveLeaf(0)) << "the tree keeps one leaf";
    EXPECT_EQ(tree->GetLeaf(0), leaves[2]);
    EXPECT_DOUBLE_EQ(ValueOf(*tree, Ctx()), 4.0);
}

TEST_F(TextureTree, SwitchedOffLeafStaysInItsSlotButFeedsNothing)
{
    MUITexture* tree = Build({Add}, false);
    leaves[1]->SetActive(0);
    // SetActive alone does not change the links. The rebuild leaves the second input of Add unfed,
    // so the sum falls from 3 to 1, and the same step is needed to bring the leaf back.
    tree->RebuildTree();
    EXPECT_DOUBLE_EQ(ValueOf(*tree, Ctx()), 1.0);
    EXPECT_EQ(tree->GetBlend(0)->GetInput(1), leaves[1]);
    leaves[1]->SetActive(1);
    tree->RebuildTree();
    EXPECT_DOUBLE_EQ(ValueOf(*tree, Ctx()), 3.0);
}

TEST_F(TextureTree, ColourTreesBlendColours)
{
    MUITexture* tree = Build({Add}, false);
    tree->SetIsColor(true);
    EXPECT_EQ(tree->GetParam(0)->Type(), PT_COLOR);
    Color c;
    tree->Eval(c, Ctx());
    // The fixed leaves answer grey, so green is 1 + 2 = 3. The blend does not limit colours to 1.
    EXPECT_DOUBLE_EQ(c.g, 3.0);
    tree->SetIsColor(false);
    EXPECT_DOUBLE_EQ(ValueOf(*tree, Ctx()), 3.0);
}

TEST_F(TextureTree, ProceduralBlendIsDrivenByItsLeafAndConvertsToAFunction)
{
    MUITexture* tree = Build({Add}, false);
    ASSERT_TRUE(tree->SetBlendNode(0, LeafFunctionIds::ProceduralBlend));
    // Fetched after SetBlendNode, which changes the kind of blend in the slot; a pointer taken
    // earlier would not refer to this one.
    auto* blend = dynamic_cast<ProceduralTexBlend*>(tree->GetBlend(0));
    ASSERT_NE(blend, nullptr);
    ASSERT_NE(blend->GetTree(), nullptr) << "a procedural blend starts with a driver leaf";
    EXPECT_EQ(blend->GetTree()->GetFractal()->ObjectID(), LeafFunctionIds::DriverFractal);
    EXPECT_TRUE(core->TextureLeaves().Contains(blend->GetTree()));

    MUITextureLeaf* driver = FixedLeaf(0.25);
    blend->SetTree(driver);
    EXPECT_EQ(blend->GetBlendFunction()->GetParam(4)->GetFunction(), driver);
    // The driver sets how far the result moves from the first leaf to the second: a quarter of the
    // way from 1 to 2 is 1.25.
    EXPECT_DOUBLE_EQ(ValueOf(*tree, Ctx()), 1.0 + (2.0 - 1.0) * 0.25);

    std::vector<MUITextureFunction*> used;
    tree->GetAllTexLeavesUsed(used);
    // The order counts in this comparison: the leaves in the slots come first, then the driver.
    EXPECT_EQ(used, (std::vector<MUITextureFunction*>{leaves[0], leaves[1], driver}));

    // Searches beyond the slots, so the driver is unhooked from its blend while both slot leaves
    // stay.
    tree->TotallyRemoveTexLeaf(driver);
    EXPECT_EQ(blend->GetTree(), nullptr);
    EXPECT_EQ(tree->GetNumLeafs(), 2) << "the driver was in no slot";
}

TEST_F(TextureTree, ConvertingAProceduralBlendLeafKeepsItsValue)
{
    MUITexture* tree = Build({Add}, false);
    ASSERT_TRUE(tree->SetBlendNode(0, LeafFunctionIds::ProceduralBlend));
    auto* blend = dynamic_cast<ProceduralTexBlend*>(tree->GetBlend(0));
    // Kept because the conversion puts another leaf in its place, and the old one must still be
    // found in the world afterwards.
    MUITextureLeaf* procedural = blend->GetTree();
    FunContext at = *Ctx();
    // A point away from the origin, so that equal results before and after do not rest on a
    // special position.
    at.position = Vec3d(12345.0, -6789.0, 4321.0);
    const double before = ValueOf(*tree, &at);
    blend->ConvertToFunction();
    ASSERT_NE(blend->GetTree(), procedural);
    EXPECT_FALSE(blend->GetTree()->IsProcedural());
    EXPECT_TRUE(core->TextureLeaves().Contains(procedural)) << "the procedural leaf stays a world leaf";
    EXPECT_DOUBLE_EQ(ValueOf(*tree, &at), before);
}

TEST_F(TextureTree, BandBlendsFollowAltitudeAndSlope)
{
    MUITexture* tree = Build({Add}, false);
    ASSERT_TRUE(tree->SetBlendNode(0, LeafFunctionIds::AltitudeBlend));
    auto* curve = dynamic_cast<CurveTexBlend*>(tree->GetBlend(0));
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->GetCurveObject()->NumCurves(), 1);
    Function* band = curve->GetBlendFunction();
    // Parameters 2 and 3 bound the band at 100 and 500. With parameter 4 at zero the three
    // altitudes land fully on one leaf or the other: 0 and 900 give the first, 300 the second.
    band->GetParam(2)->Set(100.0, Ctx());
    band->GetParam(3)->Set(500.0, Ctx());
    band->GetParam(4)->Set(0.0, Ctx());
    FunContext at = *Ctx();
    const std::pair<double, double> altitudes[] = {{0.0, 1.0}, {300.0, 2.0}, {900.0, 1.0}};
    for (const auto& [altitude, want] : altitudes)
    {
        at.altitude = altitude;
        EXPECT_DOUBLE_EQ(ValueOf(*tree, &at), want) << "altitude " << altitude;
    }
    at.altitude = std::nan("");
    EXPECT_TRUE(std::isfinite(ValueOf(*tree, &at))) << "an undefined altitude gives a defined value";

    // Puts another blend in the slot, so the curve and band pointers from above are not used from
    // here on.
    ASSERT_TRUE(tree->SetBlendNode(0, LeafFunctionIds::SlopeBlend));
    at.verticalNormal = Vec3d(0.0, 0.0, 1.0);
    at.normal = Vec3d(0.0, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(ValueOf(*tree, &at), 1.0) << "flat ground lies below the slope band";
    // At right angles to the vertical, the steepest case, so the second leaf must win completely.
    at.normal = Vec3d(1.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(ValueOf(*tree, &at), 2.0) << "a cliff lies inside it";
}

TEST_F(TextureTree, DeepCopyHasItsOwnLeavesAndBlends)
{
    MUITexture* tree = Build({Add, Multiply}, false);
    auto* copy = dynamic_cast<MUITexture*>(tree->Clone(1, 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(core->IsWorldObject(copy));
    ASSERT_EQ(copy->GetNumBlends(), 2);
    // The chain gives 1 + 2 * 4 = 9, computed by the copy's own blends and leaves.
    EXPECT_DOUBLE_EQ(ValueOf(*copy, Ctx()), 9.0);
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_NE(copy->GetLeaf(k), tree->GetLeaf(k));
        EXPECT_TRUE(core->TextureLeaves().Contains(copy->GetLeaf(k)));
    }
    EXPECT_NE(copy->GetBlend(0), tree->GetBlend(0));
    // The copy's output must lead to its own first blend; a link to the original's blend would
    // give 9 as well.
    EXPECT_EQ(copy->GetParam(0)->GetFunction(), copy->GetBlend(0)->GetFunction());
    tree->RemoveLeaf(2);
    EXPECT_DOUBLE_EQ(ValueOf(*copy, Ctx()), 9.0) << "the copy does not follow the original";
}

TEST_F(TextureTree, EvaluatesTheSameOnSeveralThreads)
{
    auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    tree->AddFirstTexture();
    tree->AddBlend(LeafFunctionIds::ProceduralBlend);
    tree->AddBlend(LeafFunctionIds::AltitudeBlend);
    // Adds a distorted procedural leaf to the procedural and altitude blends, so several kinds of
    // node are evaluated at the same time.
    auto* leaf = dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(0));
    leaf->SetDistortion(LeafFunctionIds::DriverFractal);
    constexpr int n = 256;
    std::vector<FunContext> points(n, *Ctx());
    std::vector<double> want(n);
    for (int i = 0; i < n; ++i)
    {
        points[static_cast<std::size_t>(i)].position = Vec3d(6.0e6 + 977.0 * i, 1500.0 * i, -320.0 * i);
        points[static_cast<std::size_t>(i)].altitude = 7.0 * i;
        // The expected values come from single point calls on one thread, before a worker starts.
        want[static_cast<std::size_t>(i)] = ValueOf(*tree, &points[static_cast<std::size_t>(i)]);
    }
    // One result list per worker, sized beforehand, so the threads write to separate memory and
    // nothing is reallocated while they run.
    std::vector<std::vector<double>> got(4, std::vector<double>(n));
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            // Each worker evaluates its own copy of the contexts, since the call takes them as
            // writable. The tree is what they share.
            std::vector<FunContext> mine = points;
            // A block of 16 by 16 covers the 256 points; four passes give the threads more time to
            // overlap.
            for (int repeat = 0; repeat < 4; ++repeat)
                tree->SIMDEval(got[static_cast<std::size_t>(t)].data(), mine.data(), 16, 16);
        });
    // The results may be read only after the joins, and a thread destroyed without one would end
    // the program.
    for (std::thread& w : workers)
        w.join();
    // Exact equality, so the block path on four threads must match the point path bit for bit.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(got[static_cast<std::size_t>(t)], want) << "thread " << t;
}

TEST_F(TextureTree, DeletingALeafTwoTreesShareEmptiesItsSlotInBoth)
{
    MUITexture* first = Build({Add}, false);
    // Saved now, because the next Build overwrites the array with the second tree's leaves.
    MUITextureLeaf* shared = leaves[1];
    MUITexture* second = Build({Multiply}, false);
    // The shared leaf now sits in slot 1 of the first tree and slot 0 of the second, hence the two
    // slot numbers checked below.
    second->SetLeaf(0, shared);
    ASSERT_EQ(core->Delete(shared), 1);
    EXPECT_FALSE(core->TextureLeaves().Contains(shared));
    for (MUITexture* tree : {first, second})
    {
        // The slot stays although its leaf is gone; deleting a leaf does not shrink a tree the way
        // RemoveLeaf does.
        EXPECT_EQ(tree->GetNumLeafs(), 2);
        EXPECT_EQ(tree->LeafSlotParam(tree == first ? 1 : 0), nullptr);
    }
    EXPECT_DOUBLE_EQ(ValueOf(*first, Ctx()), 1.0) << "an empty input reads the blend's own value";
    EXPECT_TRUE(std::isfinite(ValueOf(*second, Ctx())));
    // leaves[1] is the second tree's own leaf with the value 2. It now feeds both inputs, which
    // gives 4.
    second->SetLeaf(0, leaves[1]);
    EXPECT_DOUBLE_EQ(ValueOf(*second, Ctx()), 2.0 * 2.0) << "the slot takes a leaf again";
}

TEST_F(TextureTree, WrappingAPlainFunctionKeepsTheParametersValue)
{
    // The texture editor's wrap: the function becomes the one leaf of a new tree.
    auto* owner = dynamic_cast<Function*>(core->Create(LeafFunctionIds::MaskBlend));
    Param* param = owner->GetParam(0);
    auto* f = dynamic_cast<Function*>(core->Create(LeafFunctionIds::DriverFractal));
    f->SetName("Hills");
    ASSERT_NE(param->SetFunction(f), 0);
    FunContext at = *Ctx();
    at.position = Vec3d(4.0e4, -2.0e4, 9.0e3);
    // Read while the function still drives the parameter directly; this is the value that the wrap
    // has to keep.
    const double before = param->GetDouble(&at);

    const int leavesBefore = core->TextureLeaves().Count();
    auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    tree->SetName(f->Name());
    // The tree takes the function before it replaces it in the parameter, so the function has a
    // user throughout the change.
    ASSERT_NE(tree->GetParam(0)->SetFunction(f), 0);
    ASSERT_NE(param->SetFunction(tree), 0);
    tree->SetIsColor(false);
    tree->AddFirstTexture();
    // Swaps the procedural leaf from AddFirstTexture for a converted one over the function. That
    // leaf is in no other tree, so it is deleted, and the world ends with one leaf more than
    // before.
    tree->SetLeafFunction(0, f);

    ASSERT_EQ(tree->GetNumLeafs(), 1);
    auto* leaf = dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(0));
    ASSERT_NE(leaf, nullptr);
    EXPECT_FALSE(leaf->IsProcedural());
    EXPECT_EQ(leaf->GetGeneralFunction(), f);
    EXPECT_EQ(leaf->GetName(), "Hills");
    EXPECT_EQ(core->TextureLeaves().Count(), leavesBefore + 1) << "the leaf AddFirstTexture made is gone";
    EXPECT_DOUBLE_EQ(param->GetDouble(&at), before);

    // A leaf another tree still uses is not deleted when its slot is given a function.
    auto* other = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    other->SetLeaf(0, leaf);
    // Slot 0 gets another converted leaf over the same function. The former one leaves this tree
    // but must survive, because the other tree still has it in a slot.
    tree->SetLeafFunction(0, f);
    EXPECT_TRUE(core->TextureLeaves().Contains(leaf));
}
