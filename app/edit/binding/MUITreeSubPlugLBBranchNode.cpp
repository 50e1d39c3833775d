/*
 * Keeps a branch's rows in step with the object in its sub-plug slot. SetSubPlugSlot looks the
 * object up and hands it to SetShownObject, which rebuilds the rows only when the object has
 * changed. A choice in the header list comes back through OnSubPlugChanged and takes the same
 * path. The connected flag outlives an empty slot, so a later object is connected as soon as its
 * rows are built.
 */
#include "edit/binding/MUITreeSubPlugLBBranchNode.h"

#include "edit/binding/MUITreeBuilder.h"

#include "VornCore/ParamObj.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMUIBranchControl.h"
#include "VornUI/VornTreeNode.h"
#include "VornUI/VornTreeRootNode.h"

#include <utility>

MUITreeSubPlugLBBranchNode::MUITreeSubPlugLBBranchNode(VornTreeNode* tree, std::string title)
    : VornBranchNode(tree, std::move(title))
{
    auto* header = static_cast<VornMUIBranchControl*>(GetVornMUIControl());
    header->SetExpGapFromTop(0);
    header->SetExtraCollapseWidth(250);
    SetNull(true);
}

MUITreeSubPlugLBBranchNode::~MUITreeSubPlugLBBranchNode()
{
    // The chooser base holds a bare pointer to the list box, so it is cleared before the box is
    // deleted.
    DetachListBox();
    headerListBox.reset();
    builder.reset();
}

void MUITreeSubPlugLBBranchNode::SetSubPlugSlot(ParamObj* owner, int slot)
{
    SetSlot(owner, slot);
    Plugged* plugged = owner != nullptr ? owner->GetSubPlug(slot) : nullptr;
    // A plugged object that is no ParamObj has no rows to show and counts as null here.
    SetShownObject(dynamic_cast<ParamObj*>(plugged));
    if (GetListBox() != nullptr)
        UpDateData(GetListBox());
}

void MUITreeSubPlugLBBranchNode::RemoveChildren()
{
    VornTreeNode* children = GetTree();
    VornLeafNode* child = nullptr;
    // Taking a child off the tree hands it over through the reference, and it is deleted here.
    while (children->RemoveFromEnd(child))
        delete child;
}

void MUITreeSubPlugLBBranchNode::SetShownObject(ParamObj* object)
{
    // A builder whose object was destroyed no longer shows it, even when a
    // new object took the same address.
    const bool stillShown = object == nullptr || (builder && builder->GetParamObj() == object);
    if (object == shown && stillShown)
        return;
    // The old builder goes first, before the rows of its object are deleted.
    builder.reset();
    shown = object;
    if (object != nullptr)
    {
        RemoveChildren();
        SetNull(false);
        builder = std::make_unique<MUITreeBuilder>();
        builder->Build(GetTree(), object);
        // While the branch is not connected, the rows wait for the next Connect call.
        if (connected)
            builder->Connect(true);
    }
    else
    {
        SetNull(true);
        Col();
    }
    if (VornTreeRootNode* root = GetRoot())
        root->Refresh();
}

void MUITreeSubPlugLBBranchNode::CreateListBox()
{
    VornTreeRootNode* root = GetRoot();
    VornMUIControl* header = GetVornMUIControl();
    // The header is both the parent of the list and its measure: the list starts 15 right of the
    // alignment point and is centred on the header's full height.
    headerListBox = MakeListBox(root != nullptr ? root->GetAssetManager() : nullptr, header,
                                header->GetAllignmentPt() + 15, header->GetMaxHeight() / 2);
}

void MUITreeSubPlugLBBranchNode::OnSubPlugChanged()
{
    SetSubPlugSlot(GetOwner(), GetSlot());
}

int MUITreeSubPlugLBBranchNode::CollapsedListTop()
{
    // Centres the list in the header: a header 40 high and a list 20 high give 20 - 10 = 10. Needs
    // the list box, which both callers check.
    return GetVornMUIControl()->GetMaxHeight() / 2 - headerListBox->GetHeight() / 2;
}

void MUITreeSubPlugLBBranchNode::OnExpand()
{
    VornBranchNode::OnExpand();
    // An expanded branch has its list at the top of the header; OnCollapse centres it again.
    if (headerListBox)
        headerListBox->SetPosition(headerListBox->GetPosX(), 0);
}

void MUITreeSubPlugLBBranchNode::OnCollapse()
{
    VornBranchNode::OnCollapse();
    if (headerListBox)
        headerListBox->SetPosition(headerListBox->GetPosX(), CollapsedListTop());
}

void MUITreeSubPlugLBBranchNode::Connect(bool flushRetired)
{
    if (builder && shown != nullptr)
        builder->Connect(flushRetired);
    connected = true;
}

void MUITreeSubPlugLBBranchNode::Disconnect()
{
    if (builder)
        builder->Disconnect();
    connected = false;
}

void MUITreeSubPlugLBBranchNode::StoreValues()
{
    if (builder && shown != nullptr)
        builder->StoreValues();
}

void MUITreeSubPlugLBBranchNode::Refresh(int index, bool* needsLayout)
{
    if (builder && shown != nullptr)
        builder->Refresh(index, needsLayout);
}
