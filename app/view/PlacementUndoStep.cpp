/*
 * Puts an object's placement back to what it was before or after a drag. The object is looked up
 * by its id each time, so no pointer to it is kept, and undo and redo return false while it is not
 * live.
 */
#include "view/PlacementUndoStep.h"

#include <utility>

#include "VornCore/Core.h"
#include "VornCore/Object.h"

// Must be built once the drag has changed the object, since the after placement is read from it
// here. The member exchange has to be declared before object, whose initialiser uses it.
PlacementUndoStep::PlacementUndoStep(Object& object, const Placement& before, std::string what)
    : exchange(globalCore->Exchange()), object(exchange.IdOf(&object)), before(before),
      after{object.transform, object.inverse}, what(std::move(what))
{
}

Object* PlacementUndoStep::Live() const { return dynamic_cast<Object*>(exchange.Live(object)); }

bool PlacementUndoStep::Needs(const ParamObj* obj) const { return obj != nullptr && exchange.Live(object) == obj; }

std::string PlacementUndoStep::Describe() const
{
    const Object* live = Live();
    return live != nullptr ? live->Name() + " " + what : std::string();
}

bool PlacementUndoStep::Apply(const Placement& placement)
{
    Object* live = Live();
    if (live == nullptr)
        return false;
    live->transform = placement.transform;
    live->inverse = placement.inverse;
    live->TransformDone();
    return true;
}
