#include "edit/binding/DirectTransfer.h"

#include <string>

#include "VornCore/Core.h"
#include "VornCore/Param.h"

DirectTransfer::DirectTransfer(VornNode* node, Param* param, bool writeBack)
    : node(node), param(param), writeBack(writeBack)
{
}

template <class T>
bool DirectTransfer::Move(bool toParam)
{
    if (!HasRow<T>())
        return false;
    if (!toParam)
        return LoadRow<T>(param);
    T value{};
    if (ReadRow(param, writeBack, value) == RowValue::Accepted)
        param->Set(value, GlobalCore() ? GlobalCore()->BaseFunContext() : nullptr);
    return true;
}

bool DirectTransfer::TransferInt(bool toParam) { return Move<int>(toParam); }
bool DirectTransfer::TransferDouble(bool toParam) { return Move<double>(toParam); }
bool DirectTransfer::TransferVec2d(bool toParam) { return Move<Vec2d>(toParam); }
bool DirectTransfer::TransferVec3d(bool toParam) { return Move<Vec3d>(toParam); }
bool DirectTransfer::TransferVec4d(bool toParam) { return Move<Vec4d>(toParam); }
bool DirectTransfer::TransferQuaternion(bool toParam) { return Move<Quaternion>(toParam); }
bool DirectTransfer::TransferColor(bool toParam) { return Move<Color>(toParam); }
bool DirectTransfer::TransferColorA(bool toParam) { return Move<ColorA>(toParam); }
bool DirectTransfer::TransferString(bool toParam) { return Move<std::string>(toParam); }
