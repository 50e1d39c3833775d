#pragma once

#include "VornCore/CentralExchange.h"

// A parameter value changed by a recorded message: undo sets the old value,
// redo the new one, each followed by the object's Update of that parameter.
// The object is named by its exchange id, so the step still finds it after
// a deletion has been undone.
class ValueUndoStep : public UndoStep
{
public:
    ValueUndoStep(Core& core, CentralExchange::ObjectId object, int paramIndex, CentralExchange::Value oldValue,
                  CentralExchange::Value newValue);

    bool Undo() override { return Apply(oldValue); }
    bool Redo() override { return Apply(newValue); }
    bool Needs(const ParamObj* obj) const override;
    // The object's name and the parameter's.
    std::string Describe() const override;

    // Sets the parameter to v and updates the object; false when the object
    // is out of the world or no longer has that parameter. Messages, undo
    // and redo all come here, so the object and its viewers hear of a value
    // once and nothing else needs to update it.
    bool Apply(const CentralExchange::Value& v) const;

private:
    Core& core;
    CentralExchange::ObjectId object;
    int paramIndex;
    CentralExchange::Value oldValue;
    CentralExchange::Value newValue;
};
