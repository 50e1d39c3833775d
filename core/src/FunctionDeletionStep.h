#pragma once

#include <memory>
#include <vector>

#include "VornCore/CentralExchange.h"

class Core;
class Function;

// A function deleted from the world, with the parameters it drove and the
// minder lists it was in. While deleted, the step holds an equal copy out of
// the world (its own inputs still driven as the original's were); undo puts
// that copy into the world and links it back, redo deletes it again.
class FunctionDeletionStep : public UndoStep
{
public:
    // Deletes f as Core::Delete does; the step that undoes it, or null (and
    // nothing done) when f cannot be copied or deleted.
    static std::unique_ptr<FunctionDeletionStep> Delete(Core& core, Function& f);
    ~FunctionDeletionStep() override;

    bool Undo() override;
    bool Redo() override;
    bool Needs(const ParamObj* obj) const override;
    bool GoesWithWorld() const override { return true; }
    // The function's name and "deletion".
    std::string Describe() const override;
    // The copy while deleted, the function put back while undone.
    const Function* Subject() const { return held ? held.get() : restored; }

private:
    // A parameter by owner and slot: parameters may be re-made by their
    // owners, owners are dropped through Needs.
    struct Link
    {
        ParamObj* owner;
        int index;
    };

    explicit FunctionDeletionStep(Core& core) : core(core) {}
    // Copies f out of the world, notes its links and deletes it.
    bool TakeApart(Function& f);
    // The copy, made as a clone and then taken out of the world.
    std::unique_ptr<Function> DetachedCopy(Function& f);

    Core& core;
    std::vector<Link> users;
    std::vector<Link> minding;
    // The copy while the function is deleted.
    std::unique_ptr<Function> held;
    // The function put back while the deletion is undone.
    Function* restored = nullptr;
    // The function's exchange id, borne by the function put back.
    CentralExchange::ObjectId id = 0;
};
