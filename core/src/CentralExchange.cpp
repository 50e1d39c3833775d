/*
 * Applies parameter changes and keeps the undo history. The ProcessMessage overloads feed Receive,
 * which logs the message, applies the new value through a ValueUndoStep and may hand that step to
 * Record. The cursor splits the steps in two: those before it can be undone, those from it on
 * redone. Value steps name their object by id, and ids and bearers must stay exact mirrors of each
 * other.
 */
#include "VornCore/CentralExchange.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "ValueUndoStep.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornUtil/Converter.h"

namespace
{
// Log text of a value: a string is taken as it is, the other kinds go through Converter.
std::string AsText(const CentralExchange::Value& value)
{
    std::string text;
    std::visit(
        [&text](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                text = v;
            else
                Converter::convert(v, text);
        },
        value);
    return text;
}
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

CentralExchange::~CentralExchange() { Clear(); }

void CentralExchange::Receive(Value newValue, Value oldValue, ParamObj* obj, Param* param, bool record)
{
    if (!obj || !param)
        return;
    const int index = obj->FindParamFromPtr(param);
    if (log.size() == LogBound)
        log.pop_front();
    log.push_back({AsText(newValue), AsText(oldValue), record, obj, index});

    core.SetModified(true);
    // A value step finds its parameter by index, so a parameter without one is set directly and
    // cannot be undone.
    if (index < 0)
    {
        SetParamValue(*param, newValue, core.BaseFunContext());
        return;
    }
    // A message whose value is the one from before it (a box committing the
    // text an undo put there, a drag let go where it began) changes nothing
    // to take back: undoing such a step would seem to do nothing.
    const bool changes = newValue != oldValue;
    // The old value is moved away here, so the comparison has to come first; newValue stays intact
    // for Apply.
    auto step = std::make_unique<ValueUndoStep>(core, IdOf(obj), index, std::move(oldValue), newValue);
    step->Apply(newValue);
    if (record && changes)
        Record(std::move(step));
}

void CentralExchange::Record(std::unique_ptr<UndoStep> step)
{
    if (!step)
        return;
    Steps dropped;
    // A new step ends the redo branch: with five steps and the cursor at 3, steps 4 and 3 go and
    // the new one takes index 3, leaving the cursor at 4.
    while (steps.size() > cursor)
    {
        dropped.push_back(std::move(steps.back()));
        steps.pop_back();
    }
    steps.push_back(std::move(step));
    if (steps.size() > StoreBound)
    {
        dropped.push_back(std::move(steps.front()));
        steps.pop_front();
    }
    cursor = steps.size();
    Release(std::move(dropped));
}

bool CentralExchange::Undo()
{
    // A step that can no longer be applied is passed over.
    while (cursor > 0)
    {
        // Passed-over steps stay in the list: from cursor 3, if step 2 fails and step 1 works, the
        // cursor ends at 1 and Redo can still try both.
        --cursor;
        if (steps[cursor]->Undo())
        {
            lastChange = steps[cursor]->Describe();
            return true;
        }
    }
    return false;
}

bool CentralExchange::Redo()
{
    while (cursor < steps.size())
    {
        UndoStep& step = *steps[cursor];
        // Moved on before the attempt, so a step that fails is skipped rather than tried again.
        ++cursor;
        if (step.Redo())
        {
            lastChange = step.Describe();
            return true;
        }
    }
    return false;
}

template <class Pred>
void CentralExchange::DropIf(Pred drop)
{
    Steps kept;
    Steps dropped;
    std::size_t before = 0;
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const bool goes = drop(*steps[i]);
        // Counts the kept steps that were undoable, which becomes the new cursor: of four steps
        // with the cursor at 3, dropping step 1 leaves three and a cursor of 2.
        if (!goes && i < cursor)
            ++before;
        (goes ? dropped : kept).push_back(std::move(steps[i]));
    }
    steps = std::move(kept);
    cursor = before;
    Release(std::move(dropped));
}

CentralExchange::ObjectId CentralExchange::IdOf(ParamObj* obj)
{
    // emplace leaves an existing entry alone, so a known object keeps its id and nextId advances
    // only for a new one.
    const auto [at, made] = ids.emplace(obj, nextId);
    if (made)
        bearers.emplace(nextId++, obj);
    return at->second;
}

ParamObj* CentralExchange::Live(ObjectId id) const
{
    const auto at = bearers.find(id);
    return at != bearers.end() ? at->second : nullptr;
}

void CentralExchange::Unbind(ObjectId id)
{
    const auto at = bearers.find(id);
    if (at == bearers.end())
        return;
    ids.erase(at->second);
    bearers.erase(at);
}

// Gives an existing id to another object, so that steps holding the id reach it. Any id the object
// had before is dropped and Live then answers null for it; a null object just leaves the id
// unbound.
void CentralExchange::Rebind(ObjectId id, ParamObj* obj)
{
    Unbind(id);
    if (obj == nullptr)
        return;
    if (const auto had = ids.find(obj); had != ids.end())
    {
        bearers.erase(had->second);
        ids.erase(had);
    }
    ids.emplace(obj, id);
    bearers.emplace(id, obj);
}

void CentralExchange::ForgetObject(const ParamObj* obj)
{
    // The entries keep their texts and lose only the pointer.
    for (LogEntry& e : log)
        if (e.object == obj)
            e.object = nullptr;
    DropIf([obj](const UndoStep& step) { return step.Needs(obj); });
    // Found again: letting the steps go may have destroyed other objects.
    if (const auto at = ids.find(obj); at != ids.end())
    {
        bearers.erase(at->second);
        ids.erase(at);
    }
}

void CentralExchange::ForgetWorld()
{
    DropIf([](const UndoStep& step) { return step.GoesWithWorld(); });
}

void CentralExchange::Clear()
{
    // The history is emptied before any step is destroyed, since destroying steps may destroy
    // objects too.
    Steps dropped = std::move(steps);
    steps.clear();
    cursor = 0;
    Release(std::move(dropped));
}

void CentralExchange::Release(Steps dropped)
{
    // Newest first, as the changes were made.
    while (!dropped.empty())
        dropped.pop_back();
}
