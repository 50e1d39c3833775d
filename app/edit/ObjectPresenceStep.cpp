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

// A link of the object to a world object of its own standing (its
// material, a function driving one of its parameters), followed until
// that object goes. The library item holds copies of such objects; the
// object coming back takes the originals again.
struct ObjectPresenceStep::OutsideLink
{
    OutsideLink(int paramIndex, ParamObj& target)
        : paramIndex(paramIndex), target(&target), watch([this] { this->target = nullptr; })
    {
        watch.Watch(&target);
    }
    OutsideLink(const OutsideLink&) = delete;
    OutsideLink& operator=(const OutsideLink&) = delete;

    // The parameter driven; MaterialLink for the material.
    static constexpr int MaterialLink = -1;
    int paramIndex;
    ParamObj* target;
    EditedTextureWatch watch;
};

// What the steps about one object know of it: the object while it is in
// the world; its library item and outside links while it is out.
struct ObjectPresenceStep::Holding
{
    Plugged* present = nullptr;
    std::string item;
    std::string name;
    std::vector<std::unique_ptr<OutsideLink>> links;
};

namespace
{
using OutsideLink = ObjectPresenceStep::OutsideLink;

// The holdings some step still keeps, to be shared by the next step about
// the same object.
std::vector<std::weak_ptr<ObjectPresenceStep::Holding>>& PresenceHoldings()
{
    static std::vector<std::weak_ptr<ObjectPresenceStep::Holding>> holdings;
    return holdings;
}

std::shared_ptr<ObjectPresenceStep::Holding> PresenceHoldingFor(Plugged& object)
{
    auto& holdings = PresenceHoldings();
    holdings.erase(std::remove_if(holdings.begin(), holdings.end(), [](const auto& h) { return h.expired(); }),
                   holdings.end());
    for (const auto& weak : holdings)
        if (auto held = weak.lock(); held && held->present == &object)
            return held;
    auto made = std::make_shared<ObjectPresenceStep::Holding>();
    made->present = &object;
    made->name = object.Name();
    holdings.push_back(made);
    return made;
}

std::vector<std::unique_ptr<OutsideLink>> NoteOutsideLinks(Plugged& object)
{
    std::vector<std::unique_ptr<OutsideLink>> links;
    if (auto* render = dynamic_cast<RenderObject*>(&object); render != nullptr && render->GetMaterial() != nullptr)
        links.push_back(std::make_unique<OutsideLink>(OutsideLink::MaterialLink, *render->GetMaterial()));
    if (auto* params = dynamic_cast<ParamObj*>(&object))
        for (int i = 0; i < params->NumParams(); ++i)
            if (const Param* p = params->GetParam(i); p != nullptr && p->GetFunction() != nullptr)
                links.push_back(std::make_unique<OutsideLink>(i, *p->GetFunction()));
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
        if (link->paramIndex == OutsideLink::MaterialLink)
            RenderObject::SetMaterial(dynamic_cast<RenderObject*>(&object), dynamic_cast<Material*>(link->target));
        else if (Param* p = params != nullptr ? params->GetParam(link->paramIndex) : nullptr)
            p->SetFunction(dynamic_cast<Function*>(link->target));
    }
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

ObjectPresenceStep::ObjectPresenceStep(std::shared_ptr<Holding> holding, bool creation)
    : holding(std::move(holding)), creation(creation)
{
}

ObjectPresenceStep::~ObjectPresenceStep() = default;

std::unique_ptr<ObjectPresenceStep> ObjectPresenceStep::Created(Plugged& object)
{
    return std::unique_ptr<ObjectPresenceStep>(new ObjectPresenceStep(PresenceHoldingFor(object), true));
}

std::unique_ptr<ObjectPresenceStep> ObjectPresenceStep::Delete(Plugged& object)
{
    std::unique_ptr<ObjectPresenceStep> step(new ObjectPresenceStep(PresenceHoldingFor(object), false));
    if (!step->TakeOut())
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
    return obj != nullptr && static_cast<const Plugged*>(obj) == holding->present;
}

std::string ObjectPresenceStep::Describe() const
{
    const std::string name = holding->present != nullptr ? holding->present->Name() : holding->name;
    return name + (creation ? " creation" : " deletion");
}

bool ObjectPresenceStep::TakeOut()
{
    Plugged* object = holding->present;
    if (object == nullptr || globalCore == nullptr)
        return false;
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    if (globalCore->SaveToLibrary(object, out) == 0)
        return false;
    holding->item = bytes.str();
    holding->name = object->Name();
    holding->links = NoteOutsideLinks(*object);
    // From here the step holds the item, so the deletion's own undo clean-up
    // leaves the steps of this object alone.
    holding->present = nullptr;
    if (RemoveForUndo(*object) == 0)
    {
        holding->present = object;
        holding->item.clear();
        holding->links.clear();
        return false;
    }
    globalCore->SetModified(true);
    return true;
}

bool ObjectPresenceStep::BringBack()
{
    // While a library save is open, a load would land outside the world.
    if (holding->present != nullptr || holding->item.empty() || globalCore == nullptr ||
        globalCore->LibrarySaveOpen())
        return false;
    std::istringstream bytes(holding->item, std::ios::binary);
    VornInputStream in(bytes);
    std::vector<Plugged*> loaded;
    std::vector<Plugged*> created;
    if (globalCore->LoadFromLibrary(loaded, in, &created) == 0 || loaded.empty())
        return false;
    Plugged* object = loaded.front();
    RelinkOutside(*object, holding->links);
    // What the object owns is not in the world's list; the rest are copies.
    std::vector<Plugged*> copies;
    for (Plugged* made : created)
        if (made != object && globalCore->IsWorldObject(made))
            copies.push_back(made);
    DropUnusedLoadCopies(std::move(copies));
    holding->present = object;
    holding->item.clear();
    holding->links.clear();
    globalCore->SetModified(true);
    if (VornMUIHQ* edit = editorlinks::EditModeManager())
        edit->ObjectRestored(holding->present);
    return true;
}
