#pragma once

#include <string>

#include "VornCore/CentralExchange.h"
#include "VornUtil/Matrix.h"

class Object;

// One drag of a transform handle: the object's placement (matrix and
// inverse) from before and after it, and what the drag changed ("Position",
// "Rotation", "Scale") for the message line. The object is named by its
// exchange id, so the step still finds it after its deletion is undone.
class PlacementUndoStep : public UndoStep
{
public:
    struct Placement
    {
        Matrix transform;
        Matrix inverse;
    };

    PlacementUndoStep(Object& object, const Placement& before, std::string what);

    bool Undo() override { return Apply(before); }
    bool Redo() override { return Apply(after); }
    bool Needs(const ParamObj* obj) const override;
    std::string Describe() const override;

private:
    // Puts the placement back and tells the viewers, as the end of a drag
    // does; false while the object is out of the world.
    bool Apply(const Placement& placement);
    Object* Live() const;

    CentralExchange& exchange;
    CentralExchange::ObjectId object;
    Placement before;
    Placement after;
    std::string what;
};
