/*
 * Lends a parameter branch to whatever object sits in a sub-plug slot. SetSubPlugSlot swaps the
 * object, and the other calls go on to the branch's builder when there is one.
 */
#include "edit/binding/MUITreeSubPlugBranchNode.h"

#include "edit/binding/MUITreeBuilder.h"

#include "VornCore/ParamObj.h"

#include <utility>

MUITreeSubPlugBranchNode::MUITreeSubPlugBranchNode(VornTreeNode* tree, std::string title)
    : MUITreeParamObjBranchNode(tree, std::move(title))
{
}

void MUITreeSubPlugBranchNode::SetSubPlugSlot(ParamObj* owner, int slot)
{
    Plugged* plugged = owner != nullptr ? owner->GetSubPlug(slot) : nullptr;
    SetParamObj(dynamic_cast<ParamObj*>(plugged));
    // Rows of a newly plugged object must be connected here, as Connect ran before they existed.
    if (connected && GetBuilder() != nullptr)
        GetBuilder()->Connect(true);
}

void MUITreeSubPlugBranchNode::Connect(bool flushRetired)
{
    if (GetBuilder() != nullptr && GetParamObj() != nullptr)
        GetBuilder()->Connect(flushRetired);
    // Set even while the slot is empty, so that an object plugged later gets connected.
    connected = true;
}

void MUITreeSubPlugBranchNode::Disconnect()
{
    if (GetBuilder() != nullptr)
        GetBuilder()->Disconnect();
    connected = false;
}

void MUITreeSubPlugBranchNode::StoreValues()
{
    if (GetBuilder() != nullptr && GetParamObj() != nullptr)
        GetBuilder()->StoreValues();
}

void MUITreeSubPlugBranchNode::Refresh(int index, bool* needsLayout)
{
    if (GetBuilder() != nullptr && GetParamObj() != nullptr)
        GetBuilder()->Refresh(index, needsLayout);
}
