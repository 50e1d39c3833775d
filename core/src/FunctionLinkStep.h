#pragma once

#include <string>

#include "VornCore/CentralExchange.h"

class Core;
class Function;
class Param;

// An input given another driving function (or none): undo gives it back the
// function it had, redo the one it was given. The input's owner and both
// functions are named by their exchange ids, so the step still finds them
// after a deletion has been undone.
class FunctionLinkStep : public UndoStep
{
public:
    // input has just been given its function; before is the one it had.
    FunctionLinkStep(Core& core, Param& input, Function* before);

    bool Undo() override { return Apply(before); }
    bool Redo() override { return Apply(after); }
    bool Needs(const ParamObj* obj) const override;
    bool GoesWithWorld() const override { return true; }
    // "<function> link to <owner> <input>", or "unlink from" when the input
    // was left without a function.
    std::string Describe() const override;

private:
    // Gives the input the function of that id (0: none); false when one of
    // them has gone or the core refuses the link now.
    bool Apply(CentralExchange::ObjectId function) const;
    CentralExchange::ObjectId IdOf(Function* function) const;

    Core& core;
    CentralExchange::ObjectId owner;
    int index;
    CentralExchange::ObjectId before;
    CentralExchange::ObjectId after;
};
