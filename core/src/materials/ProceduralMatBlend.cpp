/*
 * Mixes two materials by a texture leaf that drives parameter 0 of the blend's function. GetTree
 * and SetTree reach that driver, and the other editing methods replace it through SetTree. MixAt
 * and SIMDMixAt turn its value into a share from 0 to 1, so the negative share that would call on
 * the function's Combine never arises.
 */
#include "VornCore/MaterialBlends.h"

#include <algorithm>

#include "VornCore/Core.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Param.h"
#include "VornCore/TextureLeaf.h"

ProceduralMatBlend::ProceduralMatBlend() { SetName(TypeName()); }

ProceduralMatBlend::~ProceduralMatBlend() = default;

unsigned ProceduralMatBlend::ObjectID() const { return ID; }

std::string ProceduralMatBlend::TypeName() const { return "Procedural Blend"; }

void ProceduralMatBlend::TreeChanged() { SimpleMatBlend::TreeChanged(); }

MUITextureLeaf* ProceduralMatBlend::GetTree() const
{
    const Function* f = GetBlendFunction();
    const Param* p = f != nullptr ? f->GetParam(0) : nullptr;
    // Null also when something other than a texture leaf drives the parameter.
    return p != nullptr ? dynamic_cast<MUITextureLeaf*>(p->GetFunction()) : nullptr;
}

void ProceduralMatBlend::SetTree(MUITextureLeaf* leaf)
{
    Function* f = GetBlendFunction();
    Param* p = f != nullptr ? f->GetParam(0) : nullptr;
    // Setting the same leaf again returns early and signals no change.
    if (p == nullptr || p->GetFunction() == leaf)
        return;
    p->SetFunction(leaf);
    TreeChanged();
}

void ProceduralMatBlend::ConvertToFunction()
{
    MUITextureLeaf* leaf = GetTree();
    if (leaf == nullptr || !leaf->IsProcedural() || leaf->GetOutputFunction() == nullptr)
        return;
    // Works on clones, so the procedural leaf and its output function stay unchanged.
    auto* output = dynamic_cast<Function*>(leaf->GetOutputFunction()->Clone(1, 1));
    if (output == nullptr)
        return;
    MUITextureLeaf* converted = leaf->Clone();
    if (converted == nullptr)
    {
        // Nothing holds the cloned function yet, so it must be deleted here.
        globalCore->Delete(output);
        return;
    }
    // Attached before SetTree, so the change is signalled with the leaf complete.
    converted->SetGeneralFunction(output);
    SetTree(converted);
}

// The blend function must be plugged in first, as Make does, because SetTree finds no parameter
// without it.
void ProceduralMatBlend::GiveNewLeaf()
{
    auto* leaf = new MUITextureLeaf();
    leaf->SetFractal(DriverFractal::ID);
    MUITextureFunction::PlaceNewLeaf(leaf);
    SetTree(leaf);
}

void ProceduralMatBlend::SIMDMixAt(double* shares, FunContext* block, int nx, int ny) const
{
    const Function* f = GetBlendFunction();
    const Param* p = f != nullptr ? f->GetParam(0) : nullptr;
    if (p == nullptr)
    {
        std::fill(shares, shares + nx * ny, 0.5);
        return;
    }
    p->SIMDGetDouble(shares, block, nx, ny);
    for (int k = 0; k < nx * ny; ++k)
    {
        // The conversion depends on what drives the parameter, so the function goes along with the
        // raw value. MixAt must do the same, or block and single-point results would differ.
        const double t = OutputControl::AsShare(p->GetFunction(), shares[k]);
        shares[k] = t >= 0.0 ? std::min(t, 1.0) : 0.0;
    }
}

double ProceduralMatBlend::MixAt(FunContext* ctx) const
{
    const Function* f = GetBlendFunction();
    const Param* p = f != nullptr ? f->GetParam(0) : nullptr;
    if (p == nullptr)
        return 0.5;
    // Previews pass a null context, which ReadContext replaces.
    const double t = OutputControl::AsShare(p->GetFunction(), p->GetDouble(ctx != nullptr ? ctx : ReadContext()));
    return t >= 0.0 ? std::min(t, 1.0) : 0.0;
}
