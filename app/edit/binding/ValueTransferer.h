#pragma once

class Param;
class VornNode;

// Moves one value between a parameter-tree row and a core parameter. The
// typed operations answer false, and do nothing, when the row's control
// does not offer the value interface of that type.
class ValueTransferer
{
public:
    ValueTransferer() = default;
    ValueTransferer(const ValueTransferer&) = delete;
    ValueTransferer& operator=(const ValueTransferer&) = delete;

    virtual bool TransferInt(bool toParam) = 0;
    virtual bool TransferDouble(bool toParam) = 0;
    virtual bool TransferVec2d(bool toParam) = 0;
    virtual bool TransferVec3d(bool toParam) = 0;
    virtual bool TransferVec4d(bool toParam) = 0;
    virtual bool TransferQuaternion(bool toParam) = 0;
    virtual bool TransferColor(bool toParam) = 0;
    virtual bool TransferColorA(bool toParam) = 0;
    virtual bool TransferString(bool toParam) = 0;
    // The typed operation of the parameter's own type; false for a missing
    // parameter or an unknown type.
    virtual bool Transfer(bool toParam);
    virtual VornNode* GetNode() const = 0;
    virtual Param* GetParam() const = 0;
    virtual ~ValueTransferer();

protected:
    // What a row's value may do to a parameter.
    enum class RowValue
    {
        Accepted,
        Refused
    };

    // Loads the row from the parameter, writing it only when it differs.
    // False when the row has no interface for T.
    template <class T>
    bool LoadRow(Param* param);
    // Reads the row's value clamped to the parameter's range; with writeBack
    // a clamped value is shown in the row. A value that is not a number in
    // some component is refused: the row is set back to the parameter's
    // value, which stays as it is.
    template <class T>
    RowValue ReadRow(Param* param, bool writeBack, T& value);
    // Whether the node's row offers the interface for T and a parameter is set.
    template <class T>
    bool HasRow() const;
};
