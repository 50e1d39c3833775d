#pragma once

#include <memory>
#include <string>

#include "VornCore/CentralExchange.h"

class ObjectPresenceStep;

// A library load that deleted what was there and added the item's objects,
// as one undo step: undo takes the loaded objects out and brings back what
// was there, redo does the load again.
class ObjectReplacementStep : public UndoStep
{
public:
    ObjectReplacementStep(std::unique_ptr<ObjectPresenceStep> going, std::unique_ptr<ObjectPresenceStep> coming);
    ~ObjectReplacementStep() override;

    bool Undo() override;
    bool Redo() override;
    bool Needs(const ParamObj* obj) const override;
    bool GoesWithWorld() const override { return true; }
    // "<what went> replaced by <what came>".
    std::string Describe() const override;

private:
    std::unique_ptr<ObjectPresenceStep> going;
    std::unique_ptr<ObjectPresenceStep> coming;
};
