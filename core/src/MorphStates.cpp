// ParamObj: morph states, the per-object side of the world's scene states.
#include <algorithm>

#include "MorphStateSet.h"
#include "SceneStateRules.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

namespace
{
// Morph states are saved with the planet.
void MarkModified()
{
    if (globalCore)
        globalCore->SetModified(true);
}

// Binary search, which relies on the ascending index order that Capture produces. Null means that
// the state holds nothing for this parameter.
const MorphValue* ValueAt(const MorphStateSet::Values& values, int index)
{
    const auto it = std::lower_bound(values.begin(), values.end(), index,
                                     [](const auto& entry, int i) { return entry.first < i; });
    return it != values.end() && it->first == index ? &it->second : nullptr;
}
} // namespace

void ParamObj::DefineBaseState()
{
    if (!morphStates)
        morphStates = std::make_unique<MorphStateSet>();
    morphStates->SetBase(MorphStateSet::Capture(*this));
    MarkModified();
}

int ParamObj::DefineNamedState(const std::string& stateName)
{
    // Read before DefineBaseState can change it: the result is 1 when a base existed already and 0
    // when this call made it.
    const bool hadBase = HasBaseState();
    if (!hadBase)
        DefineBaseState();
    // An empty name defines no named state, but a base made above stays.
    const std::string name = CutSceneStateName(stateName);
    if (!name.empty())
    {
        morphStates->Define(name, MorphStateSet::Capture(*this));
        MarkModified();
    }
    return hadBase ? 1 : 0;
}

void ParamObj::RevertToBaseState()
{
    if (!HasBaseState())
        return;
    FunContext* ctx = ReadContext();
    // A parameter that has gone or changed its type since the capture is left as it is.
    for (const auto& [index, value] : morphStates->Base())
        if (Param* p = GetParam(index); p && p->Type() == value.Type())
            value.ApplyTo(*p, ctx);
    MarkModified();
}

// Sets each parameter to its base value moved towards the weighted states. Blending starts from
// the stored base, not from the parameter's present value, so repeated calls do not add up. A base
// of 10 with states of 20 at weight 0.5 and 30 at weight 0.25 gives 10 + 5 + 5 = 20.
void ParamObj::UpdateToMorphState(const std::vector<SceneState>& states, FunContext* ctx)
{
    if (!HasBaseState())
        return;
    // The first record of each name counts; a state without weight pulls nothing.
    std::vector<const MorphStateSet::Values*> seen;
    std::vector<std::pair<double, const MorphStateSet::Values*>> pulling;
    for (const SceneState& state : states)
    {
        // Only a name over the limit is cut before the lookup; the others are searched for without
        // building a new string.
        const MorphStateSet::Values* values = state.name.size() <= Core::MaxSceneStateName
                                                  ? morphStates->Find(state.name)
                                                  : morphStates->Find(CutSceneStateName(state.name));
        if (!values || std::find(seen.begin(), seen.end(), values) != seen.end())
            continue;
        // Recorded before the weight is tested, so a first record of weight 0 also shuts out later
        // records of the same state. Comparing pointers makes two long names that are cut to the
        // same state count as one.
        seen.push_back(values);
        if (const double weight = ClampSceneStateWeight(state.weight); weight > 0.0)
            pulling.emplace_back(weight, values);
    }
    std::vector<MorphValue::Pull> pulls;
    for (const auto& [index, base] : morphStates->Base())
    {
        Param* p = GetParam(index);
        if (!p || p->Type() != base.Type())
            continue;
        pulls.clear();
        for (const auto& [weight, values] : pulling)
            if (const MorphValue* target = ValueAt(*values, index))
                pulls.emplace_back(weight, target);
        // The range is applied after all pulls are summed, so pulls in opposite directions can
        // cancel out before anything is cut off.
        base.Blend(pulls).ClampedTo(*p).ApplyTo(*p, ctx);
    }
}

void ParamObj::DeleteMorphState(const std::string& stateName)
{
    if (morphStates && morphStates->Remove(CutSceneStateName(stateName)))
        MarkModified();
}

void ParamObj::UpdateNameOfMorphState(const std::string& oldName, const std::string& newName)
{
    const std::string to = CutSceneStateName(newName);
    // The old name is cut as it was when the state was defined, or the exact search would miss it.
    // An empty new name is refused, as in DefineNamedState.
    if (morphStates && !to.empty() && morphStates->Rename(CutSceneStateName(oldName), to))
        MarkModified();
}

bool ParamObj::HasBaseState() const { return morphStates && morphStates->HasBase(); }

bool ParamObj::HasMorphState(const std::string& stateName) const
{
    return morphStates && morphStates->Find(CutSceneStateName(stateName)) != nullptr;
}

void ParamObj::SetMorphStates(std::unique_ptr<MorphStateSet> states)
{
    // An empty set is stored as null, like that of an object that never had states.
    if (states && states->Empty())
        states.reset();
    morphStates = std::move(states);
}
