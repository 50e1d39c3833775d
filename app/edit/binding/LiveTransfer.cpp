#include "edit/binding/LiveTransfer.h"

#include <string>

#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "edit/binding/SavedValue.h"

LiveTransfer::LiveTransfer(VornNode* node, ParamObj* object, int paramIndex, bool undoable, bool writeBack,
                           SavedValue* savedValue)
    : node(node), paramObj(object), param(object ? object->GetParam(paramIndex) : nullptr),
      undoable(undoable), writeBack(writeBack), savedValue(savedValue)
{
}

template <class T>
bool LiveTransfer::Move(bool toParam)
{
    if (!HasRow<T>())
        return false;
    if (!toParam)
        return LoadRow<T>(param);
    T value{};
    if (ReadRow(param, writeBack, value) == RowValue::Refused || !savedValue || !GlobalCore())
        return true;
    T oldValue{};
    savedValue->Read(oldValue);
    GlobalCore()->Exchange().ProcessMessage(value, oldValue, paramObj, param, undoable);
    return true;
}

bool LiveTransfer::TransferInt(bool toParam) { return Move<int>(toParam); }
bool LiveTransfer::TransferDouble(bool toParam) { return Move<double>(toParam); }
bool LiveTransfer::TransferVec2d(bool toParam) { return Move<Vec2d>(toParam); }
bool LiveTransfer::TransferVec3d(bool toParam) { return Move<Vec3d>(toParam); }
bool LiveTransfer::TransferVec4d(bool toParam) { return Move<Vec4d>(toParam); }
bool LiveTransfer::TransferQuaternion(bool toParam) { return Move<Quaternion>(toParam); }
bool LiveTransfer::TransferColor(bool toParam) { return Move<Color>(toParam); }
bool LiveTransfer::TransferColorA(bool toParam) { return Move<ColorA>(toParam); }
bool LiveTransfer::TransferString(bool toParam) { return Move<std::string>(toParam); }
