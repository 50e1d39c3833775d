/*
 * Unpacks a row's value by the type it holds and hands it to the core's exchange, together with
 * the saved old value read as that same type.
 */
#include "edit/binding/LiveTransfer.h"

#include <type_traits>

#include "VornCore/CentralExchange.h"
#include "VornCore/ParamObj.h"
#include "edit/binding/SavedValue.h"
#include "services/CoreAccess.h"

LiveTransfer::LiveTransfer(VornNode* node, ParamObj* object, int paramIndex, bool undoable, bool writeBack,
                           SavedValue* savedValue)
    : ValueTransferer(node, object ? object->GetParam(paramIndex) : nullptr, writeBack), paramObj(object),
      undoable(undoable), savedValue(savedValue)
{
}

void LiveTransfer::Store(const ParamValue& value)
{
    // Without a saved value or a core nothing is sent and the change is dropped.
    if (!savedValue || !GlobalCore())
        return;
    std::visit(
        [this](const auto& newValue) {
            using T = std::decay_t<decltype(newValue)>;
            GlobalCore()->Exchange().ProcessMessage(newValue, savedValue->As<T>(), paramObj, GetParam(), undoable);
        },
        value);
}
