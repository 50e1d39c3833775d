/*
 * Undoes the making of a function by deleting it through a FunctionDeletionStep, and redoes it by
 * undoing that deletion. The plain pointer serves until the first undo; after that the deletion
 * step answers for everything.
 */
#include "FunctionCreationStep.h"

#include "FunctionDeletionStep.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"

FunctionCreationStep::FunctionCreationStep(Core& core, Function& made) : core(core), made(&made) {}

FunctionCreationStep::~FunctionCreationStep() = default;

bool FunctionCreationStep::Undo()
{
    // Second and later undos: the function was put back by Redo, so the same deletion is repeated.
    if (deletion)
        return deletion->Redo();
    if (made == nullptr || !core.IsWorldObject(made))
        return false;
    // Cleared first: the deletion drops the steps that need the function,
    // and this one stands for it from here on.
    Function* going = made;
    made = nullptr;
    deletion = FunctionDeletionStep::Delete(core, *going);
    // Nothing was deleted, so the step takes the function back and can be tried again.
    if (!deletion)
        made = going;
    return deletion != nullptr;
}

bool FunctionCreationStep::Redo() { return deletion && deletion->Undo(); }

bool FunctionCreationStep::Needs(const ParamObj* obj) const
{
    if (deletion)
        return deletion->Needs(obj);
    return obj != nullptr && obj == made;
}

std::string FunctionCreationStep::Describe() const
{
    const Function* f = deletion ? deletion->Subject() : made;
    return (f != nullptr ? f->Name() + " " : std::string()) + "creation";
}
