#include "VornCore/CentralExchange.h"

#include <algorithm>

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornUtil/Converter.h"

namespace
{
template <class T> std::string AsText(const T& v)
{
    std::string text;
    Converter::convert(v, text);
    return text;
}

std::string AsText(const std::string& v) { return v; }
} // namespace

void CentralExchange::ProcessMessage(int n, int o, ParamObj* obj, Param* param, bool record)
{
    Receive(n, o, obj, param, record);
}

void CentralExchange::ProcessMessage(double n, double o, ParamObj* obj, Param* param, bool record)
{
    Receive(n, o, obj, param, record);
}

void CentralExchange::ProcessMessage(const Vec2d& n, const Vec2d& o, ParamObj* obj, Param* param, bool record)
{
    Receive(n, o, obj, param, record);
}

void CentralExchange::ProcessMessage(const Vec3d& n, const Vec3d& o, ParamObj* obj, Param* param, bool record)
{
    Receive(n, o, obj, param, record);
}

void CentralExchange::ProcessMessage(const Vec4d& n, const Vec4d& o, ParamObj* obj, Param* param, bool record)
{
    Receive(n, o, obj, param, record);
}

void CentralExchange::ProcessMessage(const Quaternion& n, const Quaternion& o, ParamObj* obj, Param* param,
                                     bool record)
{
    Receive(n, o, obj, param, record);
}

void CentralExchange::ProcessMessage(const Color& n, const Color& o, ParamObj* obj, Param* param, bool record)
{
    Receive(n, o, obj, param, record);
}

void CentralExchange::ProcessMessage(const ColorA& n, const ColorA& o, ParamObj* obj, Param* param, bool record)
{
    Receive(n, o, obj, param, record);
}

void CentralExchange::ProcessMessage(const std::string& n, const std::string& o, ParamObj* obj, Param* param,
                                     bool record)
{
    Receive(n, o, obj, param, record);
}

template <class T>
void CentralExchange::Receive(const T& newValue, const T& oldValue, ParamObj* obj, Param* param, bool record)
{
    if (!obj || !param)
        return;
    const int index = obj->FindParamFromPtr(param);
    if (log.size() == LogBound)
        log.pop_front();
    log.push_back({AsText(newValue), AsText(oldValue), record, obj, index});

    core.SetModified(true);
    if (index < 0)
    {
        param->Set(newValue, core.BaseFunContext());
        return;
    }
    const Step step{obj, index, Value(oldValue), Value(newValue)};
    if (record)
    {
        steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(cursor), steps.end());
        steps.push_back(step);
        if (steps.size() > StoreBound)
            steps.pop_front();
        cursor = steps.size();
    }
    Apply(step, step.newValue);
}

bool CentralExchange::Apply(const Step& step, const Value& v)
{
    Param* param = step.object->GetParam(step.paramIndex);
    if (!param)
        return false;
    FunContext* ctx = core.BaseFunContext();
    std::visit([param, ctx](const auto& value) { param->Set(value, ctx); }, v);
    core.SetModified(true);
    step.object->Update(step.paramIndex, ctx);
    return true;
}

bool CentralExchange::Undo()
{
    // A step whose parameter slot was emptied since is passed over.
    while (cursor > 0)
    {
        --cursor;
        if (Apply(steps[cursor], steps[cursor].oldValue))
            return true;
    }
    return false;
}

bool CentralExchange::Redo()
{
    while (cursor < steps.size())
    {
        ++cursor;
        if (Apply(steps[cursor - 1], steps[cursor - 1].newValue))
            return true;
    }
    return false;
}

void CentralExchange::ForgetObject(const ParamObj* obj)
{
    std::size_t before = 0;
    for (std::size_t i = 0; i < cursor; ++i)
        if (steps[i].object != obj)
            ++before;
    steps.erase(std::remove_if(steps.begin(), steps.end(), [obj](const Step& s) { return s.object == obj; }),
                steps.end());
    cursor = before;
    for (LogEntry& e : log)
        if (e.object == obj)
            e.object = nullptr;
}

void CentralExchange::Clear()
{
    steps.clear();
    cursor = 0;
}
