#pragma once

#include "VornCore/ParamValue.h"

class Param;
class VornNode;

// Moves one value between a parameter-tree row and a core parameter. The
// typed operations answer false, and do nothing, when the row's control
// does not offer the value interface of that type or no parameter is set.
// Loading a row is the same for every transfer; what becomes of a value
// read from the row is the subclass's Store.
class ValueTransferer
{
public:
    // With writeBack a value clamped to the parameter's range is shown in
    // the row.
    ValueTransferer(VornNode* node, Param* param, bool writeBack);
    ValueTransferer(const ValueTransferer&) = delete;
    ValueTransferer& operator=(const ValueTransferer&) = delete;
    virtual ~ValueTransferer();

    bool TransferInt(bool toParam);
    bool TransferDouble(bool toParam);
    bool TransferVec2d(bool toParam);
    bool TransferVec3d(bool toParam);
    bool TransferVec4d(bool toParam);
    bool TransferQuaternion(bool toParam);
    bool TransferColor(bool toParam);
    bool TransferColorA(bool toParam);
    bool TransferString(bool toParam);
    // The typed operation of the parameter's own type; false for a missing
    // parameter or an unknown type.
    bool Transfer(bool toParam);
    VornNode* GetNode() const { return node; }
    Param* GetParam() const { return param; }

protected:
    // Takes a value read from the row, already clamped, to the parameter.
    virtual void Store(const ParamValue& value) = 0;

private:
    template <class T>
    bool Move(bool toParam);
    // Loads the row from the parameter, writing it only when it differs.
    template <class T>
    void LoadRow();
    // Reads the row's value clamped to the parameter's range. A value that
    // is not a number in some component is refused (false): the row is set
    // back to the parameter's value, which stays as it is.
    template <class T>
    bool ReadRow(T& value);

    VornNode* const node;
    Param* const param;
    const bool writeBack;
};
