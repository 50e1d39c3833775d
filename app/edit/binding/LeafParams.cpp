#include "edit/binding/LeafParams.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/TextureLeaf.h"

#include <initializer_list>
#include <iterator>
#include <string>

namespace
{
constexpr int BlendUnmaskedInput = 0;
constexpr int BlendLeafInput = 1;
constexpr int BlendMaskInput = 4;

bool IsLeafMaskBlend(const ParamObj* object)
{
    return object != nullptr && object->ObjectID() == LeafFunctionIds::MaskBlend;
}

// The leaf whose mask the blend applies; null when its mask has no
// evaluator (such a blend matches no leaf).
const Plugged* MaskLeaf(const ParamObj* blend)
{
    const Param* mask = blend->GetParam(BlendMaskInput);
    const Function* evaluator = mask != nullptr ? mask->GetFunction() : nullptr;
    return evaluator != nullptr ? evaluator->GetSubPlug(0) : nullptr;
}

// Gives the blend's input slot a copy of the parameter (value, range, name
// and flags) under the input's own name.
void CopyInto(ParamObj* blend, int slot, const Param& source)
{
    const Param* old = blend->GetParam(slot);
    const std::string name = old != nullptr ? old->GetName() : source.GetName();
    Param* copy = source.Copy(blend);
    copy->SetName(name);
    blend->SetParam(slot, copy);
}

// Deletes what a half-made mask created, newest first.
void Discard(Core* core, std::initializer_list<Plugged*> made)
{
    for (auto it = std::rbegin(made); it != std::rend(made); ++it)
        if (*it != nullptr)
            core->Delete(*it);
}
} // namespace

void AttachTexLeaf(Param* param, Plugged* leaf)
{
    Core* core = GlobalCore();
    if (param == nullptr || leaf == nullptr || core == nullptr || FindTexLeafParam(param, leaf) != nullptr)
        return;
    auto* blend = dynamic_cast<Function*>(core->Create(LeafFunctionIds::MaskBlend));
    auto* evaluator = dynamic_cast<Function*>(core->Create(LeafFunctionIds::LeafEvaluator));
    auto* plain = dynamic_cast<Function*>(core->Create(LeafFunctionIds::MaskInput));
    if (blend == nullptr || evaluator == nullptr || plain == nullptr || blend->NumParams() <= BlendMaskInput ||
        evaluator->GetParam(0) == nullptr || blend->GetParam(BlendMaskInput) == nullptr)
    {
        Discard(core, {blend, evaluator, plain});
        return;
    }
    CopyInto(blend, BlendUnmaskedInput, *param);
    CopyInto(blend, BlendLeafInput, *param);
    evaluator->GetParam(0)->SetFunction(plain);
    evaluator->SetSubPlug(0, leaf);
    blend->GetParam(BlendUnmaskedInput)->SetFunction(param->GetFunction());
    blend->GetParam(BlendMaskInput)->SetFunction(evaluator);
    if (param->SetFunction(blend) == 0)
        Discard(core, {blend, evaluator, plain});
}

Param* FindTexLeafParam(Param* param, const Plugged* leaf)
{
    if (param == nullptr || leaf == nullptr)
        return nullptr;
    // The leaf's own input of a blend is that leaf's parameter. The first
    // input of a blend leads down the older masks instead.
    const ParamObj* owner = param->GetOwner();
    if (IsLeafMaskBlend(owner) && owner->GetParam(BlendLeafInput) == param && MaskLeaf(owner) == leaf)
        return param;
    const Function* f = param->GetFunction();
    for (int step = 0; IsLeafMaskBlend(f) && step <= Param::MaxDrivingChain; ++step)
    {
        const Plugged* masked = MaskLeaf(f);
        if (masked == nullptr)
            return nullptr;
        if (masked == leaf)
            return f->GetParam(BlendLeafInput);
        const Param* older = f->GetParam(BlendUnmaskedInput);
        f = older != nullptr ? older->GetFunction() : nullptr;
    }
    return nullptr;
}

bool IsLeafMasked(const Param* param)
{
    return param != nullptr && IsLeafMaskBlend(param->GetFunction());
}

Param* GetBaseParam(Param* param)
{
    // A chain longer than any function chain the core allows is a loop.
    for (int step = 0; param && IsLeafMasked(param) && step <= Param::MaxDrivingChain; ++step)
        param = param->GetFunction()->GetParam(BlendUnmaskedInput);
    return param;
}

Param* ResolveLeafParam(Param* param, MUITextureFunction* leaf)
{
    return leaf != nullptr ? FindTexLeafParam(param, leaf) : GetBaseParam(param);
}

bool HasLeafMaskedParam(const ParamObj* object)
{
    if (!object)
        return false;
    for (int i = 0; i < object->NumParams(); ++i)
        if (IsLeafMasked(object->GetParam(i)))
            return true;
    return false;
}
