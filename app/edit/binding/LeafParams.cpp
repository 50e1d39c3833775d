#include "edit/binding/LeafParams.h"

#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

namespace
{
constexpr unsigned LeafMaskBlendId = 5;
constexpr int BlendUnmaskedInput = 0;
} // namespace

bool IsLeafMasked(const Param* param)
{
    const Function* f = param ? param->GetFunction() : nullptr;
    return f && f->ObjectID() == LeafMaskBlendId;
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
    // Texture leaves and their masks come later: a tree edits no leaf yet.
    return leaf ? nullptr : GetBaseParam(param);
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
