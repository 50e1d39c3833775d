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

    bool TransferInt(bool toParam) override;
    bool TransferDouble(bool toParam) override;
    bool TransferVec2d(bool toParam) override;
    bool TransferVec3d(bool toParam) override;
    bool TransferVec4d(bool toParam) override;
    bool TransferQuaternion(bool toParam) override;
    bool TransferColor(bool toParam) override;
    bool TransferColorA(bool toParam) override;
    bool TransferString(bool toParam) override;
    VornNode* GetNode() const override { return node; }
    Param* GetParam() const override { return param; }

private:
    template <class T>
    bool Move(bool toParam);

    VornNode* node;
    ParamObj* paramObj;
    Param* param;
    bool undoable;
    bool writeBack;
    SavedValue* savedValue;
};
