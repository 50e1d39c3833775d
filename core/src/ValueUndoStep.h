#pragma once

#include "VornCore/CentralExchange.h"

// A parameter value changed by a recorded message: undo sets the old value,
// redo the new one, each followed by the object's Update of that parameter.
class ValueUndoStep : public UndoStep
{
public:
    ValueUndoStep(Core& core, ParamObj* object, int paramIndex, CentralExchange::Value oldValue,
                  CentralExchange::Value newValue);

    bool Undo() override { return Apply(oldValue); }
    bool Redo() override { return Apply(newValue); }
    bool Needs(const ParamObj* obj) const override { return obj == object; }
    // The object's name and the parameter's.
    std::string Describe() const override;

    // Sets the parameter to v and updates the object; false when the object
    // no longer has that parameter.
    bool Apply(const CentralExchange::Value& v) const;

private:
    Core& core;
    ParamObj* object;
    int paramIndex;
    CentralExchange::Value oldValue;
    CentralExchange::Value newValue;
};
