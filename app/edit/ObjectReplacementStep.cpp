#include "edit/ObjectReplacementStep.h"

#include <utility>

#include "edit/ObjectPresenceStep.h"

ObjectReplacementStep::ObjectReplacementStep(std::unique_ptr<ObjectPresenceStep> going,
                                             std::unique_ptr<ObjectPresenceStep> coming)
    : going(std::move(going)), coming(std::move(coming))
{
}

ObjectReplacementStep::~ObjectReplacementStep() = default;

// What comes into the world comes before what goes: the world keeps its
// only sun and its last camera throughout.
bool ObjectReplacementStep::Undo()
{
    const bool back = going->Undo();
    return coming->Undo() || back;
}

bool ObjectReplacementStep::Redo()
{
    const bool back = coming->Redo();
    return going->Redo() || back;
}

bool ObjectReplacementStep::Needs(const ParamObj* obj) const { return going->Needs(obj) || coming->Needs(obj); }

std::string ObjectReplacementStep::Describe() const { return going->Names() + " replaced by " + coming->Names(); }
