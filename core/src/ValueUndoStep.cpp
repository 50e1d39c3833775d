#include "ValueUndoStep.h"

#include <utility>

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/Satellite.h"

namespace
{
// A sun's light points along the sun, and the core turns it back there
// whenever the lights follow the suns (a reload among them): a direction
// given to that light moves its sun, so that it is kept, and the light then
// shows the unit direction it will keep.
void SunsFollowTheirLight(Core& core, const ParamObj& light, int paramIndex)
{
    const Param* towards = light.GetParam(paramIndex);
    if (paramIndex != 0 || towards == nullptr || towards->Type() != PT_VEC3D)
        return;
    bool moved = false;
    for (Satellite* satellite : core.Satellites())
        if (auto* sun = dynamic_cast<Sun*>(satellite); sun != nullptr && sun->GetSubPlug(Sun::LightSlot) == &light)
        {
            sun->SetDirection(towards->GetVec3d(core.BaseFunContext()));
            moved = true;
        }
    if (moved)
        core.UpdateForLightSourceChanges();
}
} // namespace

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
    SunsFollowTheirLight(core, *live, paramIndex);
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
