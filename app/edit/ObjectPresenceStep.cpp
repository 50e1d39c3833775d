#include "edit/ObjectPresenceStep.h"

#include <algorithm>
#include <sstream>
#include <unordered_set>
#include <utility>
#include <vector>

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/POcean.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/Plugged.h"
#include "VornCore/RenderObject.h"
#include "VornCore/TList.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "materialeditors/EditedTextureWatch.h"

// A link of an object to a world object of its own standing that goes on
// without it (its material, a function driving one of its parameters, the
// object a sharing slot refers to), followed until that object goes. The
// library item holds copies of such objects; the object coming back takes
// the originals again.
struct ObjectPresenceStep::OutsideLink
{
    enum class Kind
    {
        Material,
        Function,
        SubPlug
    };

    OutsideLink(Kind kind, int index, ParamObj& target)
        : kind(kind), index(index), target(&target), watch([this] { this->target = nullptr; })
    {
        watch.Watch(&target);
    }
    OutsideLink(const OutsideLink&) = delete;
    OutsideLink& operator=(const OutsideLink&) = delete;

    Kind kind;
    // The parameter driven or the sharing slot.
    int index;
    ParamObj* target;
    EditedTextureWatch watch;
};

namespace
{
using OutsideLink = ObjectPresenceStep::OutsideLink;

bool AmongObjects(const std::vector<Plugged*>& objects, const Plugged* candidate)
{
    return std::find(objects.begin(), objects.end(), candidate) != objects.end();
}

// The links of the object to world objects outside the group going with it.
std::vector<std::unique_ptr<OutsideLink>> NoteOutsideLinks(Plugged& object, const std::vector<Plugged*>& group)
{
    std::vector<std::unique_ptr<OutsideLink>> links;
    if (auto* render = dynamic_cast<RenderObject*>(&object);
        render != nullptr && render->GetMaterial() != nullptr && !AmongObjects(group, render->GetMaterial()))
        links.push_back(std::make_unique<OutsideLink>(OutsideLink::Kind::Material, 0, *render->GetMaterial()));
    auto* params = dynamic_cast<ParamObj*>(&object);
    if (params == nullptr)
        return links;
    for (int i = 0; i < params->NumParams(); ++i)
        if (const Param* p = params->GetParam(i); p != nullptr && p->GetFunction() != nullptr)
            links.push_back(std::make_unique<OutsideLink>(OutsideLink::Kind::Function, i, *p->GetFunction()));
    for (int slot = 0; slot < params->NumSubPlugs(); ++slot)
    {
        auto* shared = dynamic_cast<ParamObj*>(params->GetSubPlug(slot));
        if (shared != nullptr && !params->SubPlugOwned(slot) && !AmongObjects(group, shared) &&
            globalCore->IsWorldObject(shared))
            links.push_back(std::make_unique<OutsideLink>(OutsideLink::Kind::SubPlug, slot, *shared));
    }
    return links;
}

// The object takes back the originals of the links that are still there.
void RelinkOutside(Plugged& object, const std::vector<std::unique_ptr<OutsideLink>>& links)
{
    auto* params = dynamic_cast<ParamObj*>(&object);
    for (const auto& link : links)
    {
        if (link->target == nullptr)
            continue;
        switch (link->kind)
        {
        case OutsideLink::Kind::Material:
            RenderObject::SetMaterial(dynamic_cast<RenderObject*>(&object), dynamic_cast<Material*>(link->target));
            break;
        case OutsideLink::Kind::Function:
            if (Param* p = params != nullptr ? params->GetParam(link->index) : nullptr)
                p->SetFunction(dynamic_cast<Function*>(link->target));
            break;
        case OutsideLink::Kind::SubPlug:
            if (params != nullptr)
                params->SetSubPlug(link->index, link->target);
            break;
        }
    }
}

// The sharing slots of the loaded objects that refer to the copy refer to
// the original (null: to nothing) instead.
void ShareOriginal(const std::vector<Plugged*>& loaded, const Plugged& copy, ParamObj* original)
{
    for (Plugged* object : loaded)
        if (auto* holder = dynamic_cast<ParamObj*>(object))
            for (int slot = 0; slot < holder->NumSubPlugs(); ++slot)
                if (!holder->SubPlugOwned(slot) && holder->GetSubPlug(slot) == &copy)
                    holder->SetSubPlug(slot, original);
}

// Whether obj holds, or what its creating slots own holds, the candidate
// as sub-plug or material.
bool HoldsAsSubPlugOrMaterial(const Plugged* obj, const Plugged* candidate)
{
    const auto* render = dynamic_cast<const RenderObject*>(obj);
    if (render != nullptr && render->GetMaterial() == candidate)
        return true;
    const auto* holder = dynamic_cast<const ParamObj*>(obj);
    if (holder == nullptr)
        return false;
    for (int slot = 0; slot < holder->NumSubPlugs(); ++slot)
    {
        const Plugged* plugged = holder->GetSubPlug(slot);
        if (plugged == candidate)
            return true;
        if (plugged != nullptr && holder->SubPlugOwned(slot) && HoldsAsSubPlugOrMaterial(plugged, candidate))
            return true;
    }
    return false;
}

// The object and, through its creating slots, everything it owns.
void AddWithOwned(const Plugged* object, std::unordered_set<const Plugged*>& into)
{
    if (object == nullptr || !into.insert(object).second)
        return;
    if (const auto* holder = dynamic_cast<const ParamObj*>(object))
        for (int slot = 0; slot < holder->NumSubPlugs(); ++slot)
            if (holder->SubPlugOwned(slot))
                AddWithOwned(holder->GetSubPlug(slot), into);
}

// The world objects among candidates that the objects use, directly or
// through each other: their materials, the functions driving their
// parameters (and those functions' own), what their sharing slots refer to,
// and the same for everything they own. Only live objects are followed; the
// candidates are compared, never read.
std::vector<Plugged*> WorldObjectsUsed(const std::vector<Plugged*>& objects, const std::vector<Plugged*>& candidates)
{
    const std::unordered_set<const Plugged*> wanted(candidates.begin(), candidates.end());
    std::unordered_set<const Plugged*> seen;
    std::vector<Plugged*> used;
    std::vector<Plugged*> open(objects.begin(), objects.end());
    const auto reach = [&](Plugged* object) {
        if (object != nullptr && seen.insert(object).second)
            open.push_back(object);
    };
    for (Plugged* object : objects)
        seen.insert(object);
    while (!open.empty())
    {
        Plugged* object = open.back();
        open.pop_back();
        if (std::find(objects.begin(), objects.end(), object) == objects.end() && wanted.count(object) != 0 &&
            globalCore->IsWorldObject(object))
            used.push_back(object);
        if (auto* render = dynamic_cast<RenderObject*>(object))
            reach(render->GetMaterial());
        auto* params = dynamic_cast<ParamObj*>(object);
        if (params == nullptr)
            continue;
        for (int i = 0; i < params->NumParams(); ++i)
            if (const Param* p = params->GetParam(i))
                reach(p->GetFunction());
        for (int slot = 0; slot < params->NumSubPlugs(); ++slot)
            reach(params->GetSubPlug(slot));
    }
    return used;
}

// Whether an object outside the group (which holds what its members own)
// drives a parameter with the candidate, minds it, or holds it.
bool UsedOutside(const Plugged& candidate, const std::unordered_set<const Plugged*>& group)
{
    if (const auto* function = dynamic_cast<const Function*>(&candidate))
        for (const std::vector<Param*>* params : {&function->Users(), &function->MindedBy()})
            for (const Param* param : *params)
                if (group.count(param->GetOwner()) == 0)
                    return true;
    const TList<Plugged*>& world = globalCore->WorldObjects();
    for (int i = 0; i < world.Count(); ++i)
        if (group.count(world.GetAt(i)) == 0 && HoldsAsSubPlugOrMaterial(world.GetAt(i), &candidate))
            return true;
    return false;
}

bool IsCopyInUse(const Plugged* candidate)
{
    if (const auto* f = dynamic_cast<const Function*>(candidate);
        f != nullptr && (!f->Users().empty() || !f->MindedBy().empty()))
        return true;
    const TList<Plugged*>& world = globalCore->WorldObjects();
    for (int i = 0; i < world.Count(); ++i)
        if (HoldsAsSubPlugOrMaterial(world.GetAt(i), candidate))
            return true;
    return false;
}

// The copies of outside objects the load made that nothing uses now that
// the originals are back leave the world; each one going may free others.
void DropUnusedLoadCopies(std::vector<Plugged*> copies)
{
    bool dropped = true;
    while (dropped)
    {
        dropped = false;
        for (auto it = copies.begin(); it != copies.end(); ++it)
            if (!IsCopyInUse(*it))
            {
                globalCore->Delete(*it);
                copies.erase(it);
                dropped = true;
                break;
            }
    }
}

ObjectPresenceStep::Role RoleOf(const Plugged& object)
{
    using Role = ObjectPresenceStep::Role;
    if (&object == globalCore->GetAtmosphere())
        return Role::Atmosphere;
    if (&object == globalCore->GetBackdrop())
        return Role::Backdrop;
    return &object == globalCore->OceanObject() ? Role::Ocean : Role::None;
}

// The world member the object was before it went.
void TakeRole(ObjectPresenceStep::Role role, Plugged& object)
{
    switch (role)
    {
    case ObjectPresenceStep::Role::Atmosphere:
        globalCore->SetAtmosphere(dynamic_cast<Atmosphere*>(&object));
        break;
    case ObjectPresenceStep::Role::Backdrop:
        globalCore->SetBackdrop(dynamic_cast<Backdrop*>(&object));
        break;
    case ObjectPresenceStep::Role::Ocean:
        globalCore->SetOcean(dynamic_cast<POcean*>(&object));
        break;
    case ObjectPresenceStep::Role::None:
        break;
    }
}

// Edit mode deletes an object with its own clean-up (selection, object
// list, editors showing it); without edit mode the core alone does.
int RemoveForUndo(Plugged& object)
{
    if (VornMUIHQ* edit = editorlinks::EditModeManager())
        return edit->DeleteObject(&object);
    return globalCore->Delete(&object);
}
} // namespace

// An object between Leaving and Left, forgotten when it is destroyed.
struct ObjectPresenceStep::LeavingWatch
{
    explicit LeavingWatch(ParamObj& object) : object(&object), watch([this] { this->object = nullptr; })
    {
        watch.Watch(&object);
    }
    LeavingWatch(const LeavingWatch&) = delete;
    LeavingWatch& operator=(const LeavingWatch&) = delete;

    ParamObj* object;
    EditedTextureWatch watch;
};

ObjectPresenceStep::ObjectPresenceStep(bool creation) : creation(creation) {}

ObjectPresenceStep::~ObjectPresenceStep() = default;

std::unique_ptr<ObjectPresenceStep> ObjectPresenceStep::About(const std::vector<Plugged*>& objects, bool creation)
{
    if (objects.empty() || globalCore == nullptr)
        return nullptr;
    std::unique_ptr<ObjectPresenceStep> step(new ObjectPresenceStep(creation));
    for (Plugged* object : objects)
    {
        auto* named = dynamic_cast<ParamObj*>(object);
        if (named == nullptr)
            return nullptr;
        const CentralExchange::ObjectId id = globalCore->Exchange().IdOf(named);
        // The item holds each object once.
        if (std::any_of(step->members.begin(), step->members.end(), [id](const Member& m) { return m.id == id; }))
            continue;
        Member member;
        member.id = id;
        member.name = named->Name();
        member.role = RoleOf(*named);
        step->members.push_back(std::move(member));
    }
    return step;
}

std::unique_ptr<ObjectPresenceStep> ObjectPresenceStep::Created(const std::vector<Plugged*>& objects,
                                                                const std::vector<Plugged*>& made)
{
    std::unique_ptr<ObjectPresenceStep> step = About(objects, true);
    if (!step || made.empty())
        return step;
    const std::size_t named = step->members.size();
    if (std::unique_ptr<ObjectPresenceStep> along = About(WorldObjectsUsed(objects, made), true))
        for (Member& member : along->members)
            if (std::none_of(step->members.begin(), step->members.begin() + static_cast<std::ptrdiff_t>(named),
                             [&member](const Member& m) { return m.id == member.id; }))
            {
                member.alongside = true;
                step->members.push_back(std::move(member));
            }
    return step;
}

std::unique_ptr<ObjectPresenceStep> ObjectPresenceStep::Delete(const std::vector<Plugged*>& objects)
{
    std::unique_ptr<ObjectPresenceStep> step = About(objects, false);
    if (!step || !step->TakeOut())
        return nullptr;
    return step;
}

std::unique_ptr<ObjectPresenceStep> ObjectPresenceStep::Leaving(const std::vector<Plugged*>& objects)
{
    std::unique_ptr<ObjectPresenceStep> step = About(objects, false);
    if (!step)
        return nullptr;
    for (Member& member : step->members)
        member.leaving = std::make_unique<LeavingWatch>(*globalCore->Exchange().Live(member.id));
    if (!step->Write())
        return nullptr;
    return step;
}

void ObjectPresenceStep::Left()
{
    for (Member& member : members)
    {
        if (!member.leaving)
            continue;
        ParamObj* kept = member.leaving->object;
        member.leaving.reset();
        if (kept == nullptr || !globalCore->IsWorldObject(kept))
            continue;
        globalCore->Exchange().Rebind(member.id, kept);
        member.links.clear();
        member.stayed = true;
    }
}

bool ObjectPresenceStep::CanKeep(Plugged& object)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    return globalCore != nullptr && globalCore->SaveToLibrary(&object, out) != 0;
}

bool ObjectPresenceStep::Needs(const ParamObj* obj) const
{
    if (obj == nullptr || globalCore == nullptr)
        return false;
    return std::any_of(members.begin(), members.end(), [obj](const Member& m) {
        return !m.stayed && globalCore->Exchange().Live(m.id) == obj;
    });
}

std::string ObjectPresenceStep::Names() const
{
    std::string names;
    for (const Member& member : members)
    {
        if (member.stayed || member.alongside)
            continue;
        const ParamObj* live = globalCore != nullptr ? globalCore->Exchange().Live(member.id) : nullptr;
        names += (names.empty() ? "" : ", ") + (live != nullptr ? live->Name() : member.name);
    }
    return names;
}

std::string ObjectPresenceStep::Describe() const { return Names() + (creation ? " creation" : " deletion"); }

bool ObjectPresenceStep::Write()
{
    if (globalCore == nullptr)
        return false;
    CentralExchange& exchange = globalCore->Exchange();
    std::vector<Plugged*> objects;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        ParamObj* live = exchange.Live(members[i].id);
        // One that stayed may have gone since.
        if (live != nullptr && globalCore->IsWorldObject(live))
        {
            objects.push_back(live);
            order.push_back(i);
        }
        else if (!members[i].stayed)
            return false;
    }
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    if (objects.empty() || globalCore->SaveToLibrary(objects, out) == 0)
        return false;
    item = bytes.str();
    itemMembers = order;
    for (std::size_t k = 0; k < objects.size(); ++k)
    {
        Member& member = members[order[k]];
        if (member.stayed)
            continue;
        Plugged* object = objects[k];
        member.name = object->Name();
        member.links = NoteOutsideLinks(*object, objects);
        // Kept from when the step was made: a load's undo brings back the
        // old member before the loaded one goes.
        if (const Role role = RoleOf(*object); role != Role::None)
            member.role = role;
        // From here the step holds the item: the deletion's undo clean-up
        // leaves the steps naming the object alone.
        exchange.Unbind(member.id);
    }
    return true;
}

void ObjectPresenceStep::LetSharedStay()
{
    CentralExchange& exchange = globalCore->Exchange();
    // Each one that stays may be what made another one used from outside.
    bool stayed = true;
    while (stayed)
    {
        std::unordered_set<const Plugged*> group;
        for (const Member& member : members)
            if (!member.stayed)
                AddWithOwned(exchange.Live(member.id), group);
        const auto shared = std::find_if(members.begin(), members.end(), [&](const Member& member) {
            const ParamObj* live = member.alongside && !member.stayed ? exchange.Live(member.id) : nullptr;
            return live != nullptr && UsedOutside(*live, group);
        });
        stayed = shared != members.end();
        if (stayed)
            members.erase(shared);
    }
}

bool ObjectPresenceStep::TakeOut()
{
    if (globalCore == nullptr)
        return false;
    CentralExchange& exchange = globalCore->Exchange();
    LetSharedStay();
    std::vector<Plugged*> going(members.size(), nullptr);
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!members[i].stayed)
            going[i] = exchange.Live(members[i].id);
    if (!Write())
        return false;
    bool first = true;
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        // An earlier one going may have taken this one with it.
        if (going[i] == nullptr || !globalCore->IsWorldObject(going[i]) || RemoveForUndo(*going[i]) != 0)
        {
            first = first && going[i] == nullptr;
            continue;
        }
        exchange.Rebind(members[i].id, dynamic_cast<ParamObj*>(going[i]));
        members[i].links.clear();
        members[i].stayed = true;
        if (first)
        {
            // Nothing went: all as it was.
            for (std::size_t j = i + 1; j < members.size(); ++j)
                if (going[j] != nullptr)
                {
                    exchange.Rebind(members[j].id, dynamic_cast<ParamObj*>(going[j]));
                    members[j].links.clear();
                }
            members[i].stayed = false;
            item.clear();
            return false;
        }
    }
    globalCore->SetModified(true);
    return true;
}

bool ObjectPresenceStep::BringBack()
{
    // While a library save is open, a load would land outside the world.
    if (item.empty() || globalCore == nullptr || globalCore->LibrarySaveOpen())
        return false;
    CentralExchange& exchange = globalCore->Exchange();
    for (const Member& member : members)
        if (!member.stayed && exchange.Live(member.id) != nullptr)
            return false;
    std::istringstream bytes(item, std::ios::binary);
    VornInputStream in(bytes);
    std::vector<Plugged*> loaded;
    std::vector<Plugged*> created;
    if (globalCore->LoadFromLibrary(loaded, in, &created) == 0)
        return false;
    if (loaded.size() != itemMembers.size())
    {
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
            globalCore->Delete(*it);
        return false;
    }
    const auto back = [&](std::size_t k) { return !members[itemMembers[k]].stayed; };
    for (std::size_t k = 0; k < loaded.size(); ++k)
        if (back(k))
            RelinkOutside(*loaded[k], members[itemMembers[k]].links);
    // What the objects own is not in the world's list; the rest are copies,
    // and so are the objects of the ones that stayed.
    std::vector<Plugged*> copies;
    for (Plugged* made : created)
    {
        const auto at = std::find(loaded.begin(), loaded.end(), made);
        if ((at == loaded.end() || !back(static_cast<std::size_t>(at - loaded.begin()))) &&
            globalCore->IsWorldObject(made))
            copies.push_back(made);
    }
    for (std::size_t k = 0; k < loaded.size(); ++k)
        if (!back(k))
            ShareOriginal(loaded, *loaded[k], exchange.Live(members[itemMembers[k]].id));
    DropUnusedLoadCopies(std::move(copies));
    std::vector<Plugged*> restored;
    for (std::size_t k = 0; k < loaded.size(); ++k)
    {
        Member& member = members[itemMembers[k]];
        if (!back(k))
            continue;
        exchange.Rebind(member.id, dynamic_cast<ParamObj*>(loaded[k]));
        member.links.clear();
        TakeRole(member.role, *loaded[k]);
        restored.push_back(loaded[k]);
    }
    item.clear();
    itemMembers.clear();
    globalCore->SetModified(true);
    if (VornMUIHQ* edit = editorlinks::EditModeManager())
        for (Plugged* object : restored)
            edit->ObjectRestored(object);
    return true;
}
