/*
 * Builds the blends that join two inputs of a texture tree, each with its blend function in
 * sub-plug slot 0. Make picks the class from the function's id. The inputs are not stored in the
 * blend but asked of the tree on demand. A procedural blend also holds a driver leaf in slot 1 and
 * feeds it to its function; SetTree replaces that leaf, relinks the function and then has the tree
 * rebuilt.
 */
#include "VornCore/TextureBlends.h"

#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/Function.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/TextureLeaf.h"

namespace
{
constexpr int ShareIndex = 4;
}

SimpleTexBlend::SimpleTexBlend()
{
    SetName(TypeName());
    SetNumSubPlugs(1);
    SetSubPlugName(0, "Blend Function");
}

SimpleTexBlend::~SimpleTexBlend() = default;
unsigned SimpleTexBlend::ObjectID() const { return ID; }
OTYPE SimpleTexBlend::ObjectType() const { return OT_HIDDEN; }
std::string SimpleTexBlend::TypeName() const { return "Texture Blend"; }

// Returns null when there is no core, when the id makes no Function or when slot 0 refuses it. The
// unique_ptrs free the objects on those paths.
std::unique_ptr<SimpleTexBlend> SimpleTexBlend::Make(unsigned type)
{
    if (!globalCore)
        return nullptr;
    std::unique_ptr<Plugged> made(globalCore->Registry().Create(type));
    if (!dynamic_cast<Function*>(made.get()))
        return nullptr;
    std::unique_ptr<SimpleTexBlend> blend;
    if (type == LeafFunctionIds::ProceduralBlend)
        blend = std::make_unique<ProceduralTexBlend>();
    else if (type == LeafFunctionIds::AltitudeBlend || type == LeafFunctionIds::SlopeBlend)
        blend = std::make_unique<CurveTexBlend>();
    else
        blend = std::make_unique<SimpleTexBlend>();
    if (!blend->SetSubPlug(0, made.get()))
        return nullptr;
    // The slot has accepted the function, so this pointer must let go or the object would be
    // deleted under the blend.
    made.release();
    if (auto* procedural = dynamic_cast<ProceduralTexBlend*>(blend.get()))
    {
        // A procedural blend starts with a driver leaf of its own.
        auto* leaf = new MUITextureLeaf();
        leaf->SetName("Blend Leaf");
        leaf->SetFractal(LeafFunctionIds::DriverFractal);
        MUITextureFunction::PlaceNewLeaf(leaf);
        // Slot 0 is filled by now, so the LinkTree call inside SetTree finds the function to link.
        procedural->SetTree(leaf);
    }
    return blend;
}

Function* SimpleTexBlend::GetInput(int i) const
{
    return tree && (i == 0 || i == 1) ? tree->BlendInput(this, i) : nullptr;
}

Function* SimpleTexBlend::GetFunction() const { return dynamic_cast<Function*>(GetSubPlug(0)); }
Function* SimpleTexBlend::GetBlendFunction() const { return GetFunction(); }
ParamObj* SimpleTexBlend::GetParamObj() { return GetFunction(); }

void SimpleTexBlend::TreeChanged()
{
    if (tree)
        tree->RebuildTree();
}

int SimpleTexBlend::SubPlugCreate(int slot) const { return slot == 0 ? 1 : 0; }

void SimpleTexBlend::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    if (slot >= 0 && slot < NumSubPlugs())
        accepted.push_back({OT_FUNCTION, 0});
}

// Slot 0 takes a function that is not itself a texture, slot 1 only a texture leaf. Null skips
// both checks, so a slot can be emptied.
int SimpleTexBlend::SetSubPlug(int slot, Plugged* obj)
{
    if (obj)
    {
        const bool blendFunction = slot == 0 && dynamic_cast<Function*>(obj) && !dynamic_cast<MUITextureFunction*>(obj);
        const bool treeLeaf = slot == 1 && dynamic_cast<MUITextureLeaf*>(obj);
        if (!blendFunction && !treeLeaf)
            return 0;
    }
    return ParamObj::SetSubPlug(slot, obj);
}

SimpleTexBlend* SimpleTexBlend::Copy() const
{
    ParamObj* made = const_cast<SimpleTexBlend*>(this)->CloneThroughRecords(1, 1);
    auto* copy = dynamic_cast<SimpleTexBlend*>(made);
    // A clone of another type is deleted here, because the caller only sees null.
    if (!copy)
        delete made;
    return copy;
}

// Blends live in their tree's slots, never in the world.
Plugged* SimpleTexBlend::Clone(int, int) { return Copy(); }

unsigned CurveTexBlend::ObjectID() const { return ID; }
ParamObj* CurveTexBlend::GetCurveObject() const { return GetFunction(); }

ProceduralTexBlend::ProceduralTexBlend()
{
    SetNumSubPlugs(2);
    SetSubPlugName(1, "Tree");
}

unsigned ProceduralTexBlend::ObjectID() const { return ID; }
int ProceduralTexBlend::SubPlugCreate(int slot) const { return slot == 0 ? 1 : 0; }
MUITextureLeaf* ProceduralTexBlend::GetTree() const { return dynamic_cast<MUITextureLeaf*>(GetSubPlug(1)); }

void ProceduralTexBlend::SetTree(MUITextureLeaf* leaf)
{
    SetSubPlug(1, leaf);
    TreeChanged();
}

// Makes the leaf drive parameter 4 of the blend function. With no leaf the parameter's function is
// set to null, and a link that is already right is left alone.
void ProceduralTexBlend::LinkTree()
{
    Function* f = GetFunction();
    Param* share = f ? f->GetParam(ShareIndex) : nullptr;
    Function* leaf = GetTree();
    if (share && share->GetFunction() != leaf)
        share->SetFunction(leaf);
}

void ProceduralTexBlend::TreeChanged()
{
    // Linking comes first so that the rebuild already meets the current leaf.
    LinkTree();
    SimpleTexBlend::TreeChanged();
}

// Puts a converted clone of the leaf in slot 1, with a clone of the output function as its general
// function. A leaf converted before is no longer procedural, so a second call does nothing.
void ProceduralTexBlend::ConvertToFunction()
{
    MUITextureLeaf* leaf = GetTree();
    if (!leaf || !leaf->IsProcedural() || !leaf->GetOutputFunction())
        return;
    auto* output = dynamic_cast<Function*>(leaf->GetOutputFunction()->Clone(1, 1));
    MUITextureLeaf* converted = leaf->Clone();
    if (!output || !converted)
        return;
    converted->SetGeneralFunction(output);
    SetTree(converted);
}
