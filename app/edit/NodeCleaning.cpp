#include "edit/NodeCleaning.h"

#include "edit/binding/DestroyTexLeaf.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/Light.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RenderObject.h"
#include "VornCore/Satellite.h"
#include "VornCore/SkyObject.h"
#include "VornCore/TextureLeaf.h"

#include <unordered_set>

namespace
{
template <class T>
void AddAll(TList<T*>& list, std::vector<ParamObj*>& out)
{
    for (T* item : list)
        if (item != nullptr)
            out.push_back(item);
}

void AddOne(ParamObj* object, std::vector<ParamObj*>& out)
{
    if (object != nullptr)
        out.push_back(object);
}

template <class T>
std::vector<T*> WorldObjectsOf(const Core& core)
{
    std::vector<T*> found;
    for (Plugged* object : core.WorldObjects())
        if (auto* wanted = dynamic_cast<T*>(object))
            found.push_back(wanted);
    return found;
}

// The leaves a tree uses join the reached leaves, and their own functions
// are walked, so a kept leaf keeps what forms its value.
template <class Tree>
void WalkTreeLeaves(ReachSet& reach, const Tree& tree)
{
    std::vector<MUITextureFunction*> used;
    tree.GetAllTexLeavesUsed(used);
    for (MUITextureFunction* leaf : used)
        WalkReachable(reach, leaf);
}

void WalkFrom(ReachSet& reach, const std::vector<ParamObj*>& roots)
{
    for (ParamObj* root : roots)
        WalkReachable(reach, root);
}

// Every texture leaf, with its own function: the extra roots of the four
// cleans of one kind.
void AddLeaves(Core& core, std::vector<ParamObj*>& roots)
{
    AddAll(core.TextureLeaves(), roots);
}

template <class T>
void AddWorld(Core& core, std::vector<ParamObj*>& roots)
{
    for (T* object : WorldObjectsOf<T>(core))
        roots.push_back(object);
}

void AddLeafMaterials(std::vector<ParamObj*>& roots)
{
    for (Material* material : CollectLeafMaterials())
        roots.push_back(material);
}

// Holds the core's deleting flag up while a clean deletes; it ends at 0
// whatever it was before. A clean that deleted anything marks the planet
// changed: its file still holds what was deleted.
class DeletingFlag
{
public:
    explicit DeletingFlag(Core& c) : core(c), heldBefore(HeldBy(c)) { core.SetDeleting(1); }
    ~DeletingFlag()
    {
        core.SetDeleting(0);
        if (HeldBy(core) != heldBefore)
            core.SetModified(true);
    }
    DeletingFlag(const DeletingFlag&) = delete;
    DeletingFlag& operator=(const DeletingFlag&) = delete;

private:
    // A clean only deletes, so the count tells whether it took anything.
    static int HeldBy(Core& c) { return c.WorldObjects().Count() + c.TextureLeaves().Count(); }

    Core& core;
    const int heldBefore;
};

// Deletes the candidates the walk did not reach. Every deletion is checked
// against the world first: deleting one object may take another with it.
template <class T>
void DeleteUnreached(Core& core, const ReachSet& reach, const std::vector<T*>& candidates)
{
    for (T* candidate : candidates)
        if (reach.objects.count(candidate) == 0 && core.IsWorldObject(candidate))
            core.Delete(candidate);
}

bool IsTextureLeaf(const Plugged* object)
{
    return dynamic_cast<const MUITextureFunction*>(object) != nullptr;
}

// The leaves an object names directly, in a sub-plug or as the function of
// a parameter (a leaf mask's evaluator, a procedural blend); the objects its
// creating slots own are searched too. A leaf's own parts naming the leaf
// do not count.
void CollectNamedLeaves(const ParamObj* owner, const ParamObj* object, std::unordered_set<const Plugged*>& named,
                        int depth)
{
    if (object == nullptr || depth > Param::MaxDrivingChain)
        return;
    const auto note = [&](const Plugged* held) {
        if (held != owner && IsTextureLeaf(held))
            named.insert(held);
    };
    for (int i = 0; i < object->NumParams(); ++i)
        if (const Param* p = object->GetParam(i))
            note(p->GetFunction());
    for (int slot = 0; slot < object->NumSubPlugs(); ++slot)
    {
        note(object->GetSubPlug(slot));
        if (object->SubPlugOwned(slot))
            CollectNamedLeaves(owner, dynamic_cast<const ParamObj*>(object->GetSubPlug(slot)), named, depth + 1);
    }
}

// The four cleans of one kind: roots plus extra roots, then the unreached
// candidates go.
template <class T>
void CleanUnreached(Core& core, std::vector<ParamObj*> roots, const std::vector<T*>& candidates)
{
    ReachSet reach;
    WalkFrom(reach, roots);
    const DeletingFlag sweeping(core);
    DeleteUnreached(core, reach, candidates);
}
} // namespace

std::vector<ParamObj*> CollectRoots()
{
    std::vector<ParamObj*> roots;
    Core* core = GlobalCore();
    if (core == nullptr)
        return roots;
    AddAll(core->SceneObjects(), roots);
    AddAll(core->FarObjects(), roots);
    AddAll(core->Lights(), roots);
    AddAll(core->Cameras(), roots);
    AddAll(core->Satellites(), roots);
    AddAll(core->CloudLayers(), roots);
    AddOne(core->GetAtmosphere(), roots);
    AddOne(core->GetBackdrop(), roots);
    AddOne(dynamic_cast<ParamObj*>(core->EnvironmentObject()), roots);
    AddOne(core->PlanetObject(), roots);
    AddOne(core->OceanObject(), roots);
    return roots;
}

void WalkReachable(ReachSet& reach, ParamObj* object)
{
    if (object == nullptr)
        return;
    if (auto* leaf = dynamic_cast<MUITextureFunction*>(object))
        reach.leaves.insert(leaf);
    if (const auto* texture = dynamic_cast<const MUITexture*>(object))
        WalkTreeLeaves(reach, *texture);
    else if (const auto* material = dynamic_cast<const MUIMaterial*>(object))
        WalkTreeLeaves(reach, *material);
    if (!reach.objects.insert(object).second)
        return;
    for (int i = 0; i < object->NumParams(); ++i)
        if (const Param* p = object->GetParam(i))
            WalkReachable(reach, p->GetFunction());
    for (int slot = 0; slot < object->NumSubPlugs(); ++slot)
        WalkReachable(reach, dynamic_cast<ParamObj*>(object->GetSubPlug(slot)));
    // The functions the graph editor keeps with a parameter.
    for (int i = 0; i < object->NumParams(); ++i)
        if (const Param* p = object->GetParam(i))
            for (Function* minded : p->GetMinders())
                WalkReachable(reach, minded);
    if (const auto* rendered = dynamic_cast<const RenderObject*>(object))
        WalkReachable(reach, rendered->GetMaterial());
}

std::vector<Material*> CollectLeafMaterials()
{
    std::vector<Material*> found;
    Core* core = GlobalCore();
    if (core == nullptr)
        return found;
    std::unordered_set<const Material*> seen;
    const auto consider = [&](Material* material) {
        if (material == nullptr || dynamic_cast<MUIMaterial*>(material) != nullptr || !seen.insert(material).second)
            return;
        if (material->IsListedAsLeaf() || (material->ObjectTypeFamily() & 1u) != 0)
            found.push_back(material);
    };
    for (Material* material : core->Materials())
        consider(material);
    for (Material* material : WorldObjectsOf<Material>(*core))
        consider(material);
    return found;
}

void DeleteAllUnusedNodes()
{
    Core* core = GlobalCore();
    if (core == nullptr)
        return;
    ReachSet reach;
    WalkFrom(reach, CollectRoots());
    std::vector<MUITextureFunction*> unusedLeaves;
    for (MUITextureFunction* leaf : core->TextureLeaves())
        if (leaf != nullptr && reach.leaves.count(leaf) == 0)
            unusedLeaves.push_back(leaf);
    const DeletingFlag sweeping(*core);
    for (MUITextureFunction* leaf : unusedLeaves)
        DestroyTexLeaf(leaf);
    DeleteUnreached(*core, reach, WorldObjectsOf<ParamObj>(*core));
    for (ParamObj* kept : WorldObjectsOf<ParamObj>(*core))
        if (reach.objects.count(kept) != 0)
            kept->TidyUpMinderBug();
}

void DeleteUnusedTextures()
{
    Core* core = GlobalCore();
    if (core == nullptr)
        return;
    std::vector<ParamObj*> roots = CollectRoots();
    AddWorld<MUIMaterial>(*core, roots);
    AddLeaves(*core, roots);
    AddLeafMaterials(roots);
    CleanUnreached(*core, std::move(roots), WorldObjectsOf<MUITexture>(*core));
}

void DeleteUnusedTexLeaves()
{
    Core* core = GlobalCore();
    if (core == nullptr)
        return;
    std::unordered_set<const Plugged*> used;
    std::vector<MUITextureFunction*> inTrees;
    for (const MUITexture* texture : WorldObjectsOf<MUITexture>(*core))
        texture->GetAllTexLeavesUsed(inTrees);
    for (const MUIMaterial* material : WorldObjectsOf<MUIMaterial>(*core))
        material->GetAllTexLeavesUsed(inTrees);
    used.insert(inTrees.begin(), inTrees.end());
    // A leaf that only a leaf mask or another object names is in use too:
    // destroying it would change what the planet looks like.
    for (const ParamObj* object : WorldObjectsOf<ParamObj>(*core))
        CollectNamedLeaves(object, object, used, 0);
    std::vector<MUITextureFunction*> unused;
    for (MUITextureFunction* leaf : core->TextureLeaves())
        if (leaf != nullptr && used.count(leaf) == 0)
            unused.push_back(leaf);
    const DeletingFlag sweeping(*core);
    for (MUITextureFunction* leaf : unused)
        DestroyTexLeaf(leaf);
}

void DeleteUnusedMaterials()
{
    Core* core = GlobalCore();
    if (core == nullptr)
        return;
    std::vector<ParamObj*> roots = CollectRoots();
    AddWorld<MUITexture>(*core, roots);
    AddLeaves(*core, roots);
    AddLeafMaterials(roots);
    CleanUnreached(*core, std::move(roots), WorldObjectsOf<MUIMaterial>(*core));
}

void DeleteUnusedMaterialLeaves()
{
    Core* core = GlobalCore();
    if (core == nullptr)
        return;
    std::vector<ParamObj*> roots = CollectRoots();
    AddWorld<MUIMaterial>(*core, roots);
    AddWorld<MUITexture>(*core, roots);
    AddLeaves(*core, roots);
    CleanUnreached(*core, std::move(roots), CollectLeafMaterials());
}

void DeleteUnusedFunctions()
{
    Core* core = GlobalCore();
    if (core == nullptr)
        return;
    std::vector<ParamObj*> roots = CollectRoots();
    AddWorld<MUIMaterial>(*core, roots);
    AddWorld<MUITexture>(*core, roots);
    AddLeaves(*core, roots);
    AddLeafMaterials(roots);
    std::vector<Function*> candidates;
    for (Function* f : WorldObjectsOf<Function>(*core))
        if (dynamic_cast<MUITexture*>(f) == nullptr)
            candidates.push_back(f);
    CleanUnreached(*core, std::move(roots), candidates);
}
