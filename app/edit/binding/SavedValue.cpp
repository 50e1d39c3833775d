/*
 * Takes a snapshot of a parameter; a null parameter or a type without a value leaves the earlier
 * one in place.
 */
#include "edit/binding/SavedValue.h"

#include <optional>
#include <type_traits>
#include <utility>

#include "VornCore/Param.h"
#include "services/CoreAccess.h"

void SavedValue::Save(Param* param)
{
    if (!param)
        return;
    std::optional<ParamValue> current = ParamValueOfType(param->Type());
    if (!current)
        return;
    // The alternative already held picks the type passed to Get.
    std::visit([param](auto& v) { v = param->Get<std::decay_t<decltype(v)>>(BaseContext()); }, *current);
    value = std::move(*current);
}
