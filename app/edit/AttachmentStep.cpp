/*
 * Undoes and redoes a library load that filled a slot on a holder object. Put fills the slot,
 * SetValues switches the parameter values that changed along with it, and the ObjectPresenceStep
 * takes the loaded objects out or brings them back. Objects are looked up by exchange id at each
 * use, so one that is not live at that moment is noticed instead of being reached through an old
 * pointer.
 */
#include "edit/AttachmentStep.h"

#include <utility>

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/RenderObject.h"
#include "edit/ObjectPresenceStep.h"

AttachmentStep::AttachmentStep(Slot slot, int index) : slot(slot), index(index) {}

AttachmentStep::~AttachmentStep() = default;

std::unique_ptr<AttachmentStep> AttachmentStep::Attached(ParamObj& holder, Slot slot, int index, ParamObj* previous,
                                                         ParamObj& loaded, const std::vector<Plugged*>& made)
{
    if (globalCore == nullptr || !ObjectPresenceStep::CanKeep(loaded))
        return nullptr;
    // The presence step covers all the load made, not just the attached object. Without it there
    // is nothing to redo from, so no step is made.
    std::unique_ptr<ObjectPresenceStep> brought = ObjectPresenceStep::Created({&loaded}, made);
    if (!brought)
        return nullptr;
    CentralExchange& exchange = globalCore->Exchange();
    std::unique_ptr<AttachmentStep> step(new AttachmentStep(slot, index));
    step->holder = exchange.IdOf(&holder);
    if (previous != nullptr)
    {
        step->previous = exchange.IdOf(previous);
        // The name is stored as well, because Describe may run while the old object is not live.
        step->previousName = previous->Name();
    }
    step->loaded = exchange.IdOf(&loaded);
    step->brought = std::move(brought);
    return step;
}

void AttachmentStep::AlsoSet(ParamObj& object, int paramIndex, double before, double after)
{
    // Equal values are dropped, so undo sends no message for a parameter that did not change.
    if (globalCore != nullptr && before != after)
        values.push_back({globalCore->Exchange().IdOf(&object), paramIndex, before, after});
}

bool AttachmentStep::Put(CentralExchange::ObjectId target) const
{
    CentralExchange& exchange = globalCore->Exchange();
    ParamObj* object = exchange.Live(holder);
    ParamObj* put = target != 0 ? exchange.Live(target) : nullptr;
    // Id 0 means an empty slot and is allowed. A non-zero id without a live object fails here,
    // before anything is changed.
    if (object == nullptr || (target != 0 && put == nullptr))
        return false;
    switch (slot)
    {
    case Slot::Material:
    {
        auto* render = dynamic_cast<RenderObject*>(object);
        if (render == nullptr)
            return false;
        RenderObject::SetMaterial(render, dynamic_cast<Material*>(put));
        object->NotifyUIObserversOfChange(-2, -1);
        break;
    }
    case Slot::Function:
    {
        Param* param = index >= 0 && index < object->NumParams() ? object->GetParam(index) : nullptr;
        // A result of 0 from SetFunction counts as failure, so the document is not marked as
        // modified.
        if (param == nullptr || param->SetFunction(dynamic_cast<Function*>(put)) == 0)
            return false;
        break;
    }
    case Slot::SubPlug:
        if (index < 0 || index >= object->NumSubPlugs())
            return false;
        object->SetSubPlug(index, put);
        object->NotifyUIObserversOfChange(-2, -1);
        break;
    }
    globalCore->SetModified(true);
    return true;
}

void AttachmentStep::SetValues(bool after) const
{
    CentralExchange& exchange = globalCore->Exchange();
    for (const ValueChange& change : values)
    {
        ParamObj* object = exchange.Live(change.object);
        // An object that is gone, or an index out of range, skips only that value; the rest are
        // still set.
        if (object == nullptr || change.paramIndex < 0 || change.paramIndex >= object->NumParams())
            continue;
        const double to = after ? change.after : change.before;
        const double from = after ? change.before : change.after;
        // The value to set comes first, then the one it replaces. For a change from 1 to 3, undo
        // sends 1 and 3, redo sends 3 and 1.
        exchange.ProcessMessage(to, from, object, object->GetParam(change.paramIndex), false);
    }
    // The ground under the camera may have moved: its clip planes follow.
    if (!values.empty())
        globalCore->UpdateClipPlanes();
}

bool AttachmentStep::Undo()
{
    // The old object returns to the slot first, so the loaded one is already detached when the
    // presence step takes it out. If that fails, neither the values nor the loaded objects are
    // touched.
    if (globalCore == nullptr || !Put(previous))
        return false;
    SetValues(false);
    brought->Undo();
    return true;
}

bool AttachmentStep::Redo()
{
    // Redo runs the other way round: the loaded object must be live again before Put can find it
    // by its id.
    if (globalCore == nullptr || !brought->Redo() || !Put(loaded))
        return false;
    SetValues(true);
    return true;
}

bool AttachmentStep::Needs(const ParamObj* obj) const
{
    if (obj == nullptr || globalCore == nullptr)
        return false;
    const CentralExchange& exchange = globalCore->Exchange();
    // The holder and the previous object are checked here; the presence step answers for the
    // objects it keeps.
    return exchange.Live(holder) == obj || (previous != 0 && exchange.Live(previous) == obj) || brought->Needs(obj);
}

std::string AttachmentStep::Describe() const
{
    const ParamObj* live = globalCore != nullptr ? globalCore->Exchange().Live(previous) : nullptr;
    // A live object gives its present name, which may differ from the stored one after a rename.
    // With no earlier object the text comes from the presence step alone.
    const std::string before = previous == 0 ? std::string() : live != nullptr ? live->Name() : previousName;
    return before.empty() ? brought->Describe() : before + " replaced by " + brought->Names();
}
