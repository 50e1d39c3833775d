#pragma once

#include "edit/binding/ValueTransferer.h"

class ParamObj;
struct SavedValue;

// A user's change of a row submitted to the core's undo system, with the
// value from before the change as the old value; undoable asks the core to
// record a step. The core's message alone updates the object and tells its
// viewers: the transfer never updates it again.
class LiveTransfer : public ValueTransferer
{
public:
    LiveTransfer(VornNode* node, ParamObj* object, int paramIndex, bool undoable, bool writeBack,
                 SavedValue* savedValue);

private:
    void Store(const ParamValue& value) override;

    ParamObj* paramObj;
    bool undoable;
    SavedValue* savedValue;
};
