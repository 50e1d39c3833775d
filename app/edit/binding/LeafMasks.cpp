/*
 * Walks the chain of masked material layers on a render object, from the top layer down through
 * each BelowSlot. One search looks for the layer whose mask belongs to a given leaf, the other for
 * the slot where the chain ends. Both stop after LongestChain steps, so a chain that loops back on
 * itself cannot hang them.
 */
#include "edit/binding/LeafMasks.h"

#include "VornCore/Function.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/Param.h"
#include "VornCore/RenderObject.h"
#include "VornCore/TextureLeaf.h"

namespace
{
// Longer chains than this are loops made by hand-edited files.
constexpr int LongestChain = 4096;

MaskedMaterialLayer* AsLayer(Plugged* object)
{
    return object != nullptr && object->ObjectID() == MaskedMaterialLayer::ID ? dynamic_cast<MaskedMaterialLayer*>(object)
                                                                               : nullptr;
}

// The leaf hangs in sub-plug 0 of the function that drives the mask; a missing link on the way
// gives null, which matches no leaf.
const Plugged* LayerLeaf(const MaskedMaterialLayer* layer)
{
    const Param* mask = layer->GetParam(MaskedMaterialLayer::MaskIndex);
    const Function* evaluator = mask != nullptr ? mask->GetFunction() : nullptr;
    return evaluator != nullptr ? evaluator->GetSubPlug(0) : nullptr;
}
} // namespace

Material* FindMaskedMaterialLayer(RenderObject* object, const Plugged* leaf)
{
    if (object == nullptr || leaf == nullptr)
        return nullptr;
    MaskedMaterialLayer* layer = AsLayer(object->GetMaterial());
    for (int step = 0; layer != nullptr && step < LongestChain; ++step)
    {
        if (LayerLeaf(layer) == leaf)
            return layer;
        layer = AsLayer(layer->GetSubPlug(MaskedMaterialLayer::BelowSlot));
    }
    return nullptr;
}

bool FindBaseMaterialSlot(RenderObject* object, Material*& layer, int& slot)
{
    layer = nullptr;
    slot = -1;
    if (object == nullptr || AsLayer(object->GetMaterial()) == nullptr)
        return false;
    return FindBaseMaterialSlotFrom(object->GetMaterial(), MaskedMaterialLayer::BelowSlot, layer, slot);
}

bool FindBaseMaterialSlotFrom(Material* start, int startSlot, Material*& layer, int& slot)
{
    layer = nullptr;
    slot = -1;
    if (start == nullptr || dynamic_cast<Material*>(start->GetSubPlug(startSlot)) == nullptr)
        return false;
    Material* at = start;
    int atSlot = startSlot;
    for (int step = 0; step < LongestChain; ++step)
    {
        MaskedMaterialLayer* below = AsLayer(at->GetSubPlug(atSlot));
        if (below == nullptr)
            break;
        at = below;
        atSlot = MaskedMaterialLayer::BelowSlot;
    }
    // For layer A over layer B over plain material M, a search from A ends with B and its
    // BelowSlot: the place that holds M, not M itself.
    layer = at;
    slot = atSlot;
    return true;
}
