#include "ValueUndoStep.h"

#include <utility>

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

ValueUndoStep::ValueUndoStep(Core& core, ParamObj* object, int paramIndex, CentralExchange::Value oldValue,
                             CentralExchange::Value newValue)
    : core(core), object(object), paramIndex(paramIndex), oldValue(std::move(oldValue)),
      newValue(std::move(newValue))
{
}

bool ValueUndoStep::Apply(const CentralExchange::Value& v) const
{
    Param* param = object->GetParam(paramIndex);
    if (!param)
        return false;
    FunContext* ctx = core.BaseFunContext();
    std::visit([param, ctx](const auto& value) { param->Set(value, ctx); }, v);
    core.SetModified(true);
    object->Update(paramIndex, ctx);
    return true;
}

std::string ValueUndoStep::Describe() const
{
    const Param* param = object->GetParam(paramIndex);
    const std::string name = object->Name();
    if (!param || param->GetName().empty())
        return name;
    return name.empty() ? param->GetName() : name + " " + param->GetName();
}
