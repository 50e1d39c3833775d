#include "ValueUndoStep.h"

#include <utility>

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

ValueUndoStep::ValueUndoStep(Core& core, CentralExchange::ObjectId object, int paramIndex,
                             CentralExchange::Value oldValue, CentralExchange::Value newValue)
    : core(core), object(object), paramIndex(paramIndex), oldValue(std::move(oldValue)),
      newValue(std::move(newValue))
{
}

bool ValueUndoStep::Needs(const ParamObj* obj) const { return obj != nullptr && core.Exchange().Live(object) == obj; }

bool ValueUndoStep::Apply(const CentralExchange::Value& v) const
{
    ParamObj* live = core.Exchange().Live(object);
    if (live == nullptr)
        return false;
    Param* param = live->GetParam(paramIndex);
    if (!param)
        return false;
    FunContext* ctx = core.BaseFunContext();
    SetParamValue(*param, v, ctx);
    core.SetModified(true);
    live->Update(paramIndex, ctx);
    return true;
}

std::string ValueUndoStep::Describe() const
{
    const ParamObj* live = core.Exchange().Live(object);
    if (live == nullptr)
        return std::string();
    const Param* param = live->GetParam(paramIndex);
    const std::string name = live->Name();
    if (!param || param->GetName().empty())
        return name;
    return name.empty() ? param->GetName() : name + " " + param->GetName();
}
