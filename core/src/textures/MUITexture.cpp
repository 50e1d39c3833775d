/*
 * Holds a texture as flat slots, blends first and leaves after them, and derives from these the
 * tree that is evaluated. The links between blend inputs, blend functions and leaves are not
 * edited directly: the editing methods change slots or modes and then call RebuildTree, which
 * relinks the parameters and points parameter 0 at the root. Evaluation only reads parameter 0.
 * With n blends there are n + 1 leaf positions, joined either as a chain or, when the blend slots
 * are full, as a balanced tree. Loading restores the mode flags, and PostLoad gives the blends
 * their owner.
 */
#include "VornCore/MUITexture.h"

#include <algorithm>
#include <functional>
#include <map>

#include "TextureParams.h"
#include "VornCore/Core.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Param.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
// Bits of the word that Save appends. Load refuses a word with other bits set, so a new flag has
// to be added to its check too.
constexpr unsigned FlagBalanced = 0x1;
constexpr unsigned FlagColour = 0x2;

// Whether some other world object (or what its creating slots own) holds obj
// in a sub-plug slot.
bool HeldInSlot(const Plugged* obj)
{
    if (!globalCore)
        return false;
    // Descends only through slots whose content is owned, since other held objects are world
    // objects or belong elsewhere. The depth limit ends the search even if objects hold each other
    // in a circle.
    std::function<bool(const Plugged*, int)> holds = [&](const Plugged* p, int depth) {
        const auto* po = dynamic_cast<const ParamObj*>(p);
        if (!po || depth > 8)
            return false;
        for (int s = 0; s < po->NumSubPlugs(); ++s)
        {
            const Plugged* held = po->GetSubPlug(s);
            if (held == obj || (held && po->SubPlugOwned(s) && holds(held, depth + 1)))
                return true;
        }
        return false;
    };
    // The object itself is skipped, so its own slots do not count as a use.
    for (Plugged* w : globalCore->WorldObjects())
        if (w != obj && holds(w, 0))
            return true;
    return false;
}
} // namespace

MUITexture::MUITexture()
{
    SetName(TypeName());
    SetNumParams(1);
    TextureParams::Add<double>(*this, 0, "Texture Output", 0.0);
    SetNumSubPlugs(FirstLeafSlot + MaxLeaves);
    for (int i = 0; i < MaxBlends; ++i)
        SetSubPlugName(i, "Blend " + std::to_string(i + 1));
    for (int k = 0; k < MaxLeaves; ++k)
        SetSubPlugName(FirstLeafSlot + k, "Leaf " + std::to_string(k + 1));
}

MUITexture::~MUITexture() = default;
unsigned MUITexture::ObjectID() const { return ID; }
std::string MUITexture::TypeName() const { return "Texture"; }
std::string MUITexture::Category() const { return "Textures"; }

int MUITexture::SubPlugCreate(int slot) const { return slot >= 0 && slot < MaxBlends ? 1 : 0; }

void MUITexture::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    if (slot >= 0 && slot < MaxBlends)
        accepted.push_back({OT_HIDDEN, 0});
    else if (slot >= FirstLeafSlot && slot < FirstLeafSlot + MaxLeaves)
        accepted.push_back({OT_FUNCTION, 0});
}

int MUITexture::SetSubPlug(int slot, Plugged* obj)
{
    // Blend slots take only blends and the slots behind them only texture functions; null passes
    // so that a slot can be cleared.
    if (obj && !(slot < MaxBlends ? dynamic_cast<SimpleTexBlend*>(obj) != nullptr
                                  : dynamic_cast<MUITextureFunction*>(obj) != nullptr))
        return 0;
    const int done = Function::SetSubPlug(slot, obj);
    if (auto* blend = dynamic_cast<SimpleTexBlend*>(obj); blend && slot < MaxBlends)
        blend->SetTreeOwner(this);
    return done;
}

// Counting stops at the first empty slot, so a blend behind a gap is ignored. Code that removes a
// blend has to move the later ones up.
int MUITexture::GetNumBlends() const
{
    int n = 0;
    while (n < MaxBlends && GetBlend(n))
        ++n;
    return n;
}

SimpleTexBlend* MUITexture::GetBlend(int i) const
{
    return i >= 0 && i < MaxBlends ? dynamic_cast<SimpleTexBlend*>(GetSubPlug(i)) : nullptr;
}

MUITextureFunction* MUITexture::GetLeaf(int k) const
{
    return k >= 0 && k < MaxLeaves ? dynamic_cast<MUITextureFunction*>(GetSubPlug(FirstLeafSlot + k)) : nullptr;
}

int MUITexture::GetNumLeafs() const
{
    const int n = GetNumBlends();
    // Positions are counted, not filled slots: two blends mean three leaves even if one of those
    // slots is empty.
    return n > 0 || GetLeaf(0) ? n + 1 : 0;
}

// Decides what feeds input i of blend b. In the chain, input 0 is leaf b and input 1 is the next
// blend; the last blend takes the last leaf instead. Two blends give blend 0 (leaf 0, blend 1) and
// blend 1 (leaf 1, leaf 2). In the balanced tree blend 1 is the root, over blend 0 (leaves 0, 1)
// and blend 2 (leaves 2, 3).
Function* MUITexture::InputFunction(int b, int i) const
{
    const int n = GetNumBlends();
    if (b < 0 || b >= n || i < 0 || i > 1)
        return nullptr;
    if (balanced && n == MaxBlends)
    {
        if (b == 1)
        {
            const SimpleTexBlend* side = GetBlend(i == 0 ? 0 : 2);
            return side ? side->GetFunction() : nullptr;
        }
        return GetLeaf(b == 0 ? i : 2 + i);
    }
    if (i == 0)
        return GetLeaf(b);
    if (b == n - 1)
        return GetLeaf(n);
    return GetBlend(b + 1)->GetFunction();
}

Function* MUITexture::BlendInput(const SimpleTexBlend* blend, int input) const
{
    for (int b = 0; b < GetNumBlends(); ++b)
        if (GetBlend(b) == blend)
            return InputFunction(b, input);
    return nullptr;
}

Function* MUITexture::RootFunction() const
{
    const int n = GetNumBlends();
    if (n == 0)
        return GetLeaf(0);
    const SimpleTexBlend* root = GetBlend(balanced && n == MaxBlends ? 1 : 0);
    return root ? root->GetFunction() : nullptr;
}

// Finds the parameter that leaf k feeds, the reverse of InputFunction; the two have to describe
// the same layout. In a chain of two blends, leaves 0 and 1 feed input 0 of their own blend and
// leaf 2 feeds input 1 of blend 1. Without blends, leaf 0 feeds the texture's output.
Param* MUITexture::SlotParam(int k) const
{
    const int n = GetNumBlends();
    if (k < 0 || k > n)
        return nullptr;
    if (n == 0)
        return GetParam(0);
    auto blendParam = [this](int b, int i) -> Param* {
        const SimpleTexBlend* blend = GetBlend(b);
        Function* f = blend ? blend->GetFunction() : nullptr;
        return f ? f->GetParam(i) : nullptr;
    };
    if (balanced && n == MaxBlends)
        return k < 2 ? blendParam(0, k) : blendParam(2, k - 2);
    return k < n ? blendParam(k, 0) : blendParam(n - 1, 1);
}

Param* MUITexture::LeafSlotParam(int k) const { return GetLeaf(k) ? SlotParam(k) : nullptr; }

void MUITexture::RebuildTree()
{
    auto link = [](Param* p, Function* f) {
        // A switched-off leaf stays in its slot but feeds nothing.
        if (f && dynamic_cast<MUITextureFunction*>(f) && !f->IsActive())
            f = nullptr;
        // Links that are already right are left alone.
        if (p && p->GetFunction() != f)
            p->SetFunction(f);
    };
    const int n = GetNumBlends();
    for (int b = 0; b < n; ++b)
    {
        SimpleTexBlend* blend = GetBlend(b);
        blend->SetTreeOwner(this);
        Function* f = blend->GetFunction();
        if (!f)
            continue;
        for (int i = 0; i < 2; ++i)
            link(f->GetParam(i), InputFunction(b, i));
        if (auto* procedural = dynamic_cast<ProceduralTexBlend*>(blend))
            procedural->LinkTree();
    }
    // The root is linked after the inner blends, and the update follows the last link so that it
    // works on the finished tree.
    link(GetParam(0), RootFunction());
    Update(-1, ReadContext());
}

void MUITexture::TypeBlend(SimpleTexBlend& blend) const
{
    Function* f = blend.GetFunction();
    const PTYPE want = colour ? PT_COLOR : PT_DOUBLE;
    // Inputs a node would only make once it drives something are made now,
    // so that the tree can link them before the root is linked.
    for (int i = 0; f && i < 2; ++i)
        if (!f->GetParam(i) || f->GetParam(i)->Type() != want)
            f->CreateDefaultParameter(i, want);
}

void MUITexture::SetIsColor(bool c)
{
    colour = c;
    const PTYPE want = colour ? PT_COLOR : PT_DOUBLE;
    // Parameters of the wrong type are replaced, here and in the blends, and the rebuild at the
    // end links the new ones. The leaves' own colour setting is not touched here.
    if (!GetParam(0) || GetParam(0)->Type() != want)
    {
        if (colour)
            TextureParams::Add<Color>(*this, 0, "Texture Output", Color(0.0, 0.0, 0.0));
        else
            TextureParams::Add<double>(*this, 0, "Texture Output", 0.0);
    }
    for (int b = 0; b < GetNumBlends(); ++b)
        TypeBlend(*GetBlend(b));
    RebuildTree();
}

void MUITexture::SetTreeMode(bool balancedTree)
{
    // The flag shapes the tree only while all blend slots are filled; with fewer blends it is
    // kept, but the chain is used.
    balanced = balancedTree;
    RebuildTree();
}

MUITextureLeaf* MUITexture::NewLeaf() const
{
    auto* leaf = new MUITextureLeaf();
    leaf->SetIsColor(colour);
    leaf->SetFractal(LeafFunctionIds::DriverFractal);
    MUITextureFunction::PlaceNewLeaf(leaf);
    return leaf;
}

void MUITexture::AddFirstTexture()
{
    if (GetNumLeafs() > 0)
        return;
    SetSubPlug(FirstLeafSlot, NewLeaf());
    RebuildTree();
}

// Adds a blend at the end together with the leaf it needs, so with one blend present the new blend
// goes to slot 1 and its leaf to position 2. It fails when the slots are full or there is no first
// texture to blend with.
bool MUITexture::AddBlend(unsigned type)
{
    const int n = GetNumBlends();
    if (n >= MaxBlends || GetNumLeafs() == 0)
        return false;
    std::unique_ptr<SimpleTexBlend> blend = SimpleTexBlend::Make(type);
    if (!blend)
        return false;
    TypeBlend(*blend);
    if (!SetSubPlug(n, blend.get()))
        return false;
    // The pointer is given up only after the slot has accepted the blend; on a refusal the
    // unique_ptr still deletes it.
    blend.release();
    SetSubPlug(FirstLeafSlot + n + 1, NewLeaf());
    // Filling the last blend slot switches to the balanced tree, even if the chain was chosen
    // before.
    if (n + 1 == MaxBlends)
        balanced = true;
    RebuildTree();
    return true;
}

bool MUITexture::SetBlendNode(int k, unsigned type)
{
    if (k < 0 || k >= GetNumBlends())
        return false;
    std::unique_ptr<SimpleTexBlend> blend = SimpleTexBlend::Make(type);
    if (!blend)
        return false;
    TypeBlend(*blend);
    if (!SetSubPlug(k, blend.get()))
        return false;
    blend.release();
    RebuildTree();
    return true;
}

void MUITexture::SetLeaf(int k, MUITextureFunction* leaf)
{
    if (k < 0 || k > GetNumBlends())
        return;
    SetSubPlug(FirstLeafSlot + k, leaf);
    RebuildTree();
}

// Removes a leaf position together with one blend, so the leaf count stays one above the blend
// count. The last remaining leaf is refused. Taking leaf 0 from leaves A, B, C with two blends
// leaves B and C, drops blend 0 and moves blend 1 to slot 0.
bool MUITexture::RemoveLeaf(int k)
{
    const int count = GetNumLeafs();
    const int n = GetNumBlends();
    if (k < 0 || k >= count || count <= 1)
        return false;
    for (int j = k; j < n; ++j)
        SetSubPlug(FirstLeafSlot + j, GetSubPlug(FirstLeafSlot + j + 1));
    SetSubPlug(FirstLeafSlot + n, nullptr);
    // The blend that joined the leaf goes; the later ones move up.
    int gone = std::min(k, n - 1);
    // In the balanced tree the leaf's own pair loses its blend: leaves 0 and 1 sit under blend 0,
    // the others under blend 2. The root blend survives, and the two that remain form a chain.
    if (balanced && n == MaxBlends)
        gone = k < 2 ? 0 : 2;
    // The surviving blends are detached before the slots are rewritten, so none of them sits in
    // two slots while moving up.
    std::vector<Plugged*> kept;
    for (int b = 0; b < n; ++b)
        if (b != gone)
            kept.push_back(DetachSubPlug(b));
    SetSubPlug(gone, nullptr);
    for (int b = 0; b < MaxBlends; ++b)
        SetSubPlug(b, b < static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(b)] : nullptr);
    RebuildTree();
    return true;
}

void MUITexture::SetLeafFunction(int k, Function* f)
{
    if (k < 0 || k > GetNumBlends())
        return;
    // The old leaf is remembered before its slot is overwritten. It can be judged unused only
    // after the rebuild, when this tree no longer links to it.
    MUITextureFunction* old = GetLeaf(k);
    auto* leaf = new MUITextureLeaf();
    leaf->SetIsColor(colour);
    if (f)
        leaf->SetName(f->Name());
    leaf->SetGeneralFunction(f);
    MUITextureFunction::PlaceNewLeaf(leaf);
    SetSubPlug(FirstLeafSlot + k, leaf);
    RebuildTree();
    // A leaf nothing else uses (the one AddFirstTexture just made) goes.
    if (old && globalCore && globalCore->IsWorldObject(old) && old->Users().empty() && old->MindedBy().empty() &&
        !HeldInSlot(old))
        globalCore->Delete(old);
}

void MUITexture::TotallyRemoveTexLeaf(MUITextureFunction* leaf)
{
    if (!leaf)
        return;
    for (int k = 0; k < MaxLeaves; ++k)
        while (GetLeaf(k) == leaf)
        {
            if (!RemoveLeaf(k))
                SetSubPlug(FirstLeafSlot + k, nullptr);
        }
    for (int b = 0; b < GetNumBlends(); ++b)
        if (auto* procedural = dynamic_cast<ProceduralTexBlend*>(GetBlend(b)); procedural && procedural->GetTree() == leaf)
            procedural->SetTree(nullptr);
    RebuildTree();
}

// Lists each leaf once, in slot order, followed by those that only drive the share of a procedural
// blend.
void MUITexture::GetAllTexLeavesUsed(std::vector<MUITextureFunction*>& out) const
{
    auto take = [&out](MUITextureFunction* leaf) {
        if (leaf && std::find(out.begin(), out.end(), leaf) == out.end())
            out.push_back(leaf);
    };
    for (int k = 0; k < MaxLeaves; ++k)
        take(GetLeaf(k));
    for (int b = 0; b < GetNumBlends(); ++b)
        if (auto* procedural = dynamic_cast<ProceduralTexBlend*>(GetBlend(b)))
            take(procedural->GetTree());
}

void MUITexture::TexLeafChangedUpdateIfYouCare(MUITextureFunction* leaf)
{
    std::vector<MUITextureFunction*> used;
    GetAllTexLeavesUsed(used);
    if (!leaf || std::find(used.begin(), used.end(), leaf) == used.end())
        return;
    // Rebuilding matters because the link step looks at whether the leaf is active, so switching
    // it on or off changes the tree.
    RebuildTree();
}

void MUITexture::Eval(Color& result, FunContext* ctx) { result = GetParam(0)->GetColor(ctx); }
void MUITexture::Eval(double& result, FunContext* ctx) { result = GetParam(0)->GetDouble(ctx); }

void MUITexture::SIMDEval(Color* results, FunContext* block, int nx, int ny)
{
    GetParam(0)->SIMDGetColor(results, block, nx, ny);
}

void MUITexture::SIMDEval(double* results, FunContext* block, int nx, int ny)
{
    GetParam(0)->SIMDGetDouble(results, block, nx, ny);
}

int MUITexture::Save(VornOutputStream& out)
{
    if (!Function::Save(out))
        return 0;
    // The flags follow the base data, and Load has to read them in the same order.
    out.Write32((balanced ? FlagBalanced : 0u) | (colour ? FlagColour : 0u));
    return out.good() ? 1 : 0;
}

void MUITexture::CreateDefaultParameter(int index, PTYPE type)
{
    if (index == 0 && (type == PT_COLOR || type == PT_DOUBLE))
        SetParam(0, NewDefaultParameter(this, type, 1, "Texture Output"));
}

int MUITexture::Load(VornInputStream& in)
{
    // The constructor's output parameter is removed first, so that the check further down can tell
    // whether the stream brought one.
    DeleteParam(0);
    if (!Function::Load(in))
        return 0;
    const unsigned flags = in.Read32();
    if (!in.good())
    {
        loadError = "the texture's flags are missing";
        return 0;
    }
    if ((flags & ~(FlagBalanced | FlagColour)) != 0)
    {
        loadError = "the texture's flags are unknown";
        return 0;
    }
    if (!GetParam(0))
    {
        loadError = "the texture has no output parameter";
        return 0;
    }
    // The modes change only after all checks have passed.
    balanced = (flags & FlagBalanced) != 0;
    colour = (flags & FlagColour) != 0;
    return 1;
}

int MUITexture::PostLoad(TList<Plugged*>* loaded)
{
    for (int b = 0; b < MaxBlends; ++b)
        if (SimpleTexBlend* blend = GetBlend(b))
            blend->SetTreeOwner(this);
    return Function::PostLoad(loaded);
}

Plugged* MUITexture::Clone(int a, int b)
{
    Plugged* made = Function::Clone(a, b);
    auto* copy = dynamic_cast<MUITexture*>(made);
    if (!copy)
        return made;
    // Leaves are copied once each, however often the tree uses them.
    std::map<MUITextureFunction*, MUITextureFunction*> copies;
    auto copyOf = [&copies](MUITextureFunction* leaf) -> MUITextureFunction* {
        // Only MUITextureLeaf objects are duplicated; other texture functions stay shared between
        // the original and the copy.
        auto* procedural = dynamic_cast<MUITextureLeaf*>(leaf);
        if (!procedural)
            return leaf;
        auto& slot = copies[leaf];
        if (!slot)
        {
            MUITextureLeaf* c = procedural->Clone();
            Function* general = procedural->GetGeneralFunction();
            // A leaf built on a general function gets its own clone of that function, so editing
            // the copy's graph does not reach the original's.
            if (c && !procedural->IsProcedural() && general)
                if (auto* own = dynamic_cast<Function*>(general->Clone(1, 1)))
                    c->SetGeneralFunction(own);
            // If cloning fails, the copy shares the original leaf.
            slot = c ? c : leaf;
        }
        return slot;
    };
    for (int k = 0; k < MaxLeaves; ++k)
        if (MUITextureFunction* leaf = GetLeaf(k))
            copy->Function::SetSubPlug(FirstLeafSlot + k, copyOf(leaf));
    // Share trees go through the same map, so a leaf used both in a slot and as a share stays one
    // object in the copy.
    for (int i = 0; i < copy->GetNumBlends(); ++i)
        if (auto* procedural = dynamic_cast<ProceduralTexBlend*>(copy->GetBlend(i)); procedural && procedural->GetTree())
            procedural->SetSubPlug(1, copyOf(procedural->GetTree()));
    // Links are set anew so that the copy's blends read the copied leaves.
    copy->RebuildTree();
    return copy;
}
