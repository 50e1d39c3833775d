#include "view/PlacementUndoStep.h"

#include <utility>

#include "VornCore/Object.h"

PlacementUndoStep::PlacementUndoStep(Object& object, const Placement& before, std::string what)
    : object(object), before(before), after{object.transform, object.inverse}, what(std::move(what))
{
}

bool PlacementUndoStep::Needs(const ParamObj* obj) const { return obj == &object; }

std::string PlacementUndoStep::Describe() const { return object.Name() + " " + what; }

bool PlacementUndoStep::Apply(const Placement& placement)
{
    object.transform = placement.transform;
    object.inverse = placement.inverse;
    object.TransformDone();
    return true;
}
