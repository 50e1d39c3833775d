/*
 * Turns a type code into an empty value of that type and hands a typed value to the matching Set
 * overload of a parameter. Both directions rest on the variant listing its alternatives in PTYPE
 * order.
 */
#include "VornCore/ParamValue.h"

#include <utility>

#include "VornCore/Param.h"

static_assert(ParamTypeOf<Quaternion> == PT_QUATERNION && ParamTypeOf<std::string> == PT_STRING,
              "the index of a value's type is its PTYPE");

namespace
{
template <std::size_t... I>
std::optional<ParamValue> ValueOfIndex(unsigned index, std::index_sequence<I...>)
{
    // Holds one value-initialised entry per alternative, so code 0 picks the first and a code past
    // the last gives nullopt.
    const ParamValue values[] = {ParamValue(std::in_place_index<I>)...};
    if (index >= sizeof...(I))
        return std::nullopt;
    return values[index];
}
} // namespace

std::optional<ParamValue> ParamValueOfType(unsigned type)
{
    return ValueOfIndex(type, std::make_index_sequence<std::variant_size_v<ParamValue>>());
}

void SetParamValue(Param& param, const ParamValue& value, FunContext* ctx)
{
    std::visit([&param, ctx](const auto& v) { param.Set(v, ctx); }, value);
}
