// Leaf masks on parameters and render objects, and the collections that say
// which leaves, leaf materials and textures the trees use, in a real world.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Core.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureLeaf.h"
#include "edit/binding/LeafCollections.h"
#include "edit/binding/LeafMasks.h"
#include "edit/binding/LeafParams.h"
#include "MaterialWorld.h"

namespace
{
// Adds to MaterialWorld a way to build a layer with both of its material slots filled, so a test
// can stack layers by passing one as the material below the next.
class LeafWorld : public MaterialWorld
{
protected:
    MaskedMaterialLayer* Layer(Material* below, Material* own, MUITextureFunction* leaf)
    {
        // The base class must be named here: this Layer hides the inherited one, so a plain
        // Layer(leaf) would not compile.
        MaskedMaterialLayer* layer = MaterialWorld::Layer(leaf);
        layer->SetSubPlug(MaskedMaterialLayer::BelowSlot, below);
        layer->SetSubPlug(MaskedMaterialLayer::LayerSlot, own);
        return layer;
    }
    // The standard material's specular power: a double with a known value.
    Param* Power(StandardMaterial* m) { return m->GetParam(StandardMaterial::SpecularPowerIndex); }
};

// Evaluates the parameter in the core's base context, so a function on the parameter takes part in
// the result and not just a stored number.
double Value(const Param* p)
{
    return p->GetDouble(GlobalCore()->BaseFunContext());
}
} // namespace

// Each new leaf puts a blend function on the parameter. Input 0 of the blend leads to what was
// there before and input 1 holds the leaf's own value. With two leaves the chain runs from power
// to secondBlend, through its input 0 to firstBlend, and ends at firstBlend's input 0, the base.
TEST_F(LeafWorld, MasksStackNewestFirstAndFindEachLeafsValue)
{
    StandardMaterial* material = Standard();
    Param* power = Power(material);
    // Set before the first mask, because the inputs made later are checked against this 7.
    power->Set(7.0, core->BaseFunContext());
    MUITextureLeaf* first = Leaf();
    MUITextureLeaf* second = Leaf();

    // Without a mask the parameter is its own base, and a search for a leaf finds nothing.
    EXPECT_EQ(GetBaseParam(power), power);
    EXPECT_EQ(ResolveLeafParam(power, nullptr), power);
    EXPECT_EQ(FindTexLeafParam(power, first), nullptr);

    AttachTexLeaf(power, first);
    // Kept so that the next attach can be compared by address: the same leaf again must leave this
    // very blend in place.
    Function* firstBlend = power->GetFunction();
    ASSERT_TRUE(IsLeafMasked(power));
    AttachTexLeaf(power, first);
    EXPECT_EQ(power->GetFunction(), firstBlend) << "a second mask for the same leaf";

    AttachTexLeaf(power, second);
    Function* secondBlend = power->GetFunction();
    ASSERT_NE(secondBlend, firstBlend);
    EXPECT_EQ(secondBlend->GetParam(0)->GetFunction(), firstBlend) << "the newest blend leads to the older one";
    EXPECT_EQ(FindTexLeafParam(power, second), secondBlend->GetParam(1));
    EXPECT_EQ(FindTexLeafParam(power, first), firstBlend->GetParam(1));
    EXPECT_EQ(GetBaseParam(power), firstBlend->GetParam(0));
    // A null leaf means the unmasked value, so the search goes through both blends down to the
    // base.
    EXPECT_EQ(ResolveLeafParam(power, nullptr), firstBlend->GetParam(0));
    EXPECT_EQ(ResolveLeafParam(power, second), secondBlend->GetParam(1));
    // A leaf's own input is its parameter; the blend's first input is not.
    EXPECT_EQ(FindTexLeafParam(firstBlend->GetParam(1), first), firstBlend->GetParam(1));
    // The search only goes down from where it starts. The second leaf's blend sits above this
    // input and is not found, while the first leaf's blend hangs on it and is.
    EXPECT_EQ(FindTexLeafParam(secondBlend->GetParam(0), second), nullptr);
    EXPECT_EQ(FindTexLeafParam(secondBlend->GetParam(0), first), firstBlend->GetParam(1));

    // Input 0 of secondBlend is left out because it carries firstBlend and is no end of the chain.
    for (const Param* input : {firstBlend->GetParam(0), firstBlend->GetParam(1), secondBlend->GetParam(1)})
    {
        EXPECT_EQ(input->Type(), power->Type());
        EXPECT_DOUBLE_EQ(Value(input), 7.0) << "each input starts with the parameter's value";
    }
    EXPECT_TRUE(HasLeafMaskedParam(material));
    EXPECT_FALSE(HasLeafMaskedParam(Standard()));
}

// Here the colour is already driven by a texture when the mask arrives. The texture has to move to
// the base input, or masking would lose it.
TEST_F(LeafWorld, AMaskKeepsTheFunctionTheParameterHadAtTheBottom)
{
    StandardMaterial* material = Standard();
    Param* colour = material->GetParam(StandardMaterial::ColourIndex);
    MUITexture* texture = TextureOn(material, Leaf());
    MUITextureLeaf* leaf = Leaf();
    AttachTexLeaf(colour, leaf);
    EXPECT_EQ(GetBaseParam(colour)->GetFunction(), texture);
    // Input 4 of the blend carries the mask itself: a function that evaluates the leaf in its
    // sub-plug 0, with its own parameter 0 fed by a mask input function.
    const Function* evaluator = colour->GetFunction()->GetParam(4)->GetFunction();
    ASSERT_NE(evaluator, nullptr);
    EXPECT_EQ(evaluator->ObjectID(), LeafFunctionIds::LeafEvaluator);
    EXPECT_EQ(evaluator->GetSubPlug(0), leaf);
    ASSERT_NE(evaluator->GetParam(0)->GetFunction(), nullptr);
    EXPECT_EQ(evaluator->GetParam(0)->GetFunction()->ObjectID(), LeafFunctionIds::MaskInput);
}

// A null on either side of AttachTexLeaf leaves the parameter unmasked, and the lookups answer
// null or false, so callers may pass on a failed search unchecked.
TEST_F(LeafWorld, NullArgumentsGiveNothing)
{
    Param* power = Power(Standard());
    AttachTexLeaf(nullptr, Leaf());
    AttachTexLeaf(power, nullptr);
    EXPECT_FALSE(IsLeafMasked(power));
    EXPECT_EQ(FindTexLeafParam(nullptr, Leaf()), nullptr);
    EXPECT_EQ(FindTexLeafParam(power, nullptr), nullptr);
    EXPECT_EQ(GetBaseParam(nullptr), nullptr);
    EXPECT_FALSE(HasLeafMaskedParam(nullptr));
    EXPECT_EQ(FindMaskedMaterialLayer(nullptr, Leaf()), nullptr);
}

TEST_F(LeafWorld, TheBaseMaterialSlotIsUnderTheLowestLayer)
{
    PlanetBody* planet = core->PlanetObject();
    ASSERT_NE(planet, nullptr);
    Material* base = Standard();
    MUITextureLeaf* lowLeaf = Leaf();
    MUITextureLeaf* highLeaf = Leaf();
    Material* layer = nullptr;
    // Starts at 0, a valid slot, so the -1 expected below proves that a failed search writes its
    // out arguments.
    int slot = 0;

    RenderObject::SetMaterial(planet, base);
    // A plain material has no layer above it, so there is no slot to report.
    EXPECT_FALSE(FindBaseMaterialSlot(planet, layer, slot));
    EXPECT_EQ(layer, nullptr);
    EXPECT_EQ(slot, -1);

    MaskedMaterialLayer* low = Layer(base, Standard(), lowLeaf);
    RenderObject::SetMaterial(planet, low);
    ASSERT_TRUE(FindBaseMaterialSlot(planet, layer, slot));
    EXPECT_EQ(layer, low);
    EXPECT_EQ(slot, 0);

    // The chain is now high, low, base. The search passes high, because the slot below it holds
    // another layer, and stops at low, whose slot 0 holds the plain base material.
    MaskedMaterialLayer* high = Layer(low, Standard(), highLeaf);
    RenderObject::SetMaterial(planet, high);
    ASSERT_TRUE(FindBaseMaterialSlot(planet, layer, slot));
    EXPECT_EQ(layer, low);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(layer->GetSubPlug(slot), base);

    EXPECT_EQ(FindMaskedMaterialLayer(planet, highLeaf), high);
    EXPECT_EQ(FindMaskedMaterialLayer(planet, lowLeaf), low);
    EXPECT_EQ(FindMaskedMaterialLayer(planet, Leaf()), nullptr);

    // Starting from a given slot, the search looks at what that slot holds. Slot 1 of high holds a
    // plain material, so high itself is the answer and the layers under slot 0 play no part.
    ASSERT_TRUE(FindBaseMaterialSlotFrom(high, 1, layer, slot)) << "slot 1 holds a plain material";
    EXPECT_EQ(layer, high);
    EXPECT_EQ(slot, 1);
    // The same call now fails, and must clear the layer and slot left by the success before it.
    high->SetSubPlug(MaskedMaterialLayer::LayerSlot, nullptr);
    EXPECT_FALSE(FindBaseMaterialSlotFrom(high, 1, layer, slot)) << "an empty slot";
    EXPECT_EQ(layer, nullptr);
    EXPECT_EQ(slot, -1);
}

TEST(LeafCollections, IntersectionKeepsTheFirstListsOrder)
{
    // The addresses of three ints stand for materials. The function under test gets pointers to
    // compare and nothing here may be dereferenced, since no Material lives there.
    int cells[3];
    auto* a = reinterpret_cast<Material*>(&cells[0]);
    auto* b = reinterpret_cast<Material*>(&cells[1]);
    auto* c = reinterpret_cast<Material*>(&cells[2]);
    const struct
    {
        std::vector<Material*> first;
        std::vector<Material*> second;
        // With unique set, repeats in the first list give one entry: {a, b, a} with {a} gives {a},
        // and without it {a, a}.
        bool unique;
        // The order is that of the first list: {c, b, a} with {a, b} gives {b, a}, not {a, b}.
        std::vector<Material*> expected;
    } cases[] = {
        {{a, b, a}, {a}, true, {a}},
        {{a, b, a}, {a}, false, {a, a}},
        {{c, b, a}, {a, b}, false, {b, a}},
        {{a, b}, {}, false, {}},
        {{}, {a}, true, {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(IntersectPointerLists(test.first, test.second, test.unique), test.expected);
}

TEST_F(LeafWorld, CollectionsListWhatTheTreesUseOnce)
{
    auto* tree = Make<MUIMaterial>(MUIMaterial::ID);
    // The first material takes index 0, and the altitude blend brings the second at index 1.
    tree->AddFirstMaterial();
    ASSERT_TRUE(tree->AddBlend(MaterialBlendType::Altitude));
    auto* first = dynamic_cast<StandardMaterial*>(tree->GetMaterial(0));
    auto* second = dynamic_cast<StandardMaterial*>(tree->GetMaterial(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both textures use this one leaf, so a collection that did not merge repeats would list it
    // twice.
    MUITextureLeaf* shared = Leaf();
    MUITexture* one = TextureOn(first, shared);
    MUITexture* other = TextureOn(second, shared);
    // A leaf of a texture nested inside a leaf's fractal.
    MUITextureLeaf* nestedLeaf = Leaf();
    shared->SetFractal(LeafFunctionIds::DriverFractal);
    ASSERT_NE(shared->GetFractal(), nullptr);
    auto* nested = Make<MUITexture>(MUITexture::ID);
    nested->AddFirstTexture();
    nested->SetLeaf(0, nestedLeaf);
    // Driving a fractal parameter with the nested texture makes it reachable only through the
    // shared leaf.
    shared->GetFractal()->GetParam(1)->SetFunction(nested);

    std::vector<Material*> leaves = {first, second};
    // The collections come back in pointer order. std::less is used because it orders unrelated
    // pointers reliably, which the built-in operator does not promise.
    std::sort(leaves.begin(), leaves.end(), std::less<Material*>());
    EXPECT_EQ(GetLeafMaterials(tree), leaves);
    std::vector<MUITexture*> textures = {one, other};
    std::sort(textures.begin(), textures.end(), std::less<MUITexture*>());
    EXPECT_EQ(GetMaterialTextures(tree), textures);
    EXPECT_EQ(GetObjectTextures(first), std::vector<MUITexture*>{one});
    // Collecting from a material stops at the leaves of its own textures, while
    // GetTextureTexLeaves below also enters the leaf's fractal and finds nestedLeaf.
    EXPECT_EQ(GetMaterialTexLeaves(tree), std::vector<MUITextureFunction*>{shared}) << "nested textures not followed";
    EXPECT_EQ(GetTextureSubTextures(one), std::vector<MUITexture*>{nested});
    std::vector<MUITextureFunction*> both = {shared, nestedLeaf};
    std::sort(both.begin(), both.end(), std::less<MUITextureFunction*>());
    EXPECT_EQ(GetTextureTexLeaves(one), both);

    EXPECT_TRUE(GetMaterialTextures(nullptr).empty());
    EXPECT_TRUE(GetTextureTexLeaves(nullptr).empty());
    EXPECT_TRUE(GetObjectTextures(nullptr).empty());
}
