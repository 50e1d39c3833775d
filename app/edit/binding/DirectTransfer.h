#pragma once

#include "edit/binding/ValueTransferer.h"

// A value moved at once, without undo: rows loaded from parameters when a
// tree is built or refreshed, and rows stored into an object.
class DirectTransfer : public ValueTransferer
{
public:
    DirectTransfer(VornNode* node, Param* param, bool writeBack);

private:
    void Store(const ParamValue& value) override;
};
