#pragma once

#include <memory>
#include <string>

#include "VornCore/CentralExchange.h"

class Plugged;

// An object the user made or deleted, as one undo step: undoing a creation
// takes the object out of the world, undoing a deletion puts it back, with
// its values, name, placement and what it owns. While the object is out,
// the step keeps it as the library item the core writes for it and no
// pointer to it. Steps about the same object share what they know of it, so
// after "create, delete, undo, undo" the creation still finds the object
// the deletion brought back.
class ObjectPresenceStep : public UndoStep
{
public:
    // The object, just made and in the world.
    static std::unique_ptr<ObjectPresenceStep> Created(Plugged& object);
    // Deletes the object and answers the step that brings it back; null,
    // with nothing deleted, when the object cannot be written or deleted.
    static std::unique_ptr<ObjectPresenceStep> Delete(Plugged& object);
    // Whether the core can write the object as a library item, which a
    // step needs to bring it back.
    static bool CanKeep(Plugged& object);
    ~ObjectPresenceStep() override;

    bool Undo() override { return creation ? TakeOut() : BringBack(); }
    bool Redo() override { return creation ? BringBack() : TakeOut(); }
    bool Needs(const ParamObj* obj) const override;
    bool GoesWithWorld() const override { return true; }
    // The object's name and "creation" or "deletion".
    std::string Describe() const override;

    struct Holding;
    struct OutsideLink;

private:
    ObjectPresenceStep(std::shared_ptr<Holding> holding, bool creation);

    // Writes the object as a library item and deletes it. False (nothing
    // changed) when it is out already or cannot be written or deleted.
    bool TakeOut();
    // Reads the item back into the world. False when the object is there
    // already or the item cannot be read.
    bool BringBack();

    std::shared_ptr<Holding> holding;
    bool creation;
};
