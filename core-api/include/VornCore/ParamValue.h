#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/PTYPE.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

class FunContext;
class Param;

// A parameter value of any of the nine types; the index of the type held
// is its PTYPE.
using ParamValue = std::variant<int, double, Vec2d, Vec3d, Vec4d, Quaternion, Color, ColorA, std::string>;

namespace param_value_detail
{
template <class T, class... Ts>
constexpr int IndexIn(const std::variant<Ts...>*)
{
    constexpr bool same[] = {std::is_same_v<T, Ts>...};
    for (int i = 0; i < static_cast<int>(sizeof...(Ts)); ++i)
        if (same[i])
            return i;
    return -1;
}
} // namespace param_value_detail

// The PTYPE of one of the nine value types.
template <class T>
inline constexpr PTYPE ParamTypeOf =
    static_cast<PTYPE>(param_value_detail::IndexIn<T>(static_cast<const ParamValue*>(nullptr)));

// A value-initialised value of the type, for code that visits the type of
// a parameter or a stored code; nothing for a code that names no type.
std::optional<ParamValue> ParamValueOfType(unsigned type);

// Param::Set of the value held, which converts it to the parameter's type.
void SetParamValue(Param& param, const ParamValue& value, FunContext* ctx);
