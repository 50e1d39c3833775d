/*
 * Keeps a layered material in sub-plug slots, leaf materials first and blends from FirstBlendSlot
 * on, and works out the tree from which slots are filled instead of storing links. After a blend
 * changes, Wire tells each blend its owner and index, and a blend asks BlendInput for its two
 * inputs whenever it is evaluated. Colour queries enter at Root, run down through the blends and
 * come back through Defined. The balanced switch changes the layout only while all blend slots are
 * filled.
 */
#include "VornCore/MUIMaterial.h"

#include <algorithm>
#include <map>

#include "VornCore/Core.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/Param.h"
#include "VornCore/TextureLeaf.h"
#include "VornCore/StandardMaterial.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
constexpr int SlotCount = MUIMaterial::MaxLeaves + MUIMaterial::MaxBlends;

bool IsBlendSlot(int slot) { return slot >= MUIMaterial::FirstBlendSlot && slot < SlotCount; }
} // namespace

MUIMaterial::MUIMaterial()
{
    SetNumSubPlugs(SlotCount);
    // Labels count from 1 while slots count from 0: "Leaf 1" is slot 0, and "Blend 1" is slot
    // FirstBlendSlot.
    for (int k = 0; k < MaxLeaves; ++k)
        SetSubPlugName(k, "Leaf " + std::to_string(k + 1));
    for (int i = 0; i < MaxBlends; ++i)
        SetSubPlugName(FirstBlendSlot + i, "Blend " + std::to_string(i + 1));
    SetName(TypeName());
}

MUIMaterial::~MUIMaterial() = default;

unsigned MUIMaterial::ObjectID() const { return ID; }

std::string MUIMaterial::TypeName() const { return "Material"; }

bool MUIMaterial::IsLeafMaterial() const { return false; }

bool MUIMaterial::IsListedAsLeaf() const { return false; }

int MUIMaterial::SubPlugCreate(int slot) const { return IsBlendSlot(slot) ? 1 : 0; }

void MUIMaterial::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    // Blend slots and slots out of range leave the list as it was.
    if (slot >= 0 && slot < MaxLeaves)
        accepted.push_back({OT_MATERIAL, 0});
}

// Returns 0 before touching the slot if the index or the object does not fit. Null skips the type
// checks and goes on to the base class.
int MUIMaterial::SetSubPlug(int slot, Plugged* obj)
{
    if (slot < 0 || slot >= SlotCount)
        return 0;
    if (obj != nullptr)
    {
        // Leaves are materials; blend slots take blends; a tree never holds itself.
        if (obj == this || dynamic_cast<Material*>(obj) == nullptr)
            return 0;
        // Both sides must agree: a blend is refused in a leaf slot just as a plain material is in
        // a blend slot. GetBlend and GetMaterial rely on this for their static casts.
        if (IsBlendSlot(slot) != (dynamic_cast<SimpleMatBlend*>(obj) != nullptr))
            return 0;
    }
    const int done = ParamObj::SetSubPlug(slot, obj);
    // A blend finds its inputs through the tree and index that Wire hands it; a leaf needs
    // neither.
    if (done && IsBlendSlot(slot))
        Wire();
    return done;
}

int MUIMaterial::PostLoad(TList<Plugged*>* loaded)
{
    Wire();
    return Material::PostLoad(loaded);
}

int MUIMaterial::GetNumBlends() const
{
    // Counts the unbroken run from the first blend slot. With blend slots 0 and 2 filled and 1
    // empty the result is 1, and the tree ignores the blend past the gap.
    int n = 0;
    while (n < MaxBlends && GetSubPlug(FirstBlendSlot + n) != nullptr)
        ++n;
    return n;
}

// SetSubPlug admits only blends into blend slots and materials into leaf
// slots, so the slots' objects need no checked cast (shading asks for every
// sample).
SimpleMatBlend* MUIMaterial::GetBlend(int i) const
{
    if (i < 0 || i >= MaxBlends)
        return nullptr;
    return static_cast<SimpleMatBlend*>(GetSubPlug(FirstBlendSlot + i));
}

Material* MUIMaterial::GetMaterial(int k) const
{
    if (k < 0 || k >= MaxLeaves)
        return nullptr;
    return static_cast<Material*>(GetSubPlug(k));
}

int MUIMaterial::GetNumMats() const
{
    const int blends = GetNumBlends();
    if (blends == 0 && GetMaterial(0) == nullptr)
        return 0;
    // Each blend joins one more leaf, so 2 blends give 3, even if one of those leaf slots is
    // empty.
    return blends + 1;
}

void MUIMaterial::SetTreeMode(bool b)
{
    balanced = b;
    RebuildTree();
}

void MUIMaterial::RebuildTree()
{
    Wire();
    // Whoever caches colours from the tree (the 3-D view, previews) sees a
    // new change count.
    Update(-1, ReadContext());
}

void MUIMaterial::Wire()
{
    // Visits every slot instead of stopping at the first gap, as GetNumBlends would.
    for (int i = 0; i < MaxBlends; ++i)
        if (SimpleMatBlend* blend = GetBlend(i))
            blend->SetPlace(this, i);
}

// Must agree with Root about the layout. Blends outside the counted run get no inputs.
Material* MUIMaterial::BlendInput(int blend, int side) const
{
    const int n = GetNumBlends();
    if (blend < 0 || blend >= n || side < 0 || side > 1)
        return nullptr;
    if (n == MaxBlends && balanced)
    {
        // Balanced layout: blend 1 joins blends 0 and 2, blend 0 takes leaves 0 and 1, and blend 2
        // takes leaves 2 and 3.
        if (blend == 1)
            return GetBlend(side == 0 ? 0 : 2);
        return GetMaterial(blend + side);
    }
    if (side == 0)
        return GetMaterial(blend);
    // Chain layout: each blend takes its own leaf and the next blend, and the last one takes the
    // last leaf. With 2 blends, blend 0 joins leaf 0 and blend 1, and blend 1 joins leaves 1 and
    // 2.
    return blend + 1 < n ? static_cast<Material*>(GetBlend(blend + 1)) : GetMaterial(blend + 1);
}

Material* MUIMaterial::Root() const
{
    const int n = GetNumBlends();
    if (n == 0)
        return GetMaterial(0);
    return GetBlend(n == MaxBlends && balanced ? 1 : 0);
}

void MUIMaterial::AddFirstMaterial()
{
    if (GetNumMats() > 0 || globalCore == nullptr)
        return;
    if (auto* leaf = dynamic_cast<Material*>(globalCore->Create(StandardMaterial::ID)))
        ParamObj::SetSubPlug(0, leaf);
}

bool MUIMaterial::AddBlend(unsigned type)
{
    const int n = GetNumBlends();
    if (n >= MaxBlends || GetNumMats() == 0)
        return false;
    // Made before any slot changes, so an unknown type leaves the tree as it was.
    std::unique_ptr<SimpleMatBlend> blend = SimpleMatBlend::Make(type);
    if (!blend)
        return false;
    // Blend n brings in leaf n + 1. A material already waiting in that slot is kept; otherwise a
    // standard one is created.
    if (GetMaterial(n + 1) == nullptr && globalCore != nullptr)
        if (auto* leaf = dynamic_cast<Material*>(globalCore->Create(StandardMaterial::ID)))
            ParamObj::SetSubPlug(n + 1, leaf);
    ParamObj::SetSubPlug(FirstBlendSlot + n, blend.release());
    // The direct ParamObj calls above pass by the wiring in SetSubPlug, so the new blend learns
    // its place here.
    RebuildTree();
    return true;
}

bool MUIMaterial::SetBlendNode(int k, unsigned type)
{
    if (k < 0 || k >= GetNumBlends())
        return false;
    std::unique_ptr<SimpleMatBlend> blend = SimpleMatBlend::Make(type);
    if (!blend)
        return false;
    ParamObj::SetSubPlug(FirstBlendSlot + k, blend.release());
    RebuildTree();
    return true;
}

void MUIMaterial::SetMaterial(int k, Material* m)
{
    // The leaf-slot rules of SetSubPlug, but a refusal is silent. Null passes.
    if (k < 0 || k >= MaxLeaves || m == this || dynamic_cast<SimpleMatBlend*>(m) != nullptr)
        return;
    ParamObj::SetSubPlug(k, m);
}

bool MUIMaterial::RemoveLeaf(int k)
{
    const int n = GetNumBlends();
    // With no blend there is at most a single leaf, which this method refuses to remove;
    // TotallyRemoveMatLeaf clears that slot itself.
    if (k < 0 || k > n || n == 0)
        return false;
    // The leaves after k move up a slot; the blend that joined the last
    // leaf goes, so the blends before it keep their kinds and settings.
    std::vector<Material*> leaves;
    for (int j = 0; j <= n; ++j)
        if (j != k)
            leaves.push_back(GetMaterial(j));
    // Leaf k takes blend k with it, and the last leaf takes the last blend. With 3 blends, k = 1
    // drops blend 1, and k = 3 drops blend 2.
    const int dropped = std::min(k, n - 1);
    std::vector<Plugged*> blends;
    for (int i = 0; i < n; ++i)
    {
        // All blends leave their slots before any is put back, so refilling a slot cannot displace
        // one still to be moved. The dropped blend is deleted when b goes out of scope.
        std::unique_ptr<Plugged> b(DetachSubPlug(FirstBlendSlot + i));
        if (i != dropped)
            blends.push_back(b.release());
    }
    // Rewrites every leaf slot; those past the kept leaves become null, including any beyond the
    // old tree.
    for (int j = 0; j < MaxLeaves; ++j)
        ParamObj::SetSubPlug(j, j < static_cast<int>(leaves.size()) ? leaves[static_cast<std::size_t>(j)] : nullptr);
    // Refills from the front, so the run that GetNumBlends counts has no gap.
    for (std::size_t i = 0; i < blends.size(); ++i)
        ParamObj::SetSubPlug(FirstBlendSlot + static_cast<int>(i), blends[i]);
    RebuildTree();
    return true;
}

void MUIMaterial::TotallyRemoveMatLeaf(Material* m)
{
    if (m == nullptr)
        return;
    // Runs downwards because RemoveLeaf shifts later leaves down a slot; running upwards would
    // step over a second use of m in the next slot.
    for (int k = GetNumMats() - 1; k >= 0; --k)
        if (GetMaterial(k) == m && !RemoveLeaf(k))
            ParamObj::SetSubPlug(k, nullptr);
}

void MUIMaterial::TotallyRemoveTexLeaf(MUITextureFunction* leaf)
{
    if (leaf == nullptr)
        return;
    for (int i = 0; i < GetNumBlends(); ++i)
        if (auto* p = dynamic_cast<ProceduralMatBlend*>(GetBlend(i)); p && p->GetTree() == leaf)
            p->SetTree(nullptr);
}

void MUIMaterial::GetAllTexLeavesUsed(std::vector<MUITextureFunction*>& out) const
{
    auto note = [&out](MUITextureFunction* leaf) {
        // Entries already in out on entry count as seen too, so nothing is added twice.
        if (leaf != nullptr && std::find(out.begin(), out.end(), leaf) == out.end())
            out.push_back(leaf);
    };
    for (int i = 0; i < GetNumBlends(); ++i)
        if (auto* p = dynamic_cast<ProceduralMatBlend*>(GetBlend(i)))
            note(p->GetTree());
    // The leaves of the textures that drive the leaf materials' parameters.
    for (int k = 0; k < GetNumMats(); ++k)
        if (const Material* m = GetMaterial(k))
            for (int i = 0; i < m->NumParams(); ++i)
            {
                const Param* param = m->GetParam(i);
                Function* f = param != nullptr ? param->GetFunction() : nullptr;
                // A parameter may be driven by a whole texture or by a single leaf. Any other
                // function fails both casts, and note ignores the null.
                if (auto* texture = dynamic_cast<MUITexture*>(f))
                {
                    std::vector<MUITextureFunction*> used;
                    texture->GetAllTexLeavesUsed(used);
                    for (MUITextureFunction* leaf : used)
                        note(leaf);
                }
                else
                    note(dynamic_cast<MUITextureFunction*>(f));
            }
}

Color MUIMaterial::PreviewColour() const
{
    const Material* root = Root();
    return root != nullptr && root->IsActive() ? Defined(root->PreviewColour()) : DefaultColour();
}

Color MUIMaterial::SurfaceColour(FunContext* ctx)
{
    Material* root = Root();
    return root != nullptr && root->IsActive() ? Defined(root->SurfaceColour(ctx)) : DefaultColour();
}

// The surface answers unlit: SIMDSurfaceColour gives only defined colours.
void MUIMaterial::SIMDUnshadedColour(Color* out, FunContext* block, int nx, int ny)
{
    SIMDSurfaceColour(out, block, nx, ny);
}

void MUIMaterial::SIMDSurfaceColour(Color* out, FunContext* block, int nx, int ny)
{
    Material* root = Root();
    if (root == nullptr || !root->IsActive())
    {
        std::fill(out, out + nx * ny, DefaultColour());
        return;
    }
    root->SIMDSurfaceColour(out, block, nx, ny);
    for (int k = 0; k < nx * ny; ++k)
        out[k] = Defined(out[k]);
}

void MUIMaterial::ShadePoint(Color& result, FunContext* ctx, int pass)
{
    Material* root = Root();
    // An inactive root counts as missing. The default colour is lit here, unlike in the surface
    // queries.
    if (root != nullptr && root->IsActive())
        root->ShadePoint(result, ctx, pass);
    else
        result = Lit(DefaultColour(), ctx, false);
    result = Defined(result);
}

bool MUIMaterial::SaveExtra(VornOutputStream& out)
{
    out.Write32(balanced ? 1u : 0u);
    return out.good();
}

bool MUIMaterial::LoadExtra(VornInputStream& in)
{
    const unsigned b = in.Read32();
    // SaveExtra writes only 0 or 1, so any other word means damage; balanced then keeps its value.
    if (!in.good() || b > 1)
    {
        loadError = "The material tree's layout switch is damaged";
        return false;
    }
    balanced = b != 0;
    return true;
}

Plugged* MUIMaterial::Clone(int a, int b)
{
    Plugged* made = Material::Clone(a, b);
    auto* copy = dynamic_cast<MUIMaterial*>(made);
    // A nested clone is handed back just as the base class made it.
    if (copy == nullptr || CloningNested())
        return made;
    // Leaf materials are copied once each, however often the tree uses them.
    std::map<Material*, Material*> leafCopies;
    for (int k = 0; k < MaxLeaves; ++k)
    {
        Material* leaf = GetMaterial(k);
        if (leaf == nullptr)
            continue;
        // A reference into the map: the first use fills it and later uses find it. A leaf in slots
        // 0 and 2 gets one copy, placed in both.
        Material*& own = leafCopies[leaf];
        if (own == nullptr)
            own = dynamic_cast<Material*>(leaf->Clone(a, b));
        if (own != nullptr)
            copy->SetMaterial(k, own);
    }
    // So are the texture leaves driving procedural blends.
    std::map<MUITextureLeaf*, MUITextureLeaf*> driverCopies;
    for (int i = 0; i < copy->GetNumBlends(); ++i)
    {
        auto* procedural = dynamic_cast<ProceduralMatBlend*>(copy->GetBlend(i));
        MUITextureLeaf* driver = procedural != nullptr ? procedural->GetTree() : nullptr;
        if (driver == nullptr)
            continue;
        MUITextureLeaf*& own = driverCopies[driver];
        if (own == nullptr)
        {
            own = driver->Clone();
            // A driver that is not procedural gets its general function cloned as well, so the
            // copied leaf does not depend on the original's.
            Function* general = driver->GetGeneralFunction();
            if (own != nullptr && !driver->IsProcedural() && general != nullptr)
                if (auto* function = dynamic_cast<Function*>(general->Clone(a, b)))
                    own->SetGeneralFunction(function);
        }
        if (own != nullptr)
            procedural->SetTree(own);
    }
    // SetMaterial neither wires nor signals, so the copy's blends are given their place in the
    // copy last.
    copy->RebuildTree();
    return copy;
}
