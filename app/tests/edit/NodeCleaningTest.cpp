// Node cleaning on crafted worlds: each clean deletes exactly the objects
// of its kind that nothing kept reaches, and keeps what kept texture leaves
// are made of.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Core.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureLeaf.h"
#include "VornUtil/ParamObjUICallback.h"
#include "edit/NodeCleaning.h"
#include "edit/binding/LeafParams.h"
#include "MaterialWorld.h"

namespace
{

// Tests build the kept part of the world with BuildUsed and the deletable part with BuildUnused,
// run a clean, and then look at which addresses the core still lists.
class CleaningWorld : public MaterialWorld
{
protected:
    Function* FunctionOf(unsigned id) { return Make<Function>(id); }

    // The pointer may belong to an object that a clean has just destroyed, so it may be looked up
    // in the core but not read through.
    bool Alive(const Plugged* object) const { return core->IsWorldObject(object); }
    bool Listed(MUITextureFunction* leaf) const { return core->TextureLeaves().Contains(leaf); }
    // Texture leaves are listed apart from the world's objects, so both lists are needed. As a set
    // of addresses the result ignores order, and comparing two of them finds a missing object as
    // well as an extra one.
    std::set<const Plugged*> Everything() const
    {
        std::set<const Plugged*> all(core->WorldObjects().begin(), core->WorldObjects().end());
        all.insert(core->TextureLeaves().begin(), core->TextureLeaves().end());
        return all;
    }

    // A sphere in the scene wearing a material tree whose leaf material is
    // coloured by a texture of two leaves: a procedural one and a converted
    // one whose general function G is itself driven by H. Its specular power
    // is masked by leaf Q, and its radius keeps an unlinked function M.
    void BuildUsed()
    {
        sphere = Make<SpherePrimitive>(SpherePrimitive::ID);
        tree = Make<MUIMaterial>(MUIMaterial::ID);
        tree->AddFirstMaterial();
        // The sphere is the root here: the material tree, and everything hung on it below, is kept
        // because the sphere wears it.
        RenderObject::SetMaterial(sphere, tree);
        auto* leafMaterial = dynamic_cast<StandardMaterial*>(tree->GetMaterial(0));
        ASSERT_NE(leafMaterial, nullptr);
        texture = TextureOn(leafMaterial);
        // The blend brings the second leaf, which is why leaf 1 can be fetched below.
        ASSERT_TRUE(texture->AddBlend(LeafFunctionIds::AverageBlend));
        procedural = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(0));
        converted = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(1));
        ASSERT_NE(procedural, nullptr);
        ASSERT_NE(converted, nullptr);
        general = FunctionOf(LeafFunctionIds::DriverFractal);
        generalInput = FunctionOf(LeafFunctionIds::MaskInput);
        // The only link to generalInput, so it survives only if a clean follows a leaf to its
        // general function and on into that function's parameters.
        general->GetParam(1)->SetFunction(generalInput);
        converted->SetGeneralFunction(general);
        maskLeaf = Leaf();
        // This leaf sits in no texture. Only the material's parameter leads to it, so a search
        // through textures alone would take it for unused.
        AttachTexLeaf(leafMaterial->GetParam(StandardMaterial::SpecularPowerIndex), maskLeaf);
        minded = FunctionOf(LeafFunctionIds::MaskInput);
        ASSERT_GT(sphere->NumParams(), 0);
        // Not set as the parameter's function, only listed among its minders: a clean must look
        // there too, or it would delete a function the parameter still keeps.
        sphere->GetParam(0)->AddToMinders(minded);
    }

    // Objects nothing kept reaches: a loose function, a texture used only by
    // a loose leaf material, a texture with its own leaf B, a loose leaf K
    // and two material layers naming each other.
    void BuildUnused()
    {
        loose = FunctionOf(LeafFunctionIds::DriverFractal);
        looseMaterial = Standard();
        // The texture has a user, but that user is itself worn by nothing. Whether it goes
        // therefore depends on the clean that is run.
        looseTexture = TextureOn(looseMaterial);
        leafOfUnusedTexture = Leaf();
        unusedTexture = Make<MUITexture>(MUITexture::ID);
        unusedTexture->AddFirstTexture();
        unusedTexture->SetLeaf(0, leafOfUnusedTexture);
        looseLeaf = Leaf();
        MaskedMaterialLayer* first = Layer(Leaf());
        MaskedMaterialLayer* second = Layer(Leaf());
        // Each layer is named by the other, so neither is ever without a user. Only a search that
        // starts from the kept objects finds that nothing leads to the pair.
        first->SetSubPlug(MaskedMaterialLayer::BelowSlot, second);
        second->SetSubPlug(MaskedMaterialLayer::BelowSlot, first);
        cycle = {first, second};
    }

    SpherePrimitive* sphere = nullptr;
    MUIMaterial* tree = nullptr;
    MUITexture* texture = nullptr;
    MUITextureLeaf* procedural = nullptr;
    MUITextureLeaf* converted = nullptr;
    MUITextureLeaf* maskLeaf = nullptr;
    Function* general = nullptr;
    Function* generalInput = nullptr;
    Function* minded = nullptr;
    Function* loose = nullptr;
    StandardMaterial* looseMaterial = nullptr;
    MUITexture* looseTexture = nullptr;
    MUITexture* unusedTexture = nullptr;
    MUITextureLeaf* leafOfUnusedTexture = nullptr;
    MUITextureLeaf* looseLeaf = nullptr;
    std::vector<MaskedMaterialLayer*> cycle;
};
} // namespace

TEST_F(CleaningWorld, AWorldWithNothingUnusedKeepsEverything)
{
    BuildUsed();
    const std::set<const Plugged*> before = Everything();
    Material* land = core->PlanetObject()->GetMaterial();
    // The cleans run one after another on the same world, with the full one last, and each must
    // leave the set as it was at the start.
    for (void (*clean)() : {DeleteUnusedTextures, DeleteUnusedTexLeaves, DeleteUnusedMaterials,
                            DeleteUnusedMaterialLeaves, DeleteUnusedFunctions, DeleteAllUnusedNodes})
    {
        clean();
        EXPECT_EQ(Everything(), before);
    }
    EXPECT_EQ(core->PlanetObject()->GetMaterial(), land);
}

TEST_F(CleaningWorld, TheFullCleanDeletesExactlyTheUnreachableObjects)
{
    BuildUsed();
    // Taken before the unused objects are added, so this is exactly what the full clean has to
    // leave behind.
    const std::set<const Plugged*> used = Everything();
    BuildUnused();
    DeleteAllUnusedNodes();
    EXPECT_EQ(Everything(), used) << "the cycle, the loose objects and the leaves only they use go";
    EXPECT_TRUE(Alive(general)) << "a kept converted leaf keeps its general function";
    EXPECT_TRUE(Alive(generalInput)) << "and what that function reads";
    EXPECT_EQ(converted->GetGeneralFunction(), general);
    EXPECT_TRUE(Listed(maskLeaf)) << "a leaf a kept mask evaluates";
    EXPECT_TRUE(Alive(minded)) << "a function kept with a parameter";
}

TEST_F(CleaningWorld, EachCleanOfOneKindDeletesOnlyThatKind)
{
    BuildUsed();
    BuildUnused();

    // From here on each clean works on what the earlier ones left, so the order matters:
    // looseTexture is kept because looseMaterial is still there, and that material goes only in
    // the last step.
    DeleteUnusedTextures();
    EXPECT_TRUE(Alive(looseTexture)) << "its loose leaf material could still be offered";
    EXPECT_FALSE(Alive(unusedTexture));
    EXPECT_TRUE(Alive(texture));

    DeleteUnusedTexLeaves();
    EXPECT_FALSE(Listed(looseLeaf));
    EXPECT_TRUE(Listed(maskLeaf)) << "a mask's leaf is in use";
    for (MUITextureFunction* kept : {procedural, converted})
        EXPECT_TRUE(Listed(kept));

    DeleteUnusedFunctions();
    EXPECT_FALSE(Alive(loose));
    for (const Function* kept : {general, generalInput, minded})
        EXPECT_TRUE(Alive(kept));
    EXPECT_TRUE(Alive(looseTexture)) << "textures are not function nodes here";

    DeleteUnusedMaterials();
    EXPECT_TRUE(Alive(tree));

    DeleteUnusedMaterialLeaves();
    EXPECT_FALSE(Alive(looseMaterial));
    EXPECT_TRUE(Alive(tree->GetMaterial(0)));
    EXPECT_NE(core->PlanetObject()->GetMaterial(), nullptr) << "the land keeps its material";
    EXPECT_TRUE(Alive(core->PlanetObject()->GetMaterial()));
}

TEST_F(CleaningWorld, ALeafOfAnUnusedTextureOutlivesOnlyTheLeafClean)
{
    BuildUsed();
    BuildUnused();
    DeleteUnusedTexLeaves();
    // Its texture is unused but still exists and holds it. Deleting the leaf alone would leave
    // that texture's slot 0 with a dead pointer; the full clean below removes both.
    EXPECT_TRUE(Listed(leafOfUnusedTexture));
    EXPECT_EQ(unusedTexture->GetLeaf(0), leafOfUnusedTexture);
    DeleteAllUnusedNodes();
    EXPECT_FALSE(Listed(leafOfUnusedTexture));
    EXPECT_FALSE(Alive(unusedTexture));
    EXPECT_FALSE(Alive(looseTexture)) << "used only by a material nothing uses";
}

namespace
{
// Notes the core's deleting flag when the object it watches is destroyed.
class DeletingWitness : public ParamObjUICallback
{
public:
    explicit DeletingWitness(const Core& c) : core(c) {}
    void Destroying() override { seen = core.IsDeleting(); }
    // Neither flag value, so a witness that was never called can be told from one that saw the
    // flag down.
    int seen = -1;

private:
    const Core& core;
};
} // namespace

TEST_F(CleaningWorld, TheDeletingFlagIsUpWhileACleanDeletesAndEndsDown)
{
    BuildUsed();
    BuildUnused();
    for (void (*clean)() : {DeleteUnusedFunctions, DeleteAllUnusedNodes})
    {
        // Each round needs a new function, as the clean of the round before has deleted its own.
        Function* doomed = FunctionOf(LeafFunctionIds::DriverFractal);
        DeletingWitness witness(*core);
        doomed->RegisterCallback(&witness);
        // Raised beforehand to show that a clean ends with the flag at 0 and does not put back the
        // value it found.
        core->SetDeleting(1);
        clean();
        // Only reached if the clean failed to delete it. The witness dies at the end of this
        // round, so a surviving function must not keep a pointer to it.
        if (Alive(doomed))
            doomed->DeRegisterCallback(&witness);
        EXPECT_FALSE(Alive(doomed));
        EXPECT_EQ(witness.seen, 1);
        EXPECT_EQ(core->IsDeleting(), 0) << "the flag ends down even when it was up before";
    }
}
