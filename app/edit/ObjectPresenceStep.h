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
    // The objects, just made and in the world. A load gives everything it
    // made: the world objects among them that the objects use (functions,
    // materials) go and come with them, unless another object has come to
    // use them by then.
    static std::unique_ptr<ObjectPresenceStep> Created(const std::vector<Plugged*>& objects,
                                                       const std::vector<Plugged*>& made = {});
    // Deletes the objects and answers the step that brings them back; null,
    // with nothing deleted, when they cannot be written or the first cannot
    // be deleted.
    static std::unique_ptr<ObjectPresenceStep> Delete(const std::vector<Plugged*>& objects);
    // The objects a command is about to delete, and may partly keep: they are
    // written now, as they are. Call Left once the command is done.
    static std::unique_ptr<ObjectPresenceStep> Leaving(const std::vector<Plugged*>& objects);
    // Whether the core can write the object as a library item, which a
    // step needs to bring it back.
    static bool CanKeep(Plugged& object);
    // After Leaving: what the command kept stays in the world; the step
    // neither takes it out nor brings it back.
    void Left();
    ~ObjectPresenceStep() override;

    bool Undo() override { return creation ? TakeOut() : BringBack(); }
    bool Redo() override { return creation ? BringBack() : TakeOut(); }
    bool Needs(const ParamObj* obj) const override;
    bool GoesWithWorld() const override { return true; }
    // The objects' names and "creation" or "deletion".
    std::string Describe() const override;
    // The names of the objects the step takes out and brings back.
    std::string Names() const;

    // Which world member (the atmosphere, the backdrop, the ocean) the object
    // was; the loaded object takes the place again.
    enum class Role
    {
        None,
        Atmosphere,
        Backdrop,
        Ocean
    };

    struct OutsideLink;
    struct LeavingWatch;

private:
    struct Member
    {
        CentralExchange::ObjectId id = 0;
        std::string name;
        Role role = Role::None;
        std::vector<std::unique_ptr<OutsideLink>> links;
        // It stayed when the others went: written with them, so that they
        // find it again, but never taken out or brought back.
        bool stayed = false;
        // Between Leaving and Left.
        std::unique_ptr<LeavingWatch> leaving;
        // Brought along by a load for the others to use.
        bool alongside = false;
    };

    explicit ObjectPresenceStep(bool creation);
    // Null when one of the objects is none the exchange can name.
    static std::unique_ptr<ObjectPresenceStep> About(const std::vector<Plugged*>& objects, bool creation);

    // Writes the objects as the library item, with their names, roles and
    // outside links, and unbinds the ones that go. False (nothing changed)
    // when one is out already or they cannot be written.
    bool Write();
    // What was brought along and is used by an object outside the step now
    // stays in the world, where that object finds it.
    void LetSharedStay();
    // Writes the objects and deletes them. False (nothing changed) when they
    // are out already or cannot be written or deleted.
    bool TakeOut();
    // Reads the item back into the world. False when the objects are there
    // already or the item cannot be read.
    bool BringBack();

    std::vector<Member> members;
    std::string item;
    // The member each object of the item is, in the item's order.
    std::vector<std::size_t> itemMembers;
    bool creation;
};
