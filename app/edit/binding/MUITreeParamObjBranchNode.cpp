#include "edit/binding/MUITreeParamObjBranchNode.h"

#include "edit/binding/MUITreeBuilder.h"

#include "VornUI/VornTreeNode.h"

#include <utility>

MUITreeParamObjBranchNode::MUITreeParamObjBranchNode(VornTreeNode* tree, std::string title)
    : VornBranchNode(tree, std::move(title))
{
    SetNull(true);
}

// The builder goes before the rows it built, which the branch deletes.
MUITreeParamObjBranchNode::~MUITreeParamObjBranchNode() = default;

void MUITreeParamObjBranchNode::SetParamObj(ParamObj* object)
{
    // A builder whose object was destroyed no longer shows it, even when a
    // new object took the same address.
    const bool stillShown = object == nullptr || (builder && builder->GetParamObj() == object);
    if (object == shown && stillShown)
        return;
    Clear();
    if (object == nullptr)
        return;
    shown = object;
    SetNull(false);
    builder = std::make_unique<MUITreeBuilder>();
    builder->Build(GetTree(), object);
}

void MUITreeParamObjBranchNode::Clear()
{
    Col();
    builder.reset();
    shown = nullptr;
    SetNull(true);
}
