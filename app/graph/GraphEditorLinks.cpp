/*
 * Finds the graph editors open on a parameter and gives them the focus or closes them. A parameter
 * is first traced to its base, whose owner keeps the viewers; without a base or an owner the
 * answer is false.
 */
#include "graph/GraphEditorLinks.h"

#include "edit/binding/LeafParams.h"
#include "graph/PUIParamCallback.h"

#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

#include <vector>

namespace
{
// The graph editors' viewers bound to the parameter's base.
std::vector<PUIParamCallback*> GraphEditorsOf(Param* param)
{
    std::vector<PUIParamCallback*> found;
    Param* base = GetBaseParam(param);
    ParamObj* owner = base != nullptr ? base->GetOwner() : nullptr;
    if (owner == nullptr)
        return found;
    // The owner's list covers the graph viewers of all its parameters, so the index picks out
    // those of this one.
    const int index = owner->FindParamFromPtr(base);
    for (ParamObjUICallback* viewer : owner->GetCallbacksOfType(UIV_FUNCTION_GRAPH))
    {
        auto* binding = dynamic_cast<PUIParamCallback*>(viewer);
        if (binding != nullptr && binding->GetIndex() == index)
            found.push_back(binding);
    }
    return found;
}
} // namespace

bool FocusGraphEditor(Param* param)
{
    const std::vector<PUIParamCallback*> editors = GraphEditorsOf(param);
    for (PUIParamCallback* editor : editors)
        editor->GainFocus();
    return !editors.empty();
}

bool CloseGraphEditor(Param* param)
{
    // The editors are gathered before the first is closed, so closing does not disturb the search.
    const std::vector<PUIParamCallback*> editors = GraphEditorsOf(param);
    for (PUIParamCallback* editor : editors)
        editor->Close();
    return !editors.empty();
}
