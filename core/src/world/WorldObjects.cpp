#include <algorithm>
#include <functional>
#include <memory>

#include "FunctionCreationStep.h"
#include "FunctionDeletionStep.h"
#include "FunctionLinkStep.h"
#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/Plugged.h"
#include "VornCore/RenderObject.h"

namespace
{
bool Holds(const std::vector<Plugged*>& list, const Plugged* obj)
{
    return std::find(list.begin(), list.end(), obj) != list.end();
}

// obj and, depth first, every object its creating slots own.
void CollectOwned(Plugged* obj, std::vector<Plugged*>& out)
{
    if (!obj || Holds(out, obj))
        return;
    out.push_back(obj);
    if (const auto* po = dynamic_cast<const ParamObj*>(obj))
        for (int i = 0; i < po->NumSubPlugs(); ++i)
            if (po->SubPlugOwned(i))
                CollectOwned(po->GetSubPlug(i), out);
}

// The creating slot of a world object (or of what such slots own) holding obj.
ParamObj* OwningHolder(const TList<Plugged*>& world, const Plugged* obj, int& slot)
{
    std::vector<Plugged*> reachable;
    for (Plugged* w : world)
        CollectOwned(w, reachable);
    for (Plugged* p : reachable)
        if (auto* po = dynamic_cast<ParamObj*>(p))
            for (int i = 0; i < po->NumSubPlugs(); ++i)
                if (po->SubPlugOwned(i) && po->GetSubPlug(i) == obj)
                {
                    slot = i;
                    return po;
                }
    return nullptr;
}
} // namespace

Plugged* Core::Create(unsigned id)
{
    // One ocean: the sea level, the globe map and the water editor know one.
    if (id == POcean::ID && ocean != nullptr && !librarySaveOpen)
        return nullptr;
    Plugged* made = registry.Create(id);
    if (made && librarySaveOpen)
        librarySaveObjects.push_back(made);
    else if (made)
        Add(made);
    // A new material tree starts with a leaf (made the same way, so it is
    // recorded or in the world as the tree is).
    if (auto* tree = dynamic_cast<MUIMaterial*>(made))
        tree->AddFirstMaterial();
    return made;
}

bool Core::Add(Plugged* obj)
{
    if (!obj || worldObjects.Contains(obj))
        return false;
    worldObjects.Add(obj);
    if (auto* light = dynamic_cast<Light*>(obj))
        lights.Add(light);
    Enlist(obj);
    // A save writes every object of the world: a new one is a change the
    // save question must know of, whichever command made it. A load clears
    // the mark once its objects are in.
    modified = true;
    return true;
}

bool Core::IsWorldObject(const Plugged* obj) const
{
    return obj && worldObjects.Contains(const_cast<Plugged*>(obj));
}

int Core::Delete(Plugged* obj)
{
    if (!obj || Holds(beingDeleted, obj))
        return 0;
    int slot = -1;
    ParamObj* holder = worldObjects.Contains(obj) ? nullptr : OwningHolder(worldObjects, obj, slot);
    if (!holder && !worldObjects.Contains(obj))
        return 0;
    std::vector<Plugged*> doomed;
    CollectOwned(obj, doomed);
    // The view always has a current camera: the last one stays.
    const auto doomedCameras = std::count_if(doomed.begin(), doomed.end(), [this](Plugged* d) {
        auto* camera = dynamic_cast<Camera*>(d);
        return camera != nullptr && cameras.Contains(camera);
    });
    if (doomedCameras > 0 && doomedCameras == cameras.Count())
        return 0;

    beingDeleted.insert(beingDeleted.end(), doomed.begin(), doomed.end());
    // Viewers hear of it while the objects are whole (their destructors
    // would tell them only after the derived parts are gone).
    for (Plugged* d : doomed)
        if (auto* po = dynamic_cast<ParamObj*>(d))
            po->TellDestroying();
    // The owning slot lets go without deleting, so the object dies only here.
    if (holder)
        holder->DetachSubPlug(slot);
    LetGo(doomed);
    // Its destructor unlinks the parameters it drives, drops its dependency
    // records and undo steps, and deletes what its creating slots own.
    delete obj;
    beingDeleted.erase(beingDeleted.end() - static_cast<std::ptrdiff_t>(doomed.size()), beingDeleted.end());
    modified = true;
    return 1;
}

bool Core::DeleteRecorded(Function* f)
{
    if (f == nullptr || !worldObjects.Contains(f) || Holds(beingDeleted, f))
        return false;
    std::unique_ptr<FunctionDeletionStep> step = FunctionDeletionStep::Delete(*this, *f);
    if (!step)
        return false;
    exchange->Record(std::move(step));
    return true;
}

bool Core::AddRecorded(Function* f)
{
    if (!Add(f))
        return false;
    exchange->Record(std::make_unique<FunctionCreationStep>(*this, *f));
    return true;
}

int Core::LinkRecorded(Param* input, Function* f)
{
    if (input == nullptr)
        return 0;
    Function* before = input->GetFunction();
    if (input->SetFunction(f) == 0)
        return 0;
    if (before != f && input->GetOwner() != nullptr)
        exchange->Record(std::make_unique<FunctionLinkStep>(*this, *input, before));
    return 1;
}

void Core::LetGo(const std::vector<Plugged*>& doomed)
{
    for (Plugged* d : doomed)
    {
        worldObjects.Remove(d);
        Delist(d);
        for (Plugged*& ref : baseContext.objects)
            if (ref == d)
                ref = nullptr;
    }
    ForgetReferences(doomed);
}

bool Core::RemoveFromLists(Camera* camera)
{
    if (camera == nullptr || !worldObjects.Contains(camera))
        return false;
    LetGo({camera});
    return true;
}

void Core::ForgetDestroyed(Plugged* obj)
{
    if (obj != nullptr && worldObjects.Contains(obj))
        LetGo({obj});
}

void Core::DeleteWorld()
{
    // Undo steps may hold copies of deleted functions still linked into this
    // world; they go while it is whole.
    exchange->ForgetWorld();
    // Everything goes at once: out of every list first, then every sharing
    // slot let go, so no destructor meets a dead object and no step walks
    // what remains (Delete would, for each object).
    std::vector<Plugged*> doomed;
    for (Plugged* obj : worldObjects)
        doomed.push_back(obj);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
    {
        worldObjects.RemoveAt(worldObjects.Count() - 1);
        Delist(*it);
    }
    for (Plugged*& ref : baseContext.objects)
        ref = nullptr;
    std::function<void(Plugged*)> dropShared = [&dropShared](Plugged* obj) {
        auto* po = dynamic_cast<ParamObj*>(obj);
        for (int i = 0; po && i < po->NumSubPlugs(); ++i)
        {
            if (!po->SubPlugOwned(i))
                po->DetachSubPlug(i);
            else
                dropShared(po->GetSubPlug(i));
        }
    };
    for (Plugged* obj : doomed)
        dropShared(obj);
    // Newest first, so objects go before what they were built on; their
    // destructors tell the viewers and unlink parameters and records.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        delete *it;
}

void Core::ForgetReferences(const std::vector<Plugged*>& doomed)
{
    std::vector<Plugged*> reachable;
    for (Plugged* w : worldObjects)
        CollectOwned(w, reachable);
    for (Plugged* p : reachable)
    {
        if (Holds(doomed, p))
            continue;
        if (auto* ro = dynamic_cast<RenderObject*>(p); ro && ro->GetMaterial() &&
                                                          Holds(doomed, static_cast<Plugged*>(ro->GetMaterial())))
            RenderObject::SetMaterial(ro, nullptr);
        auto* po = dynamic_cast<ParamObj*>(p);
        if (!po)
            continue;
        bool changed = false;
        for (int i = 0; i < po->NumSubPlugs(); ++i)
            if (Holds(doomed, po->GetSubPlug(i)))
            {
                po->DetachSubPlug(i);
                changed = true;
            }
        if (changed)
            po->NotifyUIObserversOfChange(-2, -1);
    }
}
