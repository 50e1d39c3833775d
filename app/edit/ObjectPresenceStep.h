#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VornCore/CentralExchange.h"

class Plugged;

// Objects the user made or deleted with one command, as one undo step:
// undoing a creation takes them out of the world, undoing a deletion puts
// them back, with their values, names, placements, what they own and how
// they refer to each other. While they are out, the step keeps them as one
// library item the core writes for them and no pointer to them. Steps name
// objects by their exchange id, and the objects read back take the ids
// again, so after "create, delete, undo, undo" the creation still finds the
// object the deletion brought back, and earlier steps on it still apply.
class ObjectPresenceStep : public UndoStep
{
public:
    // The objects, just made and in the world.
    static std::unique_ptr<ObjectPresenceStep> Created(const std::vector<Plugged*>& objects);
    // Deletes the objects and answers the step that brings them back; null,
    // with nothing deleted, when they cannot be written or the first cannot
    // be deleted.
    static std::unique_ptr<ObjectPresenceStep> Delete(const std::vector<Plugged*>& objects);
    // Whether the core can write the object as a library item, which a
    // step needs to bring it back.
    static bool CanKeep(Plugged& object);
    ~ObjectPresenceStep() override;

    bool Undo() override { return creation ? TakeOut() : BringBack(); }
    bool Redo() override { return creation ? BringBack() : TakeOut(); }
    bool Needs(const ParamObj* obj) const override;
    bool GoesWithWorld() const override { return true; }
    // The objects' names and "creation" or "deletion".
    std::string Describe() const override;

    struct OutsideLink;

private:
    struct Member
    {
        CentralExchange::ObjectId id = 0;
        std::string name;
        std::vector<std::unique_ptr<OutsideLink>> links;
        // It would not go when the others did: its copy in the item is not
        // brought back.
        bool stayed = false;
    };

    explicit ObjectPresenceStep(bool creation);
    // Null when one of the objects is none the exchange can name.
    static std::unique_ptr<ObjectPresenceStep> About(const std::vector<Plugged*>& objects, bool creation);

    // Writes the objects as a library item and deletes them. False (nothing
    // changed) when they are out already or cannot be written or deleted.
    bool TakeOut();
    // Reads the item back into the world. False when the objects are there
    // already or the item cannot be read.
    bool BringBack();

    std::vector<Member> members;
    std::string item;
    bool creation;
};
