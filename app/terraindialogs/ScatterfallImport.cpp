/*
 * Lays an image file over the ground inside an area, as height or as surface colour. Both imports
 * build a texture tree whose first leaf is addressed in the area's local square and reads the file
 * through a bitmap node, and both give the area its heavy falloff curve. Terrain scales the
 * image's height range to the area's size and plugs the tree into the area's masked part of the
 * planet height. Texture plugs it into a material that goes into the area's layer above the
 * planet's own material. Both work on the global core and its planet, and return false without
 * them.
 */
#include "terraindialogs/ScatterfallImport.h"

#include <cmath>

#include "VornCore/Core.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/HelperObject.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/TextureLeaf.h"
#include "edit/binding/LeafMasks.h"
#include "edit/binding/LeafParams.h"
#include "terraindialogs/ReaderMessageCatcher.h"

namespace
{
constexpr unsigned BitmapHeightId = 0x10018;
constexpr unsigned BitmapId = 0x1000c;
constexpr unsigned MaterialTreeId = 0x40006;
constexpr int HeightRangeCommand = 1;

// Inputs of the bitmap height node and the bitmap node.
constexpr int FileNameInput = 1;
constexpr int HeightScaleInput = 2;
constexpr int HeightOffsetInput = 3;
constexpr int HeightSizeInput = 4;
constexpr int HeightPlaceInput = 5;
constexpr int BitmapSizeInput = 2;
constexpr int BitmapPlaceInput = 3;

// Ground samples across each side of the area.
constexpr int GroundSamples = 10;

// The image covers the area's local square, -1 to 1 on both axes.
const Vec2d SquareSize(2.0, 2.0);
const Vec2d SquareCorner(-1.0, -1.0);

template <class T> void SetInput(Function& node, int index, const T& value, FunContext* ctx)
{
    // An input the node does not have is passed over silently.
    if (Param* p = node.GetParam(index))
        p->Set(value, ctx);
}

// The mean height above the radius of the ground under the area.
double MeanGround(const Core& core, const HelperObject& area)
{
    const double radius = core.PlanetRadius();
    double sum = 0.0;
    for (int i = 0; i < GroundSamples; ++i)
        for (int j = 0; j < GroundSamples; ++j)
        {
            // The samples run from -1.0 to 0.8 in steps of 0.2, so the far edges are not sampled.
            // The 0.1 here and the 0.01 below belong to 10 samples a side, 100 in all, and must
            // change with GroundSamples.
            const Vec2d uv(i * 0.1 * 2.0 - 1.0, j * 0.1 * 2.0 - 1.0);
            sum += core.PlanetHeight(area.LocalToWorld(uv), 1.0) - radius;
        }
    return sum * 0.01;
}

// Half the mean side of the area's square, in world units.
double HalfSize(const HelperObject& area)
{
    const Vec3d p0 = area.LocalToWorld(Vec2d(-1.0, -1.0));
    const Vec3d p1 = area.LocalToWorld(Vec2d(-1.0, 1.0));
    const Vec3d p2 = area.LocalToWorld(Vec2d(1.0, -1.0));
    // The first 0.5 averages the two sides that meet at p0, the second halves the mean: sides of
    // 1000 and 1200 give 550.
    return ((p0 - p1).Length() + (p0 - p2).Length()) * 0.5 * 0.5;
}

// The tree's first leaf, made when the tree has none, under the name.
MUITextureLeaf* FirstLeaf(MUITexture& tree, const std::string& name)
{
    if (tree.GetNumLeafs() == 0)
        tree.AddFirstTexture();
    // Null when leaf 0 is of another type; both imports then fail through their missing node.
    auto* leaf = dynamic_cast<MUITextureLeaf*>(tree.GetLeaf(0));
    if (leaf != nullptr)
        leaf->SetName(name);
    return leaf;
}

// Addresses the leaf in the area's local square and gives it a new fractal
// node of the id; answers that node.
Function* PlaceNode(MUITextureLeaf& leaf, HelperObject& area, unsigned nodeId)
{
    leaf.SetCoordinates(LeafFunctionIds::ScatterfallCoordinates);
    Function* coordinates = leaf.GetCoordinates();
    // The leaf is asked again for what it was just given, so a function that was not made or is of
    // another kind is noticed here. The area must be plugged in too, since the coordinates are
    // relative to it.
    if (coordinates == nullptr || coordinates->ObjectID() != LeafFunctionIds::ScatterfallCoordinates ||
        coordinates->SetSubPlug(0, &area) == 0)
        return nullptr;
    leaf.SetFractal(nodeId);
    Function* node = leaf.GetFractal();
    // Null also when the leaf holds a node of another id, whose inputs would not match the index
    // constants above.
    return node != nullptr && node->ObjectID() == nodeId ? node : nullptr;
}

void UseHeavyFalloff(HelperObject& area)
{
    if (CurveHolder* falloff = area.GetCurve(0))
        *falloff = HelperObject::MakeSFHeavyCurve();
}

// A masked material layer of the area over the planet's material, made the
// planet's material.
Material* NewLayer(Core& core, PlanetBody& planet, HelperObject& area)
{
    auto* layer = dynamic_cast<Material*>(core.Create(MaskedMaterialLayer::ID));
    auto* evaluator = dynamic_cast<Function*>(core.Create(LeafFunctionIds::LeafEvaluator));
    auto* strength = dynamic_cast<Function*>(core.Create(LeafFunctionIds::MaskInput));
    // Both parameters used for the wiring are checked here, before anything is connected, so a
    // failure leaves the planet's material as it was.
    if (layer == nullptr || evaluator == nullptr || strength == nullptr ||
        layer->GetParam(MaskedMaterialLayer::MaskIndex) == nullptr || evaluator->GetParam(0) == nullptr)
    {
        for (Plugged* made : {static_cast<Plugged*>(strength), static_cast<Plugged*>(evaluator),
                              static_cast<Plugged*>(layer)})
            if (made != nullptr)
                core.Delete(made);
        return nullptr;
    }
    // The current material has to be plugged in below before SetMaterial puts the layer in its
    // place; afterwards GetMaterial would no longer give the old one.
    layer->SetSubPlug(MaskedMaterialLayer::BelowSlot, planet.GetMaterial());
    // The mask is a chain: the layer's mask parameter takes the evaluator, whose first parameter
    // takes the mask input. The area is plugged into the evaluator, which ties the mask to it.
    layer->GetParam(MaskedMaterialLayer::MaskIndex)->SetFunction(evaluator);
    evaluator->GetParam(0)->SetFunction(strength);
    evaluator->SetSubPlug(0, &area);
    RenderObject::SetMaterial(&planet, layer);
    return layer;
}
} // namespace

bool ScatterfallImport::Terrain(HelperObject* area, const std::string& fileName, std::string& reason)
{
    reason.clear();
    Core* core = GlobalCore();
    PlanetBody* planet = core != nullptr ? core->PlanetObject() : nullptr;
    Param* height = planet != nullptr ? planet->GetParam(PlanetBody::HeightIndex) : nullptr;
    if (area == nullptr || height == nullptr)
        return false;
    FunContext* ctx = core->BaseFunContext();
    // Measured before the area's mask exists: a new mask flattens the ground
    // under the area until the imported tree is connected.
    const double ground = MeanGround(*core, *area);

    auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    if (tree == nullptr)
        return false;
    tree->SetName("Imported Terrain Height Texture");
    MUITextureLeaf* leaf = FirstLeaf(*tree, "Terrain Height Map");
    Function* node = leaf != nullptr ? PlaceNode(*leaf, *area, BitmapHeightId) : nullptr;
    // Stays 0 unless the node reports a range, so a missing node and an unreadable file end in the
    // same failure branch.
    int valid = 0;
    double low = 0.0;
    double high = 0.0;
    if (node != nullptr)
    {
        // The node reads the file as its name is set; its readers' messages
        // become the reason.
        ReaderMessageCatcher catcher;
        SetInput(*node, FileNameInput, fileName, ctx);
        SetInput(*node, HeightSizeInput, SquareSize, ctx);
        SetInput(*node, HeightPlaceInput, SquareCorner, ctx);
        node->Update(-1, ctx);
        // Taken before the range is asked for, so the reason holds only messages from setting the
        // inputs and updating. The catcher lives until the end of this block, so later messages
        // are held back as well.
        reason = catcher.Reason();
        int command = HeightRangeCommand;
        node->Execute(&command, &low, &high, &valid);
    }
    if (valid == 0)
    {
        if (leaf != nullptr)
            core->Delete(leaf);
        core->Delete(tree);
        return false;
    }
    // Messages from a read that still gave a valid range are dropped; a failure after this point
    // returns an empty reason.
    reason.clear();

    const double span = high - low;
    // Scales the image's full range to half the area's mean side. A flat image has a span of 0,
    // which makes this infinite or NaN, and the next line then falls back to 1.
    const double fitted = HalfSize(*area) / span;
    const double scale = span > 0.0 && std::isfinite(fitted) ? fitted : 1.0;
    SetInput(*node, HeightScaleInput, scale, ctx);
    // Chosen so that scale * low + offset equals the mean ground. With a half size of 500, heights
    // 10 to 60 and ground 30, the scale is 10 and the offset -70: 10 maps to 30 and 60 to 530.
    SetInput(*node, HeightOffsetInput, ground - scale * low, ctx);
    UseHeavyFalloff(*area);

    AttachTexLeaf(height, area);
    // The tree goes into the parameter found for this area, not into the planet's height parameter
    // itself, so the rest of the height function is kept. A missing parameter or a refused
    // connection returns false.
    Param* masked = FindTexLeafParam(height, area);
    return masked != nullptr && masked->SetFunction(tree) != 0;
}

bool ScatterfallImport::Texture(HelperObject* area, const std::string& fileName)
{
    Core* core = GlobalCore();
    if (core == nullptr || area == nullptr)
        return false;
    FunContext* ctx = core->BaseFunContext();
    auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    auto* material = dynamic_cast<MUIMaterial*>(core->Create(MaterialTreeId));
    if (tree == nullptr || material == nullptr)
        return false;
    tree->SetName("Imported Terrain Texture Map Texture");
    material->SetName("Imported Terrain Texture Map Material");
    PlanetBody* planet = core->PlanetObject();
    if (planet == nullptr)
        return false;
    Material* layer = FindMaskedMaterialLayer(planet, area);
    // A layer already found for the area is used again, so a repeated import does not stack
    // another one. A material of any other kind cannot be relied on for the slots used below, so a
    // new layer is made.
    if (layer == nullptr || layer->ObjectID() != MaskedMaterialLayer::ID)
        layer = NewLayer(*core, *planet, *area);
    if (layer == nullptr)
        return false;

    tree->SetIsColor(true);
    MUITextureLeaf* leaf = FirstLeaf(*tree, "Terrain Texture Map");
    Function* node = leaf != nullptr ? PlaceNode(*leaf, *area, BitmapId) : nullptr;
    Material* leafMaterial = material->GetMaterial(0);
    // Parameter 0 of the material's first leaf takes the image; without it the tree would have
    // nothing to feed.
    Param* colour = leafMaterial != nullptr ? leafMaterial->GetParam(0) : nullptr;
    if (node == nullptr || colour == nullptr)
        return false;
    leaf->SetIsColor(true);
    SetInput(*node, FileNameInput, fileName, ctx);
    SetInput(*node, BitmapSizeInput, SquareSize, ctx);
    SetInput(*node, BitmapPlaceInput, SquareCorner, ctx);
    // Runs after the file, size and corner are all set, so the update sees the complete inputs.
    // Unlike in Terrain, no catcher is installed, and the result does not depend on whether the
    // file could be read.
    node->Update(-1, ctx);

    colour->SetFunction(tree);
    leafMaterial->SetName("Terrain Texture Map Leaf");
    leaf->GetCoordinates()->Update(-1, ctx);
    UseHeavyFalloff(*area);
    // Plugged in last, when the material already has its colour tree. If the layer was already
    // there, this replaces what its slot held.
    layer->SetSubPlug(MaskedMaterialLayer::LayerSlot, material);
    return true;
}
