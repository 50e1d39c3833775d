#pragma once

#include "edit/binding/ValueTransferer.h"

// A value moved at once, without undo: rows loaded from parameters when a
// tree is built or refreshed, and rows stored into an object.
class DirectTransfer : public ValueTransferer
{
public:
    DirectTransfer(VornNode* node, Param* param, bool writeBack);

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
    Param* param;
    bool writeBack;
};
