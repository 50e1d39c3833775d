#pragma once

#include <memory>
#include <string>

#include "VornCore/CentralExchange.h"

class Core;
class Function;
class FunctionDeletionStep;

// A function just made in a graph: undo deletes it as a recorded deletion
// would, redo puts it back with the links and minder lists it had then.
class FunctionCreationStep : public UndoStep
{
public:
    FunctionCreationStep(Core& core, Function& made);
    ~FunctionCreationStep() override;

    bool Undo() override;
    bool Redo() override;
    bool Needs(const ParamObj* obj) const override;
    bool GoesWithWorld() const override { return true; }
    // The function's name and "creation".
    std::string Describe() const override;

private:
    Core& core;
    // The function until its creation is first undone.
    Function* made;
    // From then on, the deletion that the step undoes and redoes the other way.
    std::unique_ptr<FunctionDeletionStep> deletion;
};
