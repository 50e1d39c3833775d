#include "edit/ObjectPresenceStep.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "VornCore/Core.h"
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
#include "materials/EditedTextureWatch.h"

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

// Edit mode deletes an object with its own clean-up (selection, object
// list, editors showing it); without edit mode the core alone does.
int RemoveForUndo(Plugged& object)
{
    if (VornMUIHQ* edit = editorlinks::EditModeManager())
        return edit->DeleteObject(&object);
    return globalCore->Delete(&object);
}
} // namespace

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
        Member member;
        member.id = globalCore->Exchange().IdOf(named);
        member.name = named->Name();
        step->members.push_back(std::move(member));
    }
    return step;
}

std::unique_ptr<ObjectPresenceStep> ObjectPresenceStep::Created(const std::vector<Plugged*>& objects)
{
    return About(objects, true);
}

std::unique_ptr<ObjectPresenceStep> ObjectPresenceStep::Delete(const std::vector<Plugged*>& objects)
{
    std::unique_ptr<ObjectPresenceStep> step = About(objects, false);
    if (!step || !step->TakeOut())
        return nullptr;
    return step;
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
    return std::any_of(members.begin(), members.end(),
                       [obj](const Member& m) { return globalCore->Exchange().Live(m.id) == obj; });
}

std::string ObjectPresenceStep::Describe() const
{
    std::string names;
    for (const Member& member : members)
    {
        const ParamObj* live = globalCore != nullptr ? globalCore->Exchange().Live(member.id) : nullptr;
        names += (names.empty() ? "" : ", ") + (live != nullptr ? live->Name() : member.name);
    }
    return names + (creation ? " creation" : " deletion");
}

bool ObjectPresenceStep::TakeOut()
{
    if (globalCore == nullptr)
        return false;
    CentralExchange& exchange = globalCore->Exchange();
    std::vector<Plugged*> objects;
    for (const Member& member : members)
    {
        ParamObj* live = exchange.Live(member.id);
        if (live == nullptr || !globalCore->IsWorldObject(live))
            return false;
        objects.push_back(live);
    }
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    if (globalCore->SaveToLibrary(objects, out) == 0)
        return false;
    item = bytes.str();
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        members[i].name = objects[i]->Name();
        members[i].links = NoteOutsideLinks(*objects[i], objects);
        members[i].stayed = false;
        // From here the step holds the item: the deletion's undo clean-up
        // leaves the steps naming the object alone.
        exchange.Unbind(members[i].id);
    }
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        // An earlier one going may have taken this one with it.
        if (!globalCore->IsWorldObject(objects[i]) || RemoveForUndo(*objects[i]) != 0)
            continue;
        exchange.Rebind(members[i].id, dynamic_cast<ParamObj*>(objects[i]));
        members[i].links.clear();
        if (i == 0)
        {
            for (std::size_t j = 1; j < members.size(); ++j)
                exchange.Rebind(members[j].id, dynamic_cast<ParamObj*>(objects[j]));
            item.clear();
            return false;
        }
        members[i].stayed = true;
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
    if (loaded.size() != members.size())
    {
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
            globalCore->Delete(*it);
        return false;
    }
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!members[i].stayed)
            RelinkOutside(*loaded[i], members[i].links);
    // What the objects own is not in the world's list; the rest are copies,
    // and so are the objects that stayed when the others went.
    std::vector<Plugged*> copies;
    for (Plugged* made : created)
    {
        const auto at = std::find(loaded.begin(), loaded.end(), made);
        const bool member = at != loaded.end() && !members[at - loaded.begin()].stayed;
        if (!member && globalCore->IsWorldObject(made))
            copies.push_back(made);
    }
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].stayed)
            ShareOriginal(loaded, *loaded[i], exchange.Live(members[i].id));
    DropUnusedLoadCopies(std::move(copies));
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        if (!members[i].stayed)
            exchange.Rebind(members[i].id, dynamic_cast<ParamObj*>(loaded[i]));
        members[i].links.clear();
    }
    item.clear();
    globalCore->SetModified(true);
    if (VornMUIHQ* edit = editorlinks::EditModeManager())
        for (const Member& member : members)
            if (!member.stayed)
                edit->ObjectRestored(exchange.Live(member.id));
    return true;
}
