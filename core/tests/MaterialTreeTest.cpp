// Material trees: their shapes, leaf limits, colours, shared leaves, deep copies,
// undo of a removed leaf and the snapshots previews evaluate.
#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/BlendTreeUndoStep.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/EvaluationSnapshot.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureLeaf.h"

namespace
{
// Gives each test a tree made by the core, which starts with one leaf and no blend.
class MaterialTree : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        tree = dynamic_cast<MUIMaterial*>(core->Create(MUIMaterial::ID));
        ASSERT_NE(tree, nullptr);
    }

    // Sets the colour of one leaf and then updates the material, as an edit would. An index
    // without a leaf fails the test here and not later in a colour comparison.
    void Paint(int leaf, const Color& c)
    {
        Material* m = tree->GetMaterial(leaf);
        ASSERT_NE(m, nullptr);
        m->GetParam(StandardMaterial::ColourIndex)->Set(c, Ctx());
        m->Update(-1, Ctx());
    }

    static void ExpectColour(const Color& got, const Color& want)
    {
        EXPECT_NEAR(got.r, want.r, 1e-12);
        EXPECT_NEAR(got.g, want.g, 1e-12);
        EXPECT_NEAR(got.b, want.b, 1e-12);
    }

    MUIMaterial* tree = nullptr;
};
} // namespace

TEST_F(MaterialTree, ANewTreeHasOneStandardLeafInTheWorldWhileTheFactoryAloneMakesAnEmptyOne)
{
    ASSERT_EQ(tree->GetNumMats(), 1);
    EXPECT_EQ(tree->GetNumBlends(), 0);
    Material* leaf = tree->GetMaterial(0);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->ObjectID(), StandardMaterial::ID);
    EXPECT_TRUE(core->IsWorldObject(leaf));
    EXPECT_TRUE(leaf->IsLeafMaterial());
    EXPECT_FALSE(tree->IsLeafMaterial());

    // The registry only constructs: no first leaf is added and the world does not learn of the
    // object, so the pointer here owns it.
    std::unique_ptr<Plugged> bare(core->Registry().Create(MUIMaterial::ID));
    EXPECT_EQ(dynamic_cast<MUIMaterial&>(*bare).GetNumMats(), 0);
    // The fixture's tree and its one leaf. The bare tree is not counted.
    EXPECT_EQ(core->Materials().Count(), 2);
}

TEST_F(MaterialTree, BlendsAreWiredAsChainOrBalancedAndTheFourthLeafIsTheLimit)
{
    for (unsigned type : {MaterialBlendType::Max, MaterialBlendType::Add, MaterialBlendType::Average})
        ASSERT_TRUE(tree->AddBlend(type));
    // Taken when the tree is full, to show that the refused blend leaves no stray leaf material
    // behind in the world.
    const int materials = core->Materials().Count();
    EXPECT_FALSE(tree->AddBlend(MaterialBlendType::Max));
    EXPECT_EQ(tree->GetNumBlends(), 3);
    EXPECT_EQ(tree->GetNumMats(), MUIMaterial::MaxLeaves);
    EXPECT_EQ(core->Materials().Count(), materials);

    // The two helpers return the common base type so that leaves and blends can stand in one
    // table. They ask the tree when called, so the second table sees the state after the mode was
    // changed.
    auto leaf = [this](int k) -> Material* { return tree->GetMaterial(k); };
    auto blend = [this](int i) -> Material* { return tree->GetBlend(i); };
    struct Wiring
    {
        int blend;
        Material* a;
        Material* b;
    };
    // In a chain, blend i takes leaf i and the next blend, and the last blend takes the two
    // remaining leaves. The nesting is (0, (1, (2, 3))) with blend 0 at the root.
    const Wiring chain[] = {{0, leaf(0), blend(1)}, {1, leaf(1), blend(2)}, {2, leaf(2), leaf(3)}};
    for (const Wiring& w : chain)
    {
        EXPECT_EQ(tree->GetBlend(w.blend)->GetInput(0), w.a) << "chain blend " << w.blend;
        EXPECT_EQ(tree->GetBlend(w.blend)->GetInput(1), w.b) << "chain blend " << w.blend;
    }
    EXPECT_EQ(tree->Root(), blend(0));

    tree->SetTreeMode(true);
    // Balanced, the nesting is ((0, 1), (2, 3)): blends 0 and 2 take the leaves in pairs and blend
    // 1 joins them, so the root moves from blend 0 to blend 1.
    const Wiring balanced[] = {{0, leaf(0), leaf(1)}, {1, blend(0), blend(2)}, {2, leaf(2), leaf(3)}};
    for (const Wiring& w : balanced)
    {
        EXPECT_EQ(tree->GetBlend(w.blend)->GetInput(0), w.a) << "balanced blend " << w.blend;
        EXPECT_EQ(tree->GetBlend(w.blend)->GetInput(1), w.b) << "balanced blend " << w.blend;
    }
    EXPECT_EQ(tree->Root(), blend(1));
    // Rewiring changes inputs and not functions. Add was the second type in the list, so it still
    // sits in blend 1.
    EXPECT_EQ(tree->GetBlend(1)->GetBlendFunction()->ObjectID(), MaterialBlendType::Add);
}

TEST_F(MaterialTree, TheColourFollowsTheBlendKindsAndALeafSwitchedOffDropsOut)
{
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Add));
    Paint(0, Color(0.25, 0.5, 0.125));
    Paint(1, Color(0.5, 0.25, 0.125));
    struct Case
    {
        unsigned type;
        Color want;
    };
    // The channels are sums of powers of two, so the expected values are exact. Subtract takes the
    // second leaf from the first and stops at 0: red is 0.25 - 0.5, which becomes 0, and green is
    // 0.5 - 0.25 = 0.25.
    const Case cases[] = {{MaterialBlendType::Add, Color(0.75, 0.75, 0.25)},
                          {MaterialBlendType::Subtract, Color(0.0, 0.25, 0.0)},
                          {MaterialBlendType::Multiply, Color(0.125, 0.125, 0.015625)},
                          {MaterialBlendType::Min, Color(0.25, 0.25, 0.125)},
                          {MaterialBlendType::Max, Color(0.5, 0.5, 0.125)},
                          {MaterialBlendType::Average, Color(0.375, 0.375, 0.125)}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(tree->SetBlendNode(0, c.type));
        EXPECT_EQ(tree->GetBlend(0)->BlendType(), c.type);
        ExpectColour(tree->SurfaceColour(Ctx()), c.want);
    }
    // An id that is no blend type is refused and the blend keeps the function it had.
    EXPECT_FALSE(tree->SetBlendNode(0, 0x12345));
    EXPECT_EQ(tree->GetBlend(0)->BlendType(), MaterialBlendType::Average);

    tree->GetMaterial(1)->SetActive(false);
    // The blend is still Average here, yet the remaining leaf comes through in full and is not
    // mixed with black or with the default colour.
    ExpectColour(tree->SurfaceColour(Ctx()), Color(0.25, 0.5, 0.125));
    tree->GetMaterial(0)->SetActive(false);
    ExpectColour(tree->SurfaceColour(Ctx()), MUIMaterial::DefaultColour());
}

TEST_F(MaterialTree, ABlendCombinesByWhatItsFunctionSlotHoldsNowWhenTheFunctionIsSwappedOrTakenOut)
{
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Add));
    Paint(0, Color(0.25, 0.5, 0.125));
    Paint(1, Color(0.5, 0.25, 0.125));
    SimpleMatBlend* blend = tree->GetBlend(0);
    ExpectColour(tree->SurfaceColour(Ctx()), Color(0.75, 0.75, 0.25));

    // The function comes straight from the registry, so it is not a world object; it belongs to
    // the blend once the slot has taken it.
    ASSERT_TRUE(blend->SetSubPlug(SimpleMatBlend::FunctionSlot, core->Registry().Create(MaterialBlendType::Multiply)));
    EXPECT_EQ(blend->BlendType(), MaterialBlendType::Multiply);
    ExpectColour(tree->SurfaceColour(Ctx()), Color(0.125, 0.125, 0.015625));

    // Taken out without SetSubPlug: no function, the inputs averaged.
    const std::unique_ptr<Plugged> taken(blend->DetachSubPlug(SimpleMatBlend::FunctionSlot));
    // Detaching hands the function to the caller, so the test holds it in an owning pointer. The
    // blend must not go on using the kind it remembers.
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(blend->GetBlendFunction(), nullptr);
    ExpectColour(tree->SurfaceColour(Ctx()), Color(0.375, 0.375, 0.125));
}

TEST_F(MaterialTree, TheLastLeafCannotBeRemovedAndARemovedLeafStaysInTheWorld)
{
    EXPECT_FALSE(tree->RemoveLeaf(0));
    EXPECT_EQ(tree->GetNumMats(), 1);

    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Add));
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Multiply));
    Material* second = tree->GetMaterial(1);
    Material* third = tree->GetMaterial(2);
    // With three leaves, blend 0 is Add and blend 1 is Multiply. Removing leaf 1 takes blend 1
    // away with it, so Add stays and the third leaf moves down into slot 1.
    ASSERT_TRUE(tree->RemoveLeaf(1));
    EXPECT_EQ(tree->GetNumBlends(), 1);
    EXPECT_EQ(tree->GetMaterial(1), third);
    EXPECT_EQ(tree->GetMaterial(2), nullptr);
    EXPECT_EQ(tree->GetBlend(0)->BlendType(), MaterialBlendType::Add);
    EXPECT_TRUE(core->IsWorldObject(second));
    // Only indices 0 and 1 are left, so this one is out of range and is refused.
    EXPECT_FALSE(tree->RemoveLeaf(2));
}

TEST_F(MaterialTree, ALeafSharedByTwoTreesCanBeDeletedAndBothKeepADefinedColour)
{
    auto* other = dynamic_cast<MUIMaterial*>(core->Create(MUIMaterial::ID));
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Average));
    Material* shared = tree->GetMaterial(1);
    other->SetMaterial(0, shared);
    ASSERT_TRUE(other->AddBlend(MaterialBlendType::Max));
    // The second tree now holds the shared leaf in both slots, so the deletion has to clear two
    // slots in one tree and one in another.
    other->SetMaterial(1, shared);
    Paint(0, Color(0.2, 0.4, 0.6));

    EXPECT_EQ(core->Delete(shared), 1);
    // The slot stays and becomes null. Nothing moves up to fill it, unlike after RemoveLeaf.
    EXPECT_EQ(tree->GetMaterial(1), nullptr);
    EXPECT_EQ(other->GetMaterial(0), nullptr);
    // An average with one input missing gives the other input as it is, not half of it. With both
    // missing, as in the other tree, the default colour is the answer.
    ExpectColour(tree->SurfaceColour(Ctx()), Color(0.2, 0.4, 0.6));
    ExpectColour(other->SurfaceColour(Ctx()), MUIMaterial::DefaultColour());

    Material* kept = tree->GetMaterial(0);
    other->SetMaterial(0, kept);
    other->SetMaterial(1, kept);
    // Clears the leaf from both slots of this tree. The leaf itself is not deleted.
    other->TotallyRemoveMatLeaf(kept);
    EXPECT_EQ(other->GetMaterial(0), nullptr);
    EXPECT_EQ(other->GetMaterial(1), nullptr);
}

namespace
{
// A leaf used twice, a texture colouring it, a procedural blend's driver.
MUITexture* FillForCloning(Core* core, MUIMaterial* tree)
{
    EXPECT_TRUE(tree->AddBlend(MaterialBlendType::Min));
    EXPECT_TRUE(tree->AddBlend(MaterialBlendType::Procedural));
    // Slot 2 now names the same material as slot 0, which is the case where a careless copy would
    // make two materials out of one.
    tree->SetMaterial(2, tree->GetMaterial(0));
    auto* texture = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    texture->SetIsColor(true);
    texture->AddFirstTexture();
    // The texture drives the colour parameter from here on, so copying the leaf has to copy the
    // texture as well.
    tree->GetMaterial(0)->GetParam(StandardMaterial::ColourIndex)->SetFunction(texture);
    return texture;
}

// Returns the function that drives a material's colour, which the tests compare between an
// original and its copy.
Function* ColourFunction(Material* m) { return m->GetParam(StandardMaterial::ColourIndex)->GetFunction(); }
} // namespace

TEST_F(MaterialTree, ACloneOwnsItsBlendsLeafMaterialsTheirTexturesAndDriverLeaves)
{
    MUITexture* texture = FillForCloning(core, tree);
    tree->SetName("Rock");
    auto* copy = dynamic_cast<MUIMaterial*>(tree->Clone(1, 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(core->IsWorldObject(copy));
    EXPECT_EQ(copy->Name(), "Rock");
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_NE(copy->GetMaterial(k), tree->GetMaterial(k)) << "leaf " << k;
        EXPECT_TRUE(core->IsWorldObject(copy->GetMaterial(k))) << "leaf " << k;
    }
    EXPECT_EQ(copy->GetMaterial(2), copy->GetMaterial(0)) << "a leaf used twice is copied once";
    ASSERT_NE(copy->GetBlend(0), nullptr);
    EXPECT_NE(copy->GetBlend(0), tree->GetBlend(0));
    EXPECT_EQ(copy->GetBlend(0)->BlendType(), MaterialBlendType::Min);
    // Checks that the copied blends point at the copied leaves. In a chain of two blends, blend 1
    // takes leaves 1 and 2.
    EXPECT_EQ(copy->GetBlend(1)->GetInput(0), copy->GetMaterial(1));

    auto* colour = dynamic_cast<MUITexture*>(ColourFunction(copy->GetMaterial(0)));
    ASSERT_NE(colour, nullptr);
    EXPECT_NE(colour, texture);
    EXPECT_TRUE(core->IsWorldObject(colour));
    // The texture's own leaves must be new objects too, since otherwise an edit through the
    // original would still change the copy.
    EXPECT_NE(colour->GetLeaf(0), texture->GetLeaf(0));
    EXPECT_TRUE(core->TextureLeaves().Contains(colour->GetLeaf(0)));

    auto* driven = dynamic_cast<ProceduralMatBlend*>(copy->GetBlend(1));
    auto* original = dynamic_cast<ProceduralMatBlend*>(tree->GetBlend(1));
    ASSERT_NE(driven, nullptr);
    ASSERT_NE(original->GetTree(), nullptr);
    // The driver leaf is not one of the tree's material leaves, so its copy has to be checked
    // separately.
    EXPECT_NE(driven->GetTree(), original->GetTree());
    EXPECT_TRUE(core->TextureLeaves().Contains(driven->GetTree()));

    // With the original gone, a pointer in the copy that still led to it would be left dangling;
    // the copy's wiring is read once more after that.
    EXPECT_EQ(core->Delete(tree), 1);
    EXPECT_EQ(copy->GetBlend(0)->GetInput(0), copy->GetMaterial(0));
}

TEST_F(MaterialTree, ACloneInTheLibrarySaveBracketIsRecordedOnceAndNeverWithItsSlotParts)
{
    FillForCloning(core, tree);
    const int objects = core->WorldObjects().Count();
    const int leaves = core->TextureLeaves().Count();
    // Between Start and End, new objects are put in two lists on the core, one for objects and one
    // for texture leaves, and are kept out of the world. Whoever opens the bracket takes over what
    // the lists hold.
    core->StartLibrarySave();
    auto* copy = dynamic_cast<MUIMaterial*>(tree->Clone(1, 1));
    core->EndLibrarySave();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(core->WorldObjects().Count(), objects);
    EXPECT_EQ(core->TextureLeaves().Count(), leaves);

    // Copied out first and then cleared on the core, so that the core keeps no pointers to objects
    // that are deleted at the end of the test.
    std::vector<Plugged*> made = core->LibrarySaveObjects();
    std::vector<Plugged*> madeLeaves = core->LibrarySaveLeaves();
    core->LibrarySaveObjects().clear();
    core->LibrarySaveLeaves().clear();
    auto* colour = dynamic_cast<MUITexture*>(ColourFunction(copy->GetMaterial(0)));
    ASSERT_NE(colour, nullptr);
    // Slot 2 is the same material as slot 0 and is not listed again. The texture follows the leaf
    // it colours, and the blends are absent because the tree owns them.
    const std::vector<Plugged*> expected = {copy, copy->GetMaterial(0), colour, copy->GetMaterial(1)};
    EXPECT_EQ(made, expected) << "the tree, then each leaf material with its textures";
    // The leaf inside the colour texture comes first and the driver of the procedural blend
    // second, the order in which the clone reaches them.
    const std::vector<Plugged*> expectedLeaves = {colour->GetLeaf(0),
                                                  dynamic_cast<ProceduralMatBlend*>(copy->GetBlend(1))->GetTree()};
    EXPECT_EQ(madeLeaves, expectedLeaves);

    // Whoever took them frees each once; the blends go with the tree.
    for (Plugged* own : made)
        delete own;
    for (Plugged* own : madeLeaves)
        delete own;
    EXPECT_EQ(core->WorldObjects().Count(), objects);
}

TEST_F(MaterialTree, UndoPutsARemovedLeafBackInItsSlotWithTheBlendAsItWas)
{
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Add));
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Slope));
    auto* curved = dynamic_cast<CurveMatBlend*>(tree->GetBlend(1));
    ASSERT_NE(curved, nullptr);
    // A range other than the default, so that undo has to bring back the blend's own settings and
    // not just a new blend of the same type.
    curved->GetCurveObject()->GetCurve(0)->SetInputRange(0.25, 0.75);
    Material* removed = tree->GetMaterial(1);
    Material* last = tree->GetMaterial(2);

    // The step is recorded before the change, while the leaf and the blend are still in place to
    // be remembered.
    BlendTreeUndoStep::Record(tree);
    ASSERT_TRUE(tree->RemoveLeaf(1));
    ASSERT_EQ(tree->GetNumBlends(), 1);
    ASSERT_TRUE(core->Exchange().Undo());
    EXPECT_EQ(core->Exchange().LastChange(), tree->Name() + " layers");
    ASSERT_EQ(tree->GetNumBlends(), 2);
    EXPECT_EQ(tree->GetMaterial(1), removed);
    EXPECT_EQ(tree->GetMaterial(2), last);
    EXPECT_EQ(tree->GetBlend(0)->BlendType(), MaterialBlendType::Add);
    // The blend is asked for again after the undo, because the pointer taken earlier may belong to
    // a blend that was removed.
    auto* back = dynamic_cast<CurveMatBlend*>(tree->GetBlend(1));
    ASSERT_NE(back, nullptr);
    double lo = 0.0, hi = 0.0;
    back->GetCurveObject()->GetCurve(0)->GetInputRange(lo, hi);
    EXPECT_EQ(lo, 0.25);
    EXPECT_EQ(hi, 0.75);
    EXPECT_EQ(tree->GetBlend(1)->GetInput(0), removed);

    ASSERT_TRUE(core->Exchange().Redo());
    EXPECT_EQ(tree->GetNumBlends(), 1);
    // Redo leaves the tree as the removal did, with the last leaf moved down into slot 1.
    EXPECT_EQ(tree->GetMaterial(1), last);

    // A step whose leaf is gone is never replayed.
    EXPECT_EQ(core->Delete(removed), 1);
    // The redone step would otherwise be open to undo, which would put a deleted material back
    // into a slot.
    EXPECT_FALSE(core->Exchange().CanUndo());
}

TEST_F(MaterialTree, ASnapshotEvaluatesOnAnotherThreadWhileTheOriginalIsDeleted)
{
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Average));
    Paint(0, Color(0.2, 0.4, 0.6));
    Paint(1, Color(0.4, 0.2, 0.0));
    const int objects = core->WorldObjects().Count();
    // Take returns a private copy of the tree and its leaves. The world's object count does not
    // move, so the copy can be used and freed without the world's lists being involved.
    std::unique_ptr<EvaluationSnapshot> snapshot = EvaluationSnapshot::Take(tree);
    ASSERT_NE(snapshot, nullptr);
    ASSERT_NE(snapshot->Root(), tree);
    EXPECT_EQ(core->WorldObjects().Count(), objects);
    auto* copy = dynamic_cast<MUIMaterial*>(snapshot->Root());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetMaterial(0), tree->GetMaterial(0));
    EXPECT_FALSE(core->IsWorldObject(copy->GetMaterial(0)));

    // The worker gets a context of its own, since the original belongs to the core and evaluation
    // takes it by a pointer that is not const.
    FunContext ctx = *Ctx();
    Color seen;
    // The worker evaluates the copy and then frees the snapshot. After the thread starts, this
    // thread must not touch the snapshot or the copy until join.
    std::thread worker([&] {
        seen = copy->SurfaceColour(&ctx);
        snapshot.reset();
    });
    // These changes run while the worker may still be evaluating. If anything were shared, the
    // colour could turn out differently or memory could be used after it was freed.
    Paint(0, Color(1.0, 1.0, 1.0));
    EXPECT_EQ(core->Delete(tree->GetMaterial(1)), 1);
    EXPECT_EQ(core->Delete(tree), 1);
    worker.join();
    // The average of the colours before the change: (0.2 + 0.4) / 2, (0.4 + 0.2) / 2 and (0.6 +
    // 0.0) / 2 are all 0.3.
    ExpectColour(seen, Color(0.3, 0.3, 0.3));
}

TEST_F(MaterialTree, AProceduralBlendMixesByItsWorldLeafUntilTheLeafGoes)
{
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Procedural));
    auto* blend = dynamic_cast<ProceduralMatBlend*>(tree->GetBlend(0));
    ASSERT_NE(blend, nullptr);
    // The leaf that drives the blend. It stands in the world's texture leaf list, so it can be
    // deleted from outside the blend.
    MUITextureLeaf* leaf = blend->GetTree();
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->IsProcedural());
    EXPECT_TRUE(core->TextureLeaves().Contains(leaf));
    std::vector<MUITextureFunction*> used;
    tree->GetAllTexLeavesUsed(used);
    EXPECT_EQ(used, (std::vector<MUITextureFunction*>{leaf}));

    // With leaf 0 black, a mix by share t is just t times leaf 1, so the colour shows the share
    // directly. For t = 0.4 it would be (0.4, 0.2, 0.1).
    Paint(0, Color(0.0, 0.0, 0.0));
    Paint(1, Color(1.0, 0.5, 0.25));
    const Vec3d points[] = {Vec3d(1.0, 0.0, 0.0), Vec3d(0.3, -0.7, 0.2), Vec3d(-0.6, 0.1, 0.9)};
    for (const Vec3d& p : points)
    {
        FunContext ctx = *Ctx();
        ctx.position = p * 6000000.0;
        double v = 0.0;
        leaf->Eval(v, &ctx);
        // The raw output of the leaf is turned into a share in the same way for the expected
        // colour, so the test does not depend on the range in which the leaf answers.
        const double t = OutputControl::AsShare(leaf, v);
        ExpectColour(tree->SurfaceColour(&ctx), Color(t, 0.5 * t, 0.25 * t));
    }

    // The procedural driver is replaced by a leaf that is not procedural. The old leaf still
    // exists, which is why it can be set again below.
    blend->ConvertToFunction();
    ASSERT_NE(blend->GetTree(), nullptr);
    EXPECT_NE(blend->GetTree(), leaf);
    EXPECT_FALSE(blend->GetTree()->IsProcedural());
    blend->SetTree(leaf);

    // Only takes the leaf out of the blend. Setting it again afterwards is valid because the leaf
    // was not deleted.
    tree->TotallyRemoveTexLeaf(leaf);
    EXPECT_EQ(blend->GetTree(), nullptr);
    blend->SetTree(leaf);
    // Deleting the leaf has to clear the blend's pointer without any call to the blend from here.
    EXPECT_EQ(core->Delete(leaf), 1);
    EXPECT_EQ(blend->GetTree(), nullptr);
    // No particular colour is required of a blend without its driver, only that the result is a
    // finite number.
    const Color c = tree->SurfaceColour(Ctx());
    EXPECT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b));
}

// The land's colours come a block at a time: every point gets the colour it
// gets alone, with leaves switched off and shares that leave out one input.
TEST_F(MaterialTree, ABlockOfPointsGetsTheColourEachPointGetsAlone)
{
    // The first blend mixes by a texture value and the second by altitude, so shares come from two
    // different sources in one tree.
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Procedural));
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Altitude));
    Paint(0, Color(0.1, 0.2, 0.3));
    Paint(1, Color(1.0, 0.5, 0.25));
    // A textured leaf answers only the points a block asks for.
    auto* texture = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    ASSERT_NE(texture, nullptr);
    texture->SetIsColor(true);
    texture->AddFirstTexture();
    tree->GetMaterial(2)->GetParam(StandardMaterial::ColourIndex)->SetFunction(texture);
    constexpr int nx = 5, ny = 3;
    std::vector<FunContext> block(nx * ny, *Ctx());
    // The 15 points differ in direction and height. Altitudes run from -10000 to 10000 in steps of
    // 5000, and points 3 and 10 are marked as not to be evaluated.
    for (int k = 0; k < nx * ny; ++k)
    {
        const double a = 0.7 * k;
        block[k].position = Vec3d(std::cos(a), std::sin(a), 0.3 * (k % 4) - 0.5) * 6000000.0;
        block[k].altitude = (k % 5) * 5000.0 - 10000.0;
        block[k].evaluate = k % 7 == 3 ? 0 : 1;
    }
    // Goes through the tree with no leaf switched off, shown by -1, and then with each of the
    // three leaves off in turn.
    for (const int off : {-1, 0, 1, 2})
    {
        for (int leaf = 0; leaf < 3; ++leaf)
            tree->GetMaterial(leaf)->SetActive(leaf != off);
        std::vector<Color> got(block.size());
        tree->SIMDSurfaceColour(got.data(), block.data(), nx, ny);
        for (int k = 0; k < nx * ny; ++k)
        {
            EXPECT_EQ(block[k].evaluate, k % 7 == 3 ? 0 : 1) << "the block's flags come back as they were";
            // What the block writes for a point that was not asked for is left open, so such
            // points are not compared.
            if (block[k].evaluate != 0)
            {
                SCOPED_TRACE("leaf off " + std::to_string(off) + ", point " + std::to_string(k));
                // Evaluated on a copy, so that the single evaluation cannot change the block,
                // which is used again on the next round.
                FunContext alone = block[k];
                ExpectColour(got[k], tree->SurfaceColour(&alone));
            }
        }
    }
}

TEST_F(MaterialTree, WhileTheLibrarySaveBracketIsOpenATreeAndAllItMakesStayOutOfTheWorld)
{
    const int objects = core->WorldObjects().Count();
    const int leaves = core->TextureLeaves().Count();
    core->StartLibrarySave();
    auto* recorded = dynamic_cast<MUIMaterial*>(core->Create(MUIMaterial::ID));
    ASSERT_NE(recorded, nullptr);
    // Adding the blend inside the bracket makes a second material leaf and a driver leaf, so the
    // things a tree makes after its creation are tested as well as the tree.
    ASSERT_TRUE(recorded->AddBlend(MaterialBlendType::Procedural));
    core->EndLibrarySave();
    EXPECT_EQ(core->WorldObjects().Count(), objects);
    EXPECT_EQ(core->TextureLeaves().Count(), leaves);
    EXPECT_EQ(core->LibrarySaveObjects(),
              (std::vector<Plugged*>{recorded, recorded->GetMaterial(0), recorded->GetMaterial(1)}));
    auto* blend = dynamic_cast<ProceduralMatBlend*>(recorded->GetBlend(0));
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(core->LibrarySaveLeaves(), (std::vector<Plugged*>{blend->GetTree()}));
    // The objects are outside the world and nothing else frees them. The driver leaves are in the
    // other list and need their own loop, while the blends go with the tree.
    for (Plugged* obj : core->LibrarySaveObjects())
        delete obj;
    for (Plugged* obj : core->LibrarySaveLeaves())
        delete obj;
    // The lists still hold the deleted pointers at this point and must be emptied before the core
    // is used again.
    core->LibrarySaveObjects().clear();
    core->LibrarySaveLeaves().clear();
}

TEST_F(MaterialTree, LayoutAndRewiringCountAsChangesOfTheTree)
{
    // The counter is only compared as greater or not, so a change may raise it by more than one.
    const unsigned long before = tree->ChangeCount();
    tree->GetMaterial(0)->SetActive(false);
    tree->RebuildTree();
    const unsigned long rebuilt = tree->ChangeCount();
    // Covers the switched leaf and the rebuild together. The change of mode below is measured on
    // its own.
    EXPECT_GT(rebuilt, before);
    tree->SetTreeMode(true);
    EXPECT_GT(tree->ChangeCount(), rebuilt);
}

TEST_F(MaterialTree, UndoPutsARemovedLeafBackIntoATextureTreeToo)
{
    auto* texture = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    ASSERT_NE(texture, nullptr);
    texture->AddFirstTexture();
    ASSERT_TRUE(texture->AddBlend(AverageBlendFunction::ID));
    ASSERT_TRUE(texture->AddBlend(AltitudeBlendFunction::ID));
    MUITextureFunction* removed = texture->GetLeaf(1);
    MUITextureFunction* last = texture->GetLeaf(2);
    FunContext ctx = *Ctx();
    ctx.position = Vec3d(0.3, 0.5, 0.8) * 6000000.0;
    ctx.altitude = 600.0;
    // The texture is evaluated before the removal, so that undo can be judged by the value at one
    // fixed point as well as by the pointers.
    double before = 0.0;
    texture->Eval(before, &ctx);

    // The same kind of step serves texture trees, and here too it must be recorded before the leaf
    // is removed.
    BlendTreeUndoStep::Record(texture);
    ASSERT_TRUE(texture->RemoveLeaf(1));
    ASSERT_TRUE(core->Exchange().Undo());
    ASSERT_EQ(texture->GetNumBlends(), 2);
    EXPECT_EQ(texture->GetLeaf(1), removed);
    EXPECT_EQ(texture->GetLeaf(2), last);
    ASSERT_NE(texture->GetBlend(1), nullptr);
    // Removing leaf 1 took the altitude blend with it, so finding it here shows that the right
    // function came back.
    EXPECT_EQ(texture->GetBlend(1)->GetBlendFunction()->ObjectID(), AltitudeBlendFunction::ID);
    double after = 0.0;
    texture->Eval(after, &ctx);
    // Exact equality: the same leaves, wiring and blend settings at the same point must give the
    // same number.
    EXPECT_EQ(after, before);
    ASSERT_TRUE(core->Exchange().Redo());
    EXPECT_EQ(texture->GetNumBlends(), 1);
    EXPECT_EQ(texture->GetLeaf(1), last);
}

TEST_F(MaterialTree, ASnapshotCopiesTexturesAndLeavesWithoutTouchingTheWorldLists)
{
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Procedural));
    auto* texture = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    ASSERT_NE(texture, nullptr);
    texture->SetIsColor(true);
    texture->AddFirstTexture();
    tree->GetMaterial(0)->GetParam(StandardMaterial::ColourIndex)->SetFunction(texture);
    // Counted once the tree and its texture are complete, so any change in the three lists would
    // have to come from the snapshot.
    const int objects = core->WorldObjects().Count();
    const int leaves = core->TextureLeaves().Count();
    const int materials = core->Materials().Count();

    std::unique_ptr<EvaluationSnapshot> snapshot = EvaluationSnapshot::Take(tree);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(core->WorldObjects().Count(), objects);
    EXPECT_EQ(core->TextureLeaves().Count(), leaves);
    EXPECT_EQ(core->Materials().Count(), materials);
    auto* copy = dynamic_cast<MUIMaterial*>(snapshot->Root());
    ASSERT_NE(copy, nullptr);
    auto* blend = dynamic_cast<ProceduralMatBlend*>(copy->GetBlend(0));
    ASSERT_NE(blend, nullptr);
    // The driver must exist in the copy. Without it the blend would still give a colour, and the
    // comparison alone might not say why it was wrong.
    ASSERT_NE(blend->GetTree(), nullptr);
    EXPECT_NE(static_cast<MUITextureFunction*>(blend->GetTree()), static_cast<MUITextureFunction*>(
                                                                     dynamic_cast<ProceduralMatBlend*>(tree->GetBlend(0))->GetTree()));

    FunContext ctx = *Ctx();
    ctx.position = Vec3d(0.2, -0.4, 0.9) * 6000000.0;
    // Worked out before the worker starts, so the original and the copy are not evaluated at the
    // same time.
    const Color want = tree->SurfaceColour(&ctx);
    Color seen;
    std::thread worker([&] {
        FunContext mine = ctx;
        seen = copy->SurfaceColour(&mine);
        // The snapshot is freed on the worker as well. The count after join shows that this does
        // not take anything out of the world's leaf list.
        snapshot.reset();
    });
    worker.join();
    ExpectColour(seen, want);
    EXPECT_EQ(core->TextureLeaves().Count(), leaves);
}

TEST_F(MaterialTree, ALeafOutputControlIsCopiedWithItsLeaf)
{
    auto* texture = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    ASSERT_NE(texture, nullptr);
    texture->AddFirstTexture();
    auto* leaf = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(0));
    ASSERT_NE(leaf, nullptr);
    // An output control is reached through its leaf. It is cast to a parameter object here so that
    // it can be handed to the snapshot by itself.
    auto* output = dynamic_cast<ParamObj*>(leaf->GetOutputFunction());
    ASSERT_NE(output, nullptr);
    const int objects = core->WorldObjects().Count();

    // It refers back to the leaf that owns it, so it cannot travel alone.
    std::unique_ptr<EvaluationSnapshot> snapshot = EvaluationSnapshot::Take(output);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(core->WorldObjects().Count(), objects);
    // The root is a copy of the control that was asked for and not of its leaf, even though the
    // leaf has to come along with it.
    auto* copy = dynamic_cast<Function*>(snapshot->Root());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, static_cast<Function*>(output));
    EXPECT_EQ(copy->ObjectID(), output->ObjectID());
    for (const Vec3d& at : {Vec3d(0.2, -0.4, 0.9), Vec3d(-0.7, 0.1, 0.3), Vec3d(0.0, 0.6, -0.8)})
    {
        FunContext ctx = *Ctx();
        ctx.position = at * 6000000.0;
        double want = 0.0;
        double seen = 0.0;
        // The original is reached through its leaf and the copy directly. Both get the same
        // context, so equal values at three points show that the copy still has a working leaf
        // behind it.
        leaf->GetOutputFunction()->Eval(want, &ctx);
        copy->Eval(seen, &ctx);
        EXPECT_DOUBLE_EQ(seen, want);
    }
}
