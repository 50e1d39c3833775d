#include "VornCore/ParamValue.h"

#include <type_traits>

#include "VornCore/Param.h"
#include "VornUtil/PTYPE.h"

static_assert(std::is_same_v<std::variant_alternative_t<PT_QUATERNION, ParamValue>, Quaternion> &&
                  std::is_same_v<std::variant_alternative_t<PT_STRING, ParamValue>, std::string>,
              "the index of a value's type is its PTYPE");

void SetParamValue(Param& param, const ParamValue& value, FunContext* ctx)
{
    std::visit([&param, ctx](const auto& v) { param.Set(v, ctx); }, value);
}
